// THEmenu and SPANISHMENU: one table for both bars, one caption column per language.
#include "app/MenuTable.h"

#include <span>

namespace {

// Builds the two menu trees from one flat list of rows, in which a Popup row opens a level and an
// End row closes it. The first call of MenuBar builds both: ReadRows picks one caption column and
// nests by recursion, then AddShortcuts attaches keys by item id. From then on the trees are
// constant, and MenuItems and FindMenuItem return pointers into the tree they are given instead of
// copies.
enum class RowKind { Popup, End, Item, Separator };
// Bits of Row::state, each a separate power of two, so a row can combine them: Checked | Greyed is
// 3, and ReadRows would find both in it.
enum : uint8_t { Plain = 0, Checked = 1, Greyed = 2, Hidden = 4 };

// A row in resource order. A null caption means the row is missing from that bar; a separator
// present on a bar has an empty caption there.
struct Row {
    RowKind kind;
    // 0 for popups, separators and ends; only Item rows carry a command id.
    int16_t id;
    // The caption pointers refer to string literals, so a row owns no text; ReadRows copies the
    // chosen one into the node's own string.
    const char *english;
    const char *spanish;
    uint8_t state;
    MarkGroup group;
};

// Opens a level: the rows that follow belong to this popup up to its matching End. Both captions
// must be non-null, because ReadRows assigns a popup's caption without the null test it makes for
// items and separators.
constexpr Row Popup(const char *english, const char *spanish) {
    return {RowKind::Popup, 0, english, spanish, Plain, MarkGroup::None};
}
// Closes the innermost open popup. Its captions never reach a node, since ReadRows returns on this
// kind before it reads them.
constexpr Row End() { return {RowKind::End, 0, "", "", Plain, MarkGroup::None}; }
// A null caption leaves the item out of that one bar: 335 has no Spanish caption and exists on the
// English bar only. An empty caption is different and keeps the item, as with the hidden rows 4111
// to 4118.
constexpr Row Item(int16_t id, const char *english, const char *spanish, uint8_t state,
                   MarkGroup group = MarkGroup::None) {
    return {RowKind::Item, id, english, spanish, state, group};
}
// The captions are empty and not null because ReadRows drops a separator with a null caption, just
// as it drops an item.
constexpr Row Separator() { return {RowKind::Separator, 0, "", "", Plain, MarkGroup::None}; }
// Short names for the group column of the rows below; a row that gives no group gets None from the
// default argument of Item.
constexpr MarkGroup Mode = MarkGroup::Mode, Speed = MarkGroup::Speed, Section = MarkGroup::Section;

// The English bar's "&Language" submenu stands where the Spanish bar has "Languaje", so that
// a user of the English bar can reach the Spanish one.
constexpr Row MenuRows[] = {
    Popup("&File", "&Archivos"),
        Popup("&New", "&Nuevo"),
            Item(4106, "&Same Size", "&Mismo Tamaño", Plain),
            Separator(),
            Item(117, "&15\"x10\"", "&15\"x10\"", Plain),
            Item(118, "&30\"x20\"", "&30\"x20\"", Plain),
            Item(156, "35 cm x &25 cm", "35 cm x &25 cm", Plain),
            Item(157, "70 cm x &50 cm", "70 cm x &50 cm", Plain),
        End(),
        Separator(),
        Item(1002, "&Open...", "&Abierto...", Plain),
        Popup("Open &Recent", "Abrir &Reciente"),
            Item(4111, "", "", Hidden),
            Item(4112, "", "", Hidden),
            Item(4113, "", "", Hidden),
            Item(4114, "", "", Hidden),
            Item(4115, "", "", Hidden),
            Item(4116, "", "", Hidden),
            Item(4117, "", "", Hidden),
            Item(4118, "", "", Hidden),
            Separator(),
            Item(4110, "&Clear Recent", "&Borrar Recientes", Greyed),
        End(),
        Separator(),
        Item(1003, "&Save", "&Salvar", Plain),
        Item(1004, "Save &As...", "Salvarlo &Como...", Plain),
        Separator(),
        Item(1005, "&Print Model", "&Impresor", Plain),
        Item(1006, "Print Full-Size &Template...", "Imprimir &Plantilla a Tamaño Real...", Plain),
        Separator(),
        Item(176, "&Copy to Clipboard ", "&Copiado para el Clipboard", Plain),
        Separator(),
        Item(102, "Export as &DXF... ", "Exportar como &DXF... ", Plain),
        Item(316, "Export as &JPG...", "Exportar como &JPG...", Plain),
        Separator(),
        Item(1007, "&Exit - Gantrywork", "&Salida del - Gantrywork", Plain),
    End(),
    Popup("&Edit", "&Editar"),
        Item(1020, "&Undo", "&Deshacer", Greyed),
        Item(1021, "&Redo", "&Rehacer", Greyed),
    End(),
    Popup("&Display", "A&pariencia"),
        Item(4001, "&Refresh Window", "&Restaurar Ventana", Plain),
        Item(113, "Reposition &Window", "Reset &Ventana", Plain),
        Separator(),
        Item(290, "&Move Structure", "&Mover Structuras", Plain, Mode),
        Separator(),
        Item(213, "Show &Grid", "&Mostrar Rejillas", Checked),
        Item(143, "&Show Rulers", "M&uestre Reglas", Checked),
        Separator(),
        Popup("&Background Image", "&Imagen de Fondo"),
            Item(313, "&Load (BMP, JPEG, PNG)...", "&Cargar (BMP, JPEG, PNG)...", Plain),
            Item(314, "&Fade", "&Desteñir", Plain),
            Item(315, "&Clear", "&Limpiar", Plain),
        End(),
        Separator(),
        Popup("&Animation Speed", "&Animacion Velocidad"),
            Item(186, "&Fast", "&Rapido", Plain, Speed),
            Item(187, "&1", "&1", Plain, Speed),
            Item(188, "&2", "&2", Checked, Speed),
            Item(189, "&3", "&3", Plain, Speed),
            Item(190, "&4", "&4", Plain, Speed),
            Item(191, "&Slow", "&Lento", Plain, Speed),
        End(),
        Separator(),
        Item(222, "Soun&d", "Sonido", Plain),
        Separator(),
        Popup("&Language", "Languaje"),
            Item(331, "&English", "Ingles", Checked),
            Item(332, "&Español", "Español", Plain),
        End(),
        Separator(),
        Item(333, "Meas&ure", "Medida", Plain, Mode),
        Separator(),
        Popup("&Zoom", "&Ampliación"),
            Item(4101, "&100 %", "&100 %", Checked),
            Item(4102, "&200 %", "&200 %", Plain),
            Item(4103, "&300 %", "&300 %", Plain),
            Separator(),
            Item(4104, "Zoom &In", "&Acercar", Plain),
            Item(4105, "Zoom &Out", "A&lejar", Greyed),
        End(),
    End(),
    Popup("&Supports", "&Soportes"),
        Item(159, "Add &Hinge", "Agregar Bisagra", Plain, Mode),
        Item(160, "Add Horizontal &Roller", "Adherir Una Rueda", Plain, Mode),
        Item(335, "Add &Vertical Roller", nullptr, Plain, Mode),
        Item(133, "Add &Fixed", "Adherir Fijo", Plain, Mode),
        Separator(),
        Item(164, "R&emove", "Remover", Plain, Mode),
    End(),
    Popup("&Members", "&Miembros"),
        Item(166, "&Add", "&Añadir", Checked, Mode),
        Separator(),
        Item(112, "&Delete", "&Borrar", Plain, Mode),
        Separator(),
        Item(207, "Show Member &Numbers", "Mostrar el Número de Miembros", Plain, Mode),
        Separator(),
        Item(111, "&Change Material Type", "&Cambio del Tipo de Material", Plain, Mode),
        Popup("Default &Material Type", "Seleccionar el Tipo de Material"),
            Popup("&Balsa Wood", "&Balsa de madera"),
                Item(260, "1/8\"    Balsa - BAL4D&1", "1/8\"    Balsa - BAL4D&1", Checked, Section),
                Item(261, "1/8\"    Balsa - BAL4D&2", "1/8\"    Balsa - BAL4D&2", Plain, Section),
                Item(257, "1/8\"    Balsa - BAL4D&3", "1/8\"    Balsa - BAL4D&3", Plain, Section),
                Separator(),
                Item(296, "3/16\"   Balsa - BAL6D1", "3/16\"   Balsa - BAL6D1", Plain, Section),
                Item(297, "3/16\"   Balsa - BAL6D2", "3/16\"   Balsa - BAL6D2", Plain, Section),
                Item(298, "3/16\"   Balsa - BAL6D3", "3/16\"   Balsa - BAL6D3", Plain, Section),
                Separator(),
                Item(265, "1/4\"    Balsa - BAL8D1", "1/4\"    Balsa - BAL8D1", Plain, Section),
                Item(266, "1/4\"    Balsa - BAL8D2", "1/4\"    Balsa - BAL8D2", Plain, Section),
                Item(267, "1/4\"    Balsa - BAL8D3", "1/4\"    Balsa - BAL8D3", Plain, Section),
            End(),
            Popup("Bass &Wood", "Bass de madera"),
                Item(262, "3/32\" Bass  - BAS3D1", "3/32\" Bass  - BAS3D1", Plain, Section),
                Item(279, "3/32\" Bass  - BAS3D2", "3/32\" Bass  - BAS3D2", Plain, Section),
                Separator(),
                Item(136, "1/8\"   Bass -  BAS4D&1", "1/8\"   Bass -  BAS4D&1", Plain, Section),
                Item(280, "1/8\"   Bass -  BAS4D&2", "1/8\"   Bass -  BAS4D&2", Plain, Section),
            End(),
        End(),
        Item(264, "Show Material &Types", "Mostrar el Tipo de Material", Plain, Mode),
        Separator(),
        Item(323, "&Use Double Member", "Uso del Miembro Doble", Plain),
        Separator(),
        Item(223, "Change Fixity", "Cambio de Ajuste", Plain, Mode),
        Popup("Default Fixity", "Selección del Ajuste"),
            Item(224, "Pinned", "Clavija", Plain),
            Item(225, "Fixed (Glued)", "Fijar (Pegar) ", Checked),
        End(),
        Separator(),
        Item(209, "&Pin Member End", "Final del Miembro de la Clavija", Plain, Mode),
        Item(212, "&Fix (Glue) Member End", "Fijar (Pegar) Miembros Finales", Plain, Mode),
        Item(211, "&Show Fixities", "Miembros Finales Fijos", Plain, Mode),
        Separator(),
        Item(327, "Show Membe&r", "Mostrar &Miembro", Plain, Mode),
    End(),
    Popup("&Joints", "&Junturas"),
        Item(167, "&Add", "&Añadir", Checked, Mode),
        Separator(),
        Item(2002, "&Delete", "&Borrar", Plain, Mode),
        Separator(),
        Item(208, "Show Joint &Numbers", "Mostral el Número de Junturas", Plain, Mode),
        Separator(),
        Item(104, "&Move", "&Mover", Plain, Mode),
        Separator(),
        Item(193, "&Show Displacement", "Desplazamiento", Plain, Mode),
        Separator(),
        Item(328, "Show A&ttached Members", "Miembros Conectados a la Juntura", Plain, Mode),
    End(),
    Popup("&Loads", "&Carga"),
        Item(195, "Vertical &Up", "Vertical hacia Arriba", Plain),
        Item(196, "Vertical &Down", "Vertical hacia Abajo", Plain),
        Item(197, "Horizontal &Left", "Izquierda Horizontal", Plain),
        Item(198, "Horizontal &Right", "Derecha Horizontal", Plain),
        Separator(),
        Item(325, "&Set Default Magnitude...", "Cambio de &Magnitude...", Plain),
        Item(319, "Show &Magnitudes", "Mostrar &Magnitudes", Plain, Mode),
        Separator(),
        Item(320, "&Calculate Maximum", "Determinar Máximo", Checked),
        Separator(),
        Item(221, "&Include Member Weight", "Incluir el Peso del Miembro", Checked),
        Separator(),
        Item(165, "Remove &Vector", "Remover el Vector", Plain, Mode),
    End(),
    Popup("&Analysis", "A&nálisis"),
        Item(122, "&Analyze", "&Analizar", Plain),
        Item(4250, "&Live Results", "Resultados en &Vivo", Plain),
        Separator(),
        Popup("Analysis &Options", "Opciones de Analisis"),
            Item(282, "Show &Collapse", "&Colapso", Checked),
            Item(289, "Show &Displacements", "Desplazamientos", Plain),
            Separator(),
            Item(218, "Show &Broken Members", "Miembros Rotos", Plain),
            Item(220, "Show Bent &Members", "Miembros Doblados", Checked),
            Item(287, "Show &Stress Levels", "Mostrar el Nivel de Rensión", Plain),
            Item(329, "Show Triangles", "Show Triangles", Plain),
            Popup("&Exaggerate Deflection", "&Exagerar la Deflexión"),
                Item(4202, "×&1", "×&1", Checked),
                Item(4203, "×1&0", "×1&0", Plain),
                Item(4204, "×10&0", "×10&0", Plain),
                Item(4205, "&Auto", "&Automática", Plain),
            End(),
        End(),
        Item(4270, "Assignment &Rules...", "&Reglas de la Tarea...", Plain),
        Separator(),
        Item(304, "View Data", "Revisión del Datos", Greyed),
        Item(230, "View Results", "Revisión del Resultados", Greyed),
        Item(4200, "Show Member &Forces", "Mostrar las &Fuerzas del Miembro", Greyed, Mode),
        Item(4201, "View Member &Table", "Revisión de la &Tabla de Miembros", Greyed),
    End(),
    Popup("&Help", "A&yuda"),
        Item(179, "&About Gantrywork", "&Acerca del Gantrywork", Plain),
        Separator(),
        Item(127, "&Getting Started", "&Para Empezar el Programa", Plain),
        Item(129, "&Menu Guide", "&Opciones del Menu", Plain),
    End(),
};

// Reads rows up to the End of the open popup into parent; returns the index past that End.
size_t ReadRows(std::span<const Row> rows, size_t at, Language language, MenuNode &parent) {
    // The top call starts at 0 with the bar as parent. No End belongs to the bar, so there the
    // loop runs until the rows are used up. One End too many in the table would end that call
    // early and lose the menus after it; one too few would hang the following menus inside the
    // popup left open.
    while (at < rows.size()) {
        // The index moves on before the row is examined. An End thus returns the position just
        // past itself, and a popup's recursion starts at its first child.
        const Row &row = rows[at++];
        if (row.kind == RowKind::End) return at;
        const char *caption = language == Language::English ? row.english : row.spanish;
        MenuNode node;
        node.id = row.id;
        // The mask gives 0 or the bit itself, and any nonzero value converts to true: for a hidden
        // row 4 & 4 is 4, so hidden is true, while 4 & 1 is 0 and checked stays false.
        node.checked = row.state & Checked;
        node.greyed = row.state & Greyed;
        node.hidden = row.state & Hidden;
        node.group = row.group;
        if (row.kind == RowKind::Popup) {
            node.kind = MenuNode::Kind::Popup;
            node.caption = caption;
            // The recursion fills node with its children and returns where this level goes on. The
            // popup "&New" is row 1, so its call starts at 2, meets its End at row 8 and returns
            // 9, the separator before "&Open...".
            at = ReadRows(rows, at, language, node);
        } else {
            node.kind = row.kind == RowKind::Item ? MenuNode::Kind::Item : MenuNode::Kind::Separator;
            // Must come before the assignment below, because a std::string cannot be assigned from
            // a null pointer. The index has already advanced, so only this row is skipped.
            if (caption == nullptr) continue;
            node.caption = caption;
        }
        // The node is added only when its whole subtree is complete. Growing the vector may
        // relocate earlier siblings, so pointers to nodes can be taken only after the tree is
        // finished.
        parent.children.push_back(std::move(node));
    }
    // Reached when the rows run out without an End, which is how the bar level finishes.
    return at;
}

// The keys of an item, as both bars show them and every front end binds them.
struct ShortcutRow {
    // Matched against the items of both bars, so one row serves both languages.
    int16_t id;
    // Unused slots are null. The order matters, since the first key is the one shown: 1021 shows
    // Ctrl+Shift+Z and takes Ctrl+Y as a second binding.
    const char *keys[2];
};

// Each id has a single row here. A second row for the same id would not replace the first;
// AddShortcuts would append its keys after the earlier ones.
constexpr ShortcutRow Shortcuts[] = {
    {1002, {"Ctrl+O", nullptr}},
    {1003, {"Ctrl+S", nullptr}},
    {1004, {"Ctrl+Shift+S", nullptr}},
    {1005, {"Ctrl+P", nullptr}},
    {1007, {"Ctrl+Q", nullptr}},
    {1020, {"Ctrl+Z", nullptr}},
    {1021, {"Ctrl+Shift+Z", "Ctrl+Y"}},
    {122, {"F5", nullptr}},
    {4106, {"Ctrl+N", nullptr}},
    {4101, {"Ctrl+0", nullptr}},
    {4104, {"Ctrl++", "Ctrl+="}},
    {4105, {"Ctrl+-", nullptr}},
    {4250, {"Ctrl+L", nullptr}},
    {127, {"F1", nullptr}},
};

// Walks the tree depth first and copies the matching keys into each item. It must run after
// ReadRows, as it visits only nodes that already exist, and once per tree, because it appends and
// a second pass would give each key twice.
void AddShortcuts(MenuNode &node) {
    for (MenuNode &child : node.children) {
        AddShortcuts(child);
        // Popups and separators take no keys. The recursive call stands above this test so that
        // the children of a popup are still reached.
        if (child.kind != MenuNode::Kind::Item) continue;
        for (const ShortcutRow &row : Shortcuts)
            if (row.id == child.id)
                for (const char *keys : row.keys)
                    if (keys != nullptr) child.shortcuts.emplace_back(keys);
    }
}

// The bar node itself comes from no row; it only holds the top-level popups. The index ReadRows
// returns is ignored, since at this level it merely says that the rows are used up.
MenuNode BuildBar(Language language) {
    MenuNode bar;
    bar.kind = MenuNode::Kind::Bar;
    ReadRows(MenuRows, 0, language, bar);
    AddShortcuts(bar);
    return bar;
}

// Takes addresses of nodes in place, so they hold only while the tree is neither changed nor
// destroyed. A popup's items land where the popup stands among its siblings, and hidden or greyed
// items are included like the others.
void CollectItems(const MenuNode &node, std::vector<const MenuNode *> &items) {
    for (const MenuNode &child : node.children) {
        if (child.kind == MenuNode::Kind::Item) items.push_back(&child);
        if (child.kind == MenuNode::Kind::Popup) CollectItems(child, items);
    }
}

}  // namespace

// Function-local statics are initialised once, on the first call, and the language guarantees this
// even when threads call together. Both bars are built then, whichever was asked for. Marks
// changed later are kept in MenuState, so a node's checked and greyed go on giving the starting
// state.
const MenuNode &MenuBar(Language language) {
    static const MenuNode english = BuildBar(Language::English);
    static const MenuNode spanish = BuildBar(Language::Spanish);
    return language == Language::English ? english : spanish;
}

// Each call makes a new vector, but its pointers refer to nodes inside bar, so bar must outlive
// them. With the bars of MenuBar that holds until the program ends.
std::vector<const MenuNode *> MenuItems(const MenuNode &bar) {
    std::vector<const MenuNode *> items;
    CollectItems(bar, items);
    return items;
}

// Flattens the bar on each call and searches it in menu order, so the first match would win if an
// id stood there twice. For 335 the English bar gives its "Add &Vertical Roller" node and the
// Spanish bar gives null.
const MenuNode *FindMenuItem(const MenuNode &bar, int16_t id) {
    for (const MenuNode *item : MenuItems(bar))
        if (item->id == id) return item;
    return nullptr;
}
