// The status line's texts: one row per EditMode in each language.
#include "app/StatusLine.h"

#include <cstdint>

#include "app/App.h"
#include "app/CommandIds.h"
#include "app/MouseEdits.h"

namespace {

// Chooses the status line's words from the app's state and changes nothing in it. A constant table
// pairs mode values with a title and a hint in both languages; the lookup takes the row that
// matches EditMode, then a gesture or measurement in progress replaces the hint, and SavedFlag
// decides whether the unsaved note is added. The attached menu bar sets the language of all three
// texts. Because the result is built afresh on each call, no text is left over from an earlier
// mode.
struct Words {
    const char *mode;
    const char *hint;
};

// One row holds both languages, so a new mode gets its English and Spanish words in the same place
// and neither can be matched to another mode.
struct ModeWords {
    // Compared for equality with settings.EditMode. A mode that has no row here leaves the title
    // and the hint empty.
    int16_t editMode;
    Words english;
    Words spanish;
};

// The lookup goes by editMode and not by position, so rows may be reordered freely. Each mode
// should stand here once: the search does not stop at a match, and of two rows with the same value
// the later one would win. The hints say what a click or drag does, so they must follow the mouse
// handling when that changes.
constexpr ModeWords ModeTexts[] = {
    {ModeAdd,
     {"Add joints and members", "Click to add a joint; drag from point to point to draw a member."},
     {"Añadir junturas y miembros", "Un clic añade una juntura; arrastre de un punto a otro para dibujar un miembro."}},
    {CmdMoveJoint,
     {"Move joint", "Drag a joint to move it; drop it on another joint to join them."},
     {"Mover juntura", "Arrastre una juntura para moverla; suéltela sobre otra para unirlas."}},
    {CmdDeleteJoint,
     {"Delete joint", "Click a joint to delete it with its members."},
     {"Borrar juntura", "Haga clic en una juntura para borrarla con sus miembros."}},
    {CmdDeleteMember,
     {"Delete member", "Click a member to delete it."},
     {"Borrar miembro", "Haga clic en un miembro para borrarlo."}},
    {CmdChangeMaterial,
     {"Change material type", "Click a member to give it the default material type."},
     {"Cambiar el tipo de material", "Haga clic en un miembro para darle el tipo de material elegido."}},
    {CmdShowMaterialTypes,
     {"Show material types", "Each member's material type is shown."},
     {"Mostrar el tipo de material", "Se muestra el tipo de material de cada miembro."}},
    {CmdChangeFixity,
     {"Change fixity", "Click a member to give it the default fixity."},
     {"Cambiar el ajuste", "Haga clic en un miembro para darle el ajuste elegido."}},
    {CmdPinMemberEnd,
     {"Pin member end", "Click a member near one of its ends to pin that end."},
     {"Clavar el extremo del miembro", "Haga clic en un miembro cerca de un extremo para clavarlo."}},
    {CmdFixMemberEnd,
     {"Fix (glue) member end", "Click a member near one of its ends to glue that end."},
     {"Fijar (pegar) el extremo del miembro", "Haga clic en un miembro cerca de un extremo para pegarlo."}},
    {CmdShowFixities,
     {"Show fixities", "The fixity of each member end is shown."},
     {"Mostrar los ajustes", "Se muestra el ajuste de cada extremo de miembro."}},
    {CmdShowMemberNumbers,
     {"Show member numbers", "Each member's number is shown."},
     {"Mostrar el número de miembros", "Se muestra el número de cada miembro."}},
    {CmdShowJointNumbers,
     {"Show joint numbers", "Each joint's number is shown."},
     {"Mostrar el número de junturas", "Se muestra el número de cada juntura."}},
    {CmdShowDisplacement,
     {"Show displacement", "Click a joint to read how far it moved under the load."},
     {"Desplazamiento", "Haga clic en una juntura para leer cuánto se movió bajo la carga."}},
    {CmdShowMemberForces,
     {"Show member forces", "Click a member to read its force, moment, capacities and ratio."},
     {"Mostrar las fuerzas del miembro", "Haga clic en un miembro para leer su fuerza, momento, capacidades y razón."}},
    {CmdShowMember,
     {"Show member", "Click a member, or press an arrow key, to show it."},
     {"Mostrar miembro", "Haga clic en un miembro, o pulse una flecha, para mostrarlo."}},
    {CmdShowAttachedMembers,
     {"Show attached members", "Click a joint, or press an arrow key, to show the members it joins."},
     {"Miembros conectados a la juntura", "Haga clic en una juntura, o pulse una flecha, para ver sus miembros."}},
    {CmdAddHinge,
     {"Add hinge", "Click a joint to give it a hinge support."},
     {"Agregar bisagra", "Haga clic en una juntura para darle un soporte de bisagra."}},
    {CmdAddHorizontalRoller,
     {"Add horizontal roller", "Click a joint to put it on a horizontal roller."},
     {"Agregar rueda horizontal", "Haga clic en una juntura para ponerla sobre una rueda horizontal."}},
    {CmdAddVerticalRoller,
     {"Add vertical roller", "Click a joint to put it on a vertical roller."},
     {"Agregar rueda vertical", "Haga clic en una juntura para ponerla sobre una rueda vertical."}},
    {CmdAddFixed,
     {"Add fixed support", "Click a joint to fix it in place."},
     {"Agregar soporte fijo", "Haga clic en una juntura para fijarla."}},
    {CmdRemoveSupport,
     {"Remove support", "Click a joint to take its support away."},
     {"Remover soporte", "Haga clic en una juntura para quitarle el soporte."}},
    {CmdLoadUp,
     {"Load vertical up", "Click a joint to load it upward with the default magnitude."},
     {"Carga vertical hacia arriba", "Haga clic en una juntura para cargarla hacia arriba con la magnitud elegida."}},
    {CmdLoadDown,
     {"Load vertical down", "Click a joint to load it downward with the default magnitude."},
     {"Carga vertical hacia abajo", "Haga clic en una juntura para cargarla hacia abajo con la magnitud elegida."}},
    {CmdLoadLeft,
     {"Load horizontal left", "Click a joint to load it to the left with the default magnitude."},
     {"Carga horizontal a la izquierda", "Haga clic en una juntura para cargarla hacia la izquierda."}},
    {CmdLoadRight,
     {"Load horizontal right", "Click a joint to load it to the right with the default magnitude."},
     {"Carga horizontal a la derecha", "Haga clic en una juntura para cargarla hacia la derecha."}},
    {CmdRemoveVector,
     {"Remove vector", "Click a joint to remove its loads."},
     {"Remover el vector", "Haga clic en una juntura para quitarle las cargas."}},
    {CmdShowMagnitudes,
     {"Show magnitudes", "Each load's magnitude is shown."},
     {"Mostrar magnitudes", "Se muestra la magnitud de cada carga."}},
    {CmdMoveStructure,
     {"Move structure", "Drag to move the whole structure."},
     {"Mover estructura", "Arrastre para mover toda la estructura."}},
    {CmdMeasure,
     {"Measure", "Drag from point to point to measure the distance."},
     {"Medida", "Arrastre de un punto a otro para medir la distancia."}},
    {ModeResults,
     {"Results shown \xE2\x80\x94 choose a mode to edit",
      "Choose Members, Add (or any mode of the Members, Joints, Supports or Loads menu) to edit again."},
     {"Resultados mostrados \xE2\x80\x94 elija un modo para editar",
      "Elija Miembros, Añadir (o un modo de Miembros, Junturas, Soportes o Carga) para editar de nuevo."}},
    {ModeAbout,
     {"About Gantrywork", "Click the drawing to go back to editing."},
     {"Acerca del Gantrywork", "Haga clic en el dibujo para volver a editar."}},
};

// Index 0 is English and index 1 Spanish, the numbering of the language value in StatusLine;
// swapping the two would mix languages within one line.
constexpr const char *GestureHints[] = {"Release the button to finish; Esc cancels.",
                                        "Suelte el botón para terminar; Esc cancela."};
// Same order as the gesture hints, English first, since the same index reads both arrays.
constexpr const char *UnsavedWords[] = {"Unsaved changes", "Cambios sin guardar"};

}  // namespace

StatusLineText StatusLine(const App &app) {
    const Settings &settings = app.model.settings;
    // The index for the two arrays above. Anything but a Spanish bar reads as English, so the
    // value stays within 0 and 1.
    const size_t language = app.menus.attached == Language::Spanish ? 1 : 0;
    // The three strings start empty and are filled only where a rule below applies, so an empty
    // one means there is nothing to say.
    StatusLineText line;
    for (const ModeWords &row : ModeTexts) {
        if (row.editMode != settings.EditMode) continue;
        // With EditMode at CmdDeleteJoint and the Spanish bar attached, language is 1 and the line
        // gets "Borrar juntura" with its Spanish hint; with the English bar the same row gives
        // "Delete joint".
        const Words &words = language == 1 ? row.spanish : row.english;
        line.mode = words.mode;
        line.hint = words.hint;
    }
    // This has to follow the table lookup, which would otherwise overwrite the gesture hint with
    // the mode's own. Only the hint is replaced: the title still names the mode during a drag.
    // Measuring has a test of its own, so a measurement gets this hint whatever GestureInProgress
    // answers.
    if (GestureInProgress(settings) || settings.Measuring == 1) line.hint = GestureHints[language];
    // Any value but 1 counts as unsaved. With SavedFlag at 0 and the English bar the text is
    // "Unsaved changes"; at 1 it stays empty.
    if (settings.SavedFlag != 1) line.saved = UnsavedWords[language];
    return line;
}
