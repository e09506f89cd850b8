// The user guide's pages, its window texts and the menu guide written from the menu table, so
// that every caption and key in it is the one the menus show.
#include "app/UserGuide.h"

#include "app/App.h"
#include "model/ProgramTitle.h"

namespace {

// Holds the guide's words in two languages and turns the menu table into an HTML page that
// explains each item. The page builder walks the menu bar twice, first for the row of links and
// then for the sections, and the recursive item writer looks up each explanation by menu id in a
// constant table. Captions, keys and explanations pass through an escaping step before they enter
// the page. Opening the guide is separate: it hands page paths and window words to the platform
// and shows a message when that fails.
constexpr GuideTexts EnglishTexts = {
    "Gantrywork Guide",
    "Back",
    "Forward",
    "Getting Started",
    "Menu Guide",
    "The guide could not be found. It is installed with the program, in its share/doc/gantrywork/guide "
    "folder.",
};

// The values are given by position, as in the English set, so both lists must keep the field order
// of GuideTexts; swapping two strings would still compile and put the wrong word on a button.
constexpr GuideTexts SpanishTexts = {
    "Guía de Gantrywork",
    "Atrás",
    "Adelante",
    "Para empezar",
    "Guía de los menús",
    "No se encontró la guía. Se instala con el programa, en su carpeta share/doc/gantrywork/guide.",
};

// The same entry serves every section of the Default Material Type submenus.
constexpr const char *SectionEnglish =
    "Makes this wood section the default: members drawn from now on get it, and Change Material Type "
    "gives it to the members you click. Members already drawn keep theirs. The name says the wood (BAL "
    "balsa, BAS basswood), the width in 32nds of an inch and the density class (D1 lightest).";
// Says the same as the English text and must change with it. By its rule a section name such as
// BAL8D1 reads as balsa, 8/32 = 1/4 inch wide, in the lightest density class.
constexpr const char *SectionSpanish =
    "Hace de esta sección de madera la predeterminada: los miembros que dibuje desde ahora la reciben, y "
    "Cambio del Tipo de Material se la da a los miembros en que haga clic. Los miembros ya dibujados "
    "conservan la suya. El nombre indica la madera (BAL balsa, BAS basswood o tilo americano), el ancho "
    "en treintaidosavos de pulgada y la clase de densidad (D1 la más ligera).";
// Shared by the six speed items, 186 to 191. The waits are typed out here and not read from the
// analysis, so a change of timing has to be repeated in both languages. By these figures ten steps
// take 10 × 0.2 = 2 seconds at speed 1 and 10 × 2 = 20 seconds at Slow.
constexpr const char *SpeedEnglish =
    "How long Analyze shows each of its ten load steps: Fast shows the full load at once, 1 to 4 wait "
    "0.2 to 0.8 seconds a step, Slow two seconds.";
// The same figures as in English, written with a decimal comma.
constexpr const char *SpeedSpanish =
    "Cuánto tiempo muestra Analizar cada uno de sus diez pasos de carga: Rapido muestra la carga completa "
    "de una vez, de 1 a 4 esperan de 0,2 a 0,8 segundos por paso, Lento dos segundos.";
// Shared by four items, 117, 118, 156 and 157. It says "this size" because the caption printed
// above it names the size; an item without a size in its caption needs its own text, as 4106 has.
constexpr const char *NewEnglish =
    "Starts a new, empty structure on a drawing of this size (inches or centimetres; the large sizes "
    "draw at half scale). You are asked first whether to save unsaved changes.";
// Has to stay as general as the English text, since it serves the same four ids.
constexpr const char *NewSpanish =
    "Empieza una estructura nueva y vacía en un dibujo de este tamaño (pulgadas o centímetros; los "
    "tamaños grandes se dibujan a media escala). Antes se le pregunta si quiere guardar los cambios.";
// Shared by the four load directions, 195 to 198. The words "in this direction" lean on the
// caption for up, down, left or right.
constexpr const char *LoadEnglish =
    "Click a joint to give it a load of the default magnitude in this direction; clicking a member puts "
    "a new joint on it with the load. A joint can carry one vertical and one horizontal load.";
// Names no direction either, for the same reason.
constexpr const char *LoadSpanish =
    "Haga clic en una juntura para darle una carga de la magnitud predeterminada en esta dirección; un "
    "clic en un miembro le pone una juntura nueva con la carga. Una juntura puede llevar una carga "
    "vertical y otra horizontal.";
// Shared by 4101, 4102 and 4103, which pick a size outright. The two items that go one step larger
// or smaller, 4104 and 4105, have texts of their own in the table.
constexpr const char *ZoomEnglish =
    "Shows every pixel of the window as a square block of this size, for projectors and dense screens. "
    "The drawing, the exports and the printouts are not changed; the choice is remembered.";
// The counterpart for the same three zoom items; a promise added to one language belongs in the
// other too.
constexpr const char *ZoomSpanish =
    "Muestra cada píxel de la ventana como un bloque cuadrado de este tamaño, para proyectores y "
    "pantallas densas. El dibujo, las exportaciones y las impresiones no cambian; la elección se recuerda.";

// Ties one menu id to its explanation in both languages. Both pointers must be set: MenuGuideEntry
// builds a std::string from the chosen one, and building that from a null pointer is undefined.
// The texts are plain UTF-8 without markup, because AppendItems escapes them.
struct EntryRow {
    int16_t id;
    const char *english;
    const char *spanish;
};

// Written for the whole list of recent files and not for one slot, since the page prints it once
// for a run of slots. All eight ids, 4111 to 4118, still point to it, so a lookup by any of them
// finds the text.
constexpr const char *RecentEnglish =
    "The files you opened or saved lately, most recent first: choose one to open it again (with the save question first when the drawing has changes). A file that is gone is taken off the list.";
// The Spanish text for the same eight slots, likewise worded for the list as a whole.
constexpr const char *RecentSpanish =
    "Los archivos que abrió o guardó hace poco, el más reciente primero: elija uno para abrirlo de nuevo (antes se pregunta si guardar los cambios). Un archivo que ya no existe se quita de la lista.";
// Shared by the four enlargement choices, 4202 to 4205, so it explains all the factors at once. At
// ×10 a displacement of 2 pixels is drawn 20 pixels long, about the length Auto aims at for the
// largest one.
constexpr const char *ExaggerateEnglish =
    "How much the displacements are enlarged when Analyze draws the load steps and the collapse: ×1 as "
    "they are (the start setting), ×10, ×100, or Auto, which draws the largest displacement about 20 "
    "pixels long. Show Displacement says the factor. It applies from the next Analyze.";
// Repeats the factors and the 20 pixels of the English text; a change to either number has to be
// made in both.
constexpr const char *ExaggerateSpanish =
    "Cuánto se agrandan los desplazamientos cuando Analizar dibuja los pasos de carga y el colapso: ×1 tal "
    "como son (el valor inicial), ×10, ×100, o Automática, que dibuja el mayor desplazamiento de unos 20 "
    "píxeles. Mostrar Desplazamiento indica el factor. Se aplica desde el siguiente Analizar.";

// Explanations by menu id. The order of the rows and the menu names between them only help the
// reader: the page follows the menu table, and the lookup takes the first row with a matching id.
// A new menu item needs a row here, or its place on the page stays blank; a row whose id is in no
// menu is simply not printed. Ids that differ only in a size, section or direction share one pair
// of texts.
constexpr EntryRow Entries[] = {
    // File
    {117, NewEnglish, NewSpanish},
    {118, NewEnglish, NewSpanish},
    {156, NewEnglish, NewSpanish},
    {157, NewEnglish, NewSpanish},
    {4106, "Starts a new, empty structure on a drawing of the size and units in force.",
     "Empieza una estructura nueva y vacía en un dibujo del tamaño y las unidades actuales."},
    {1002, "Opens a structure file (.gwd). Its drawing size and units come with it.",
     "Abre un archivo de estructura (.gwd). Su tamaño de dibujo y sus unidades vienen con él."},
    {4111, RecentEnglish, RecentSpanish},
    {4112, RecentEnglish, RecentSpanish},
    {4113, RecentEnglish, RecentSpanish},
    {4114, RecentEnglish, RecentSpanish},
    {4115, RecentEnglish, RecentSpanish},
    {4116, RecentEnglish, RecentSpanish},
    {4117, RecentEnglish, RecentSpanish},
    {4118, RecentEnglish, RecentSpanish},
    {4110, "Empties the list of recent files.", "Vacía la lista de archivos recientes."},
    {1003, "Saves the structure in its file; a structure without a name asks for one first.",
     "Guarda la estructura en su archivo; si la estructura no tiene nombre, primero se le pide uno."},
    {1004, "Saves the structure under a new name, which it keeps from then on.",
     "Guarda la estructura con un nombre nuevo, que conserva desde entonces."},
    {1005, "Prints the drawing of the structure, as the window shows it, on one page.",
     "Imprime el dibujo de la estructura, tal como lo muestra la ventana, en una página."},
    {1006,
     "Prints the structure at its real size over as many sheets as it needs, to tape together and build "
     "on: every stick can be cut and glued on top of its outline.",
     "Imprime la estructura a su tamaño real en tantas hojas como haga falta, para unirlas con cinta y "
     "construir encima: cada palito se corta y se pega sobre su contorno."},
    {176, "Copies the picture of the drawing to the clipboard, to paste it into a report or a slide.",
     "Copia la imagen del dibujo al portapapeles, para pegarla en un informe o una presentación."},
    {102, "Writes the outlines of the members as a DXF drawing for CAD programs and laser cutters.",
     "Escribe los contornos de los miembros como un dibujo DXF para programas de CAD y cortadoras láser."},
    {316, "Writes the window's picture as a JPG file.", "Escribe la imagen de la ventana como un archivo JPG."},
    {1007, "Ends the program, asking first whether to save unsaved changes.",
     "Termina el programa; antes pregunta si quiere guardar los cambios."},
    // Edit
    {1020, "Takes back the last change to the structure; the item names the change.",
     "Deshace el último cambio de la estructura; el elemento nombra el cambio."},
    {1021, "Makes the change taken back by Undo again.", "Vuelve a hacer el cambio que deshizo Deshacer."},
    // Display
    {4001, "Draws the window again and clears the red marks of broken members until the next analysis.",
     "Vuelve a dibujar la ventana y quita las marcas rojas de los miembros rotos hasta el próximo análisis."},
    {113, "Moves the window back to the top left corner of the screen.",
     "Devuelve la ventana a la esquina superior izquierda de la pantalla."},
    {290, "Drag anywhere in the drawing to move the whole structure, in grid steps.",
     "Arrastre en cualquier parte del dibujo para mover toda la estructura, en pasos de la rejilla."},
    {213, "Shows or hides the grid of snap points.", "Muestra u oculta la rejilla de puntos de ajuste."},
    {143, "Shows or hides the rulers and the pointer's position beside the drawing.",
     "Muestra u oculta las reglas y la posición del puntero junto al dibujo."},
    {313,
     "Puts a photo or scan (a BMP picture) behind the drawing, stretched to fill it, to trace a design "
     "over it. The grid is switched off.",
     "Pone una foto o un escaneo (una imagen BMP) detrás del dibujo, estirada para llenarlo, para calcar "
     "un diseño encima. La rejilla se apaga."},
    {314, "Lays a light hatch over the background picture so that the structure stands out.",
     "Pone un rayado claro sobre la imagen de fondo para que la estructura se destaque."},
    {315, "Removes the background picture.", "Quita la imagen de fondo."},
    {186, SpeedEnglish, SpeedSpanish},
    {187, SpeedEnglish, SpeedSpanish},
    {188, SpeedEnglish, SpeedSpanish},
    {189, SpeedEnglish, SpeedSpanish},
    {190, SpeedEnglish, SpeedSpanish},
    {191, SpeedEnglish, SpeedSpanish},
    {222, "Switches the sounds on or off: the wrench while editing, cracks and cheers in Analyze.",
     "Enciende o apaga los sonidos: la llave al editar, los crujidos y los aplausos en Analizar."},
    {331, "Shows the English menus and texts.", "Muestra los menús y los textos en inglés."},
    {332, "Shows the Spanish menus and texts.", "Muestra los menús y los textos en español."},
    {333,
     "Drag a line in the drawing to measure a distance; the rulers are switched off while you measure.",
     "Arrastre una línea en el dibujo para medir una distancia; las reglas se apagan mientras mide."},
    {4101, ZoomEnglish, ZoomSpanish},
    {4102, ZoomEnglish, ZoomSpanish},
    {4103, ZoomEnglish, ZoomSpanish},
    {4104, "Shows the window one step larger (up to 300 %).",
     "Muestra la ventana un paso más grande (hasta el 300 %)."},
    {4105, "Shows the window one step smaller (down to 100 %).",
     "Muestra la ventana un paso más pequeña (hasta el 100 %)."},
    // Supports
    {159,
     "Click a joint to hold it with a hinge: it cannot move up, down or sideways but may turn. Clicking "
     "a member or an empty grid point makes a joint there.",
     "Haga clic en una juntura para sujetarla con una bisagra: no puede moverse ni hacia arriba, ni hacia "
     "abajo, ni de lado, pero puede girar. Un clic en un miembro o en un punto vacío de la rejilla crea "
     "ahí una juntura."},
    {160, "Click a joint to rest it on a roller: it cannot move up or down but may slide sideways and turn.",
     "Haga clic en una juntura para apoyarla en una rueda: no puede subir ni bajar, pero puede deslizarse "
     "de lado y girar."},
    {335, "Click a joint to hold it against a wall roller: it cannot move sideways but may slide up or down and turn.",
     "Haga clic en una juntura para apoyarla en una rueda contra una pared: no puede moverse de lado, "
     "pero puede subir, bajar y girar."},
    {133, "Click a joint to fix it: it can neither move nor turn.",
     "Haga clic en una juntura para empotrarla: no puede ni moverse ni girar."},
    {164, "Click a joint to remove its support.", "Haga clic en una juntura para quitarle el apoyo."},
    // Members
    {166,
     "The drawing mode: press on a grid point or joint and drag to the other end of the member. Pressing "
     "on a member splits it; dropping on a joint connects to it.",
     "El modo de dibujo: presione en un punto de la rejilla o en una juntura y arrastre hasta el otro "
     "extremo del miembro. Presionar sobre un miembro lo divide; soltar sobre una juntura se une a ella."},
    {112, "Click a member to delete it.", "Haga clic en un miembro para borrarlo."},
    {207, "Writes each member's number beside it.", "Escribe el número de cada miembro a su lado."},
    {111, "Click members to give them the default section (and Use Double Member as it is set).",
     "Haga clic en los miembros para darles la sección predeterminada (y Uso del Miembro Doble tal como "
     "esté)."},
    {260, SectionEnglish, SectionSpanish},
    {261, SectionEnglish, SectionSpanish},
    {257, SectionEnglish, SectionSpanish},
    {296, SectionEnglish, SectionSpanish},
    {297, SectionEnglish, SectionSpanish},
    {298, SectionEnglish, SectionSpanish},
    {265, SectionEnglish, SectionSpanish},
    {266, SectionEnglish, SectionSpanish},
    {267, SectionEnglish, SectionSpanish},
    {262, SectionEnglish, SectionSpanish},
    {279, SectionEnglish, SectionSpanish},
    {136, SectionEnglish, SectionSpanish},
    {280, SectionEnglish, SectionSpanish},
    {264, "Shows the legend of sections and each member's section number.",
     "Muestra la leyenda de las secciones y el número de sección de cada miembro."},
    {323,
     "When checked, new members and Change Material Type make doubled members: two sticks glued side by "
     "side, twice as strong and twice as heavy.",
     "Marcado, los miembros nuevos y Cambio del Tipo de Material hacen miembros dobles: dos palitos "
     "pegados lado a lado, el doble de fuertes y de pesados."},
    {223, "Click members to give them the default fixity (both ends pinned or both glued).",
     "Haga clic en los miembros para darles el ajuste predeterminado (los dos extremos con clavija o los "
     "dos pegados)."},
    {224, "New members get pinned ends: joints that turn freely, carrying no bending.",
     "Los miembros nuevos tienen extremos con clavija: uniones que giran libremente y no transmiten "
     "flexión."},
    {225, "New members get glued ends: stiff joints that carry bending from member to member.",
     "Los miembros nuevos tienen extremos pegados: uniones rígidas que pasan la flexión de un miembro a "
     "otro."},
    {209, "Click near one end of a member to pin that end.",
     "Haga clic cerca de un extremo de un miembro para ponerle una clavija a ese extremo."},
    {212, "Click near one end of a member to glue that end.",
     "Haga clic cerca de un extremo de un miembro para pegar ese extremo."},
    {211, "Marks every pinned member end with a circle.", "Marca con un círculo cada extremo con clavija."},
    {327, "Highlights one member: click it, or step through the members with the arrow keys.",
     "Resalta un miembro: haga clic en él, o recorra los miembros con las teclas de flecha."},
    // Joints
    {167, "The drawing mode, as Members, Add: joints are made where members start and end.",
     "El modo de dibujo, como Miembros, Añadir: las junturas se crean donde empiezan y terminan los "
     "miembros."},
    {2002, "Click a joint to delete it with its members and loads.",
     "Haga clic en una juntura para borrarla con sus miembros y sus cargas."},
    {208, "Writes each joint's number beside it.", "Escribe el número de cada juntura a su lado."},
    {104, "Drag a joint to a new place; dropping it on another joint merges the two.",
     "Arrastre una juntura a otro lugar; soltarla sobre otra juntura une las dos."},
    {193, "After Analyze, click a joint to read how far it moved and turned.",
     "Después de Analizar, haga clic en una juntura para leer cuánto se movió y giró."},
    {328, "Highlights the members of one joint: click it, or step through the joints with the arrow keys.",
     "Resalta los miembros de una juntura: haga clic en ella, o recorra las junturas con las teclas de "
     "flecha."},
    // Loads
    {195, LoadEnglish, LoadSpanish},
    {196, LoadEnglish, LoadSpanish},
    {197, LoadEnglish, LoadSpanish},
    {198, LoadEnglish, LoadSpanish},
    {325, "Sets the magnitude of the loads you place from now on, in pounds or newtons.",
     "Fija la magnitud de las cargas que coloque desde ahora, en libras o newtons."},
    {319, "Writes each load's value beside its arrow.", "Escribe el valor de cada carga junto a su flecha."},
    {320,
     "When checked, Analyze raises the loads you drew together until the first member breaks and reports "
     "that breaking load; when not, it tests the loads as drawn and says whether the structure held.",
     "Marcado, Analizar aumenta juntas las cargas dibujadas hasta que se rompe el primer miembro e informa "
     "esa carga de rotura; sin marcar, prueba las cargas tal como están y dice si la estructura resistió."},
    {221, "When checked, the weight of the sticks themselves is part of the load.",
     "Marcado, el peso de los propios palitos forma parte de la carga."},
    {165, "Click a joint to remove its loads.", "Haga clic en una juntura para quitarle las cargas."},
    // Analysis
    {122,
     "Checks the structure, solves it and shows it taking up its load in ten steps, then the breaking load "
     "or whether it held, and the weight.",
     "Revisa la estructura, la resuelve y la muestra recibiendo su carga en diez pasos; después, la carga "
     "de rotura o si resistió, y el peso."},
    {4250,
     "While checked, every change to the drawing is analysed at once: the members take their stress "
     "colours and a line gives the verdict, the weight, the efficiency and the member that fails first, "
     "so you can watch a design improve as you drag its joints. Analyze and the reports are not changed.",
     "Mientras está marcado, cada cambio del dibujo se analiza al instante: los miembros toman los colores "
     "de su esfuerzo y una línea da el veredicto, el peso, la eficiencia y el miembro que falla primero, "
     "para ver cómo mejora un diseño mientras arrastra sus junturas. Analizar y los informes no cambian."},
    {282, "After a break, shows the structure falling apart (instead of its displacements).",
     "Tras una rotura, muestra cómo se desarma la estructura (en lugar de sus desplazamientos)."},
    {289, "Shows the deflected shape at full load instead of the collapse.",
     "Muestra la forma deformada con la carga completa en lugar del colapso."},
    {218, "Draws the members that break in red.", "Dibuja en rojo los miembros que se rompen."},
    {220, "Draws the members curved as they bend; otherwise straight between their joints.",
     "Dibuja los miembros curvados como se flexionan; si no, rectos entre sus junturas."},
    {287,
     "Colours the members by how hard they work: blue shades in compression, green in tension, darker "
     "for higher stress, white for none.",
     "Colorea los miembros según su esfuerzo: tonos azules en compresión, verdes en tracción, más oscuros "
     "cuanto mayor es el esfuerzo, blancos sin esfuerzo."},
    {329, "Fills the triangles of the structure green, to see which parts are braced.",
     "Rellena de verde los triángulos de la estructura, para ver qué partes están arriostradas."},
    {4202, ExaggerateEnglish, ExaggerateSpanish},
    {4203, ExaggerateEnglish, ExaggerateSpanish},
    {4204, ExaggerateEnglish, ExaggerateSpanish},
    {4205, ExaggerateEnglish, ExaggerateSpanish},
    {4270,
     "For teachers: loads an assignment's rules file (TOML, as gantrywork-cli --rules reads it), or clears "
     "the rules loaded. After Analyze the summary and the results report say whether the rules are met.",
     "Para profesores: carga el archivo de reglas de una tarea (TOML, como lo lee gantrywork-cli --rules), "
     "o quita las reglas cargadas. Después de Analizar, el resumen y el informe de resultados dicen si se "
     "cumplen las reglas."},
    {304, "Opens the data report: weight, bill of materials, joints and members.",
     "Abre el informe de datos: peso, lista de materiales, junturas y miembros."},
    {230, "After Analyze, opens the results report: every member's force, capacity and efficiency ratio.",
     "Después de Analizar, abre el informe de resultados: la fuerza, la capacidad y la razón de eficiencia "
     "de cada miembro."},
    {4200,
     "After Analyze, click a member to read its force (tension or compression), its largest moment, its "
     "capacities, its ratio and how it would fail.",
     "Después de Analizar, haga clic en un miembro para leer su fuerza (tracción o compresión), su mayor "
     "momento, sus capacidades, su razón y cómo fallaría."},
    {4201,
     "After Analyze, opens a table of every member: section, length, force, moment, capacities, ratio, "
     "failure mode and whether it broke. Click a heading to sort; Copy pastes into a spreadsheet; the "
     "table can be saved as CSV.",
     "Después de Analizar, abre una tabla de todos los miembros: sección, longitud, fuerza, momento, "
     "capacidades, razón, modo de falla y si se rompió. Haga clic en un encabezado para ordenar; Copiar "
     "la pega en una hoja de cálculo; la tabla se puede guardar como CSV."},
    // Help
    {179, "Shows the program's picture and version; click the drawing to go on.",
     "Muestra la imagen y la versión del programa; haga clic en el dibujo para seguir."},
    {127, "Opens this guide at its first page.", "Abre esta guía en su primera página."},
    {129, "Opens this list of every menu item.", "Abre esta lista de todos los elementos de los menús."},
};

// Serves both as the folder of the guide's pages and as the lang attribute of the generated page,
// so each value must be a valid language code as well as a folder name.
const char *LanguageFolder(Language language) { return language == Language::English ? "en" : "es"; }

// The caption as the menu shows it: the mnemonic marks and trailing spaces left out.
std::string PlainCaption(const std::string &caption) {
    // Unlike the helper of the same name for the Undo captions, this one keeps trailing dots, so
    // "Open..." stays as the menu shows it.
    std::string plain;
    for (size_t i = 0; i < caption.size(); ++i) {
        // A single mark before another character is skipped and that character is kept on the next
        // round. A mark at the very end has nothing to underline and is kept as text.
        if (caption[i] == '&' && i + 1 < caption.size() && caption[i + 1] != '&') continue;
        plain += caption[i];
        // Steps over the second half of a doubled mark, which stands for one visible ampersand.
        // Thus "Cut && &Paste " first gives "Cut & Paste " and, after the trim, "Cut & Paste".
        if (caption[i] == '&') ++i;
    }
    while (!plain.empty() && plain.back() == ' ') plain.pop_back();
    return plain;
}

// Makes text fit for HTML content and for quoted attributes. It must run exactly once on each
// piece: a second pass would escape the ampersands that the first one wrote and show the codes to
// the reader.
std::string Escaped(const std::string &text) {
    std::string escaped;
    // Going byte by byte does no harm to accented letters: the four characters replaced are ASCII,
    // and no byte of a multi-byte UTF-8 character has an ASCII value.
    for (char c : text) {
        switch (c) {
        // The output goes to a separate string, so the ampersand that begins each replacement is
        // not looked at again.
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

// Appends the items of one menu to html as a definition list and calls itself for submenus. Each
// call opens a list at its start and closes one at its end, so the list is open whenever an item
// is written. The depth picks the heading level and is 0 for a menu of the bar itself.
void AppendItems(std::string &html, const MenuNode &popup, Language language, int depth) {
    html += "<dl>\n";
    for (const MenuNode &child : popup.children) {
        if (child.kind == MenuNode::Kind::Popup) {
            // A heading may not stand inside a definition list, so the list is closed before the
            // submenu's heading and opened again after its items.
            html += "</dl>\n<h";
            // The bar's menus use level 2 headings, so their submenus get level 3. Anything nested
            // deeper gets level 4, however deep it lies, and the closing tag below must make the
            // same choice.
            html += depth == 0 ? '3' : '4';
            html += ">";
            html += Escaped(PlainCaption(child.caption));
            html += depth == 0 ? "</h3>\n" : "</h4>\n";
            // The recursion finishes the submenu before the loop goes on, so the page keeps the
            // order of the menus.
            AppendItems(html, child, language, depth + 1);
            // Opens a new list for the items after the submenu; without it they would stand
            // outside any list, and the final closing tag would have no partner.
            html += "<dl>\n";
        }
        // Lets only real items through. A submenu just handled above also arrives here and is
        // passed over, as are separators.
        if (child.kind != MenuNode::Kind::Item) continue;
        // The recent-file slots have no caption of their own: one entry for the run of them.
        const bool slot = child.caption.empty();
        // Skips a slot when the entry just before it is a slot too, so a run of eight gives one
        // line, written at its first. The test against the front comes first because the first
        // child has nothing before it to read. Stepping back by pointer needs the children to lie
        // side by side in memory.
        if (slot && &child != &popup.children.front() && (&child - 1)->kind == MenuNode::Kind::Item &&
            (&child - 1)->caption.empty())
            continue;
        // For a run of recent-file slots this is the id of the first one, so the run has a single
        // anchor.
        const std::string id = std::to_string(child.id);
        // The anchor is built from the menu id and not from the caption, so it is the same in both
        // languages: a link to item-1002 reaches the Open entry in either. Both name and id are
        // written, so that viewers which know only one of them find the target.
        html += "<dt><a name=\"item-";
        html += id;
        html += "\" id=\"item-";
        html += id;
        html += "\"></a><b>";
        // The slots have no caption to print, so the range of their numbers stands in. It is fixed
        // text and has to change if the number of slots does.
        html += slot ? std::string("1–8") : Escaped(PlainCaption(child.caption));
        html += "</b>";
        // An item may have several keys, each in a span of its own, or none, in which case only
        // the caption is shown. The keys are escaped because a key name may itself be a character
        // with a meaning in HTML.
        for (const std::string &key : child.shortcuts) {
            html += " <span class=\"key\">";
            html += Escaped(key);
            html += "</span>";
        }
        html += "</dt>\n<dd>";
        // An id without a row in the table gives an empty description; the caption and its anchor
        // are still written.
        html += Escaped(MenuGuideEntry(language, child.id));
        html += "</dd>\n";
    }
    html += "</dl>\n";
}

}  // namespace

// Gives a relative path with a forward slash, such as "es/menu-guide.html" for the Spanish menu
// guide. Any page other than GettingStarted leads to the menu guide, so a new GuidePage value
// needs a branch of its own here. The file name index.html is also written into the link at the
// top of the generated page.
std::string GuidePagePath(Language language, GuidePage page) {
    std::string path = LanguageFolder(language);
    path += page == GuidePage::GettingStarted ? "/index.html" : "/menu-guide.html";
    return path;
}

// Returns a reference to a constant that lives as long as the program, so callers may keep it.
// Whatever is not English gets the Spanish set, the same rule as in LanguageFolder, so words and
// folder agree.
const GuideTexts &GuideTextsFor(Language language) {
    return language == Language::English ? EnglishTexts : SpanishTexts;
}

// Returns the explanation as plain, unescaped text; a caller that puts it into HTML has to escape
// it, as AppendItems does.
std::string MenuGuideEntry(Language language, int16_t id) {
    // A plain search from the top is enough for a table of this size. If an id stood in two rows,
    // the second would never be reached.
    for (const EntryRow &row : Entries)
        if (row.id == id) return language == Language::English ? row.english : row.spanish;
    // An unknown id is no error: the caller gets an empty string.
    return {};
}

// Builds the whole page in one string, from the doctype to the closing tags, and touches no file.
// Apart from the language it depends only on constant texts and the menu table, so a changed
// caption or key shows up the next time the page is built.
std::string MenuGuideHtml(Language language) {
    const GuideTexts &texts = GuideTextsFor(language);
    const bool english = language == Language::English;
    std::string html = "<!DOCTYPE html>\n<html lang=\"";
    html += LanguageFolder(language);
    html += "\">\n<head>\n<meta charset=\"utf-8\">\n<title>";
    html += Escaped(texts.menuGuide);
    // The links are relative to the language folder that GuidePagePath names: the style sheet lies
    // one level up and serves both languages, while index.html is the first page in the same
    // folder.
    html += "</title>\n<link rel=\"stylesheet\" href=\"../guide.css\">\n</head>\n<body>\n<p class=\"nav\"><a "
            "href=\"index.html\">";
    html += Escaped(texts.contents);
    html += "</a></p>\n<h1>";
    html += Escaped(texts.menuGuide);
    html += "</h1>\n<p>";
    // This text goes into the page without escaping, so it must stay free of ampersands and angle
    // brackets, or carry them already escaped.
    html += english ? "Every item of the menus, in the order the menus show them. A key beside an item chooses "
                      "it from the keyboard."
                    : "Todos los elementos de los menús, en el orden en que aparecen. Una tecla junto a un "
                      "elemento lo elige desde el teclado.";
    html += "</p>\n";
    const MenuNode &bar = MenuBar(language);
    html += "<p class=\"toc\">";
    // Counts the menus written so far. It grows only for entries that pass the Popup test, so the
    // anchors run 1, 2, 3 without gaps.
    int index = 0;
    for (const MenuNode &popup : bar.children) {
        if (popup.kind != MenuNode::Kind::Popup) continue;
        // Puts a separator before each link but the first; index is still 0 only there, since it
        // is raised below.
        if (index != 0) html += " · ";
        html += "<a href=\"#menu-";
        // Raised before use, so the first menu is menu-1.
        html += std::to_string(++index);
        html += "\">";
        html += Escaped(PlainCaption(popup.caption));
        html += "</a>";
    }
    html += "</p>\n";
    // Starts the count again for the sections. This loop must use the same test and the same order
    // as the one above, because the links and headings are matched by number alone: the third
    // link, #menu-3, reaches the third heading.
    index = 0;
    for (const MenuNode &popup : bar.children) {
        if (popup.kind != MenuNode::Kind::Popup) continue;
        // Kept in a variable because it is written twice, as name and as id, and the two must be
        // equal.
        std::string anchor = "menu-";
        anchor += std::to_string(++index);
        html += "<h2><a name=\"";
        html += anchor;
        html += "\" id=\"";
        html += anchor;
        html += "\"></a>";
        html += Escaped(PlainCaption(popup.caption));
        html += "</h2>\n";
        // Depth 0 makes the submenus of this menu level 3 headings, one below the heading just
        // written.
        AppendItems(html, popup, language, 0);
    }
    html += "</body>\n</html>\n";
    return html;
}

// Opens the guide window at the given page in the language of the attached menu bar. The language
// is read once, so the window's words, both paths and the error message agree with each other. The
// paths are relative, so finding the folder where the guide is installed is left to the platform.
void ShowUserGuide(App &app, GuidePage page) {
    const Language language = app.menus.attached;
    const GuideTexts &texts = GuideTextsFor(language);
    GuideRequest request;
    request.page = GuidePagePath(language, page);
    request.title = texts.windowTitle;
    request.back = texts.back;
    request.forward = texts.forward;
    request.contents = texts.contents;
    // The contents button leads to the first page whichever page was asked for. When the guide is
    // opened at the menu guide, request.page and this path differ; otherwise they are the same.
    request.contentsPage = GuidePagePath(language, GuidePage::GettingStarted);
    // A false result is taken to mean that the guide was not found, and the message says where it
    // belongs. It is the user's only sign of the failure, since the function returns nothing to
    // its caller.
    if (!app.platform.ShowGuide(request)) app.platform.ShowMessage(texts.missingMessage, ProgramTitle, MessageStyle::OkExclamation);
}
