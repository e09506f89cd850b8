// The two menu bars as the user sees them, and the marks each bar keeps for itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "app/App.h"
#include "app/MenuState.h"
#include "app/MenuTable.h"
#include "platform/headless/RecordingPlatform.h"

namespace {

// Looks at direct children only, so submenus deeper down are left out, and keeps the order of the
// bar.
std::vector<std::string> PopupCaptions(const MenuNode &node) {
    std::vector<std::string> captions;
    for (const MenuNode &child : node.children)
        if (child.kind == MenuNode::Kind::Popup) captions.push_back(child.caption);
    return captions;
}

// Searches direct children only. When nothing matches it records a failure and returns the node it
// was given, so the reference stays valid and the caller's comparison still runs.
const MenuNode &PopupNamed(const MenuNode &node, const std::string &caption) {
    for (const MenuNode &child : node.children)
        if (child.kind == MenuNode::Kind::Popup && child.caption == caption) return child;
    ADD_FAILURE() << "no popup " << caption;
    return node;
}

// A popup as one line: items by id, submenus by caption in brackets, separators as "-".
std::string Outline(const MenuNode &popup) {
    // Calls itself for submenus, so nesting shows as brackets within brackets: a popup with item
    // 209, a separator and a submenu "Zoom" holding 4101 and 4102 reads "209 - [Zoom: 4101 4102]".
    // Item captions, checks and greying do not appear, so they need the tests further down.
    std::string text;
    for (const MenuNode &child : popup.children) {
        // The space goes before each child but the first, so the line has no blank at either end
        // and can be compared exactly.
        if (!text.empty()) text += ' ';
        if (child.kind == MenuNode::Kind::Separator) text += '-';
        if (child.kind == MenuNode::Kind::Item) text += std::to_string(child.id);
        if (child.kind == MenuNode::Kind::Popup) text += "[" + child.caption + ": " + Outline(child) + "]";
    }
    return text;
}

// The ampersand marks the mnemonic letter. Within each bar the nine letters differ, which a new or
// renamed popup should preserve: Spanish uses p, n and y where the first letter is already taken
// by "&Archivos".
TEST(MenuTable, TopLevelPopupsInOrder) {
    EXPECT_EQ(PopupCaptions(MenuBar(Language::English)),
              (std::vector<std::string>{"&File", "&Edit", "&Display", "&Supports", "&Members", "&Joints",
                                        "&Loads", "&Analysis", "&Help"}));
    EXPECT_EQ(PopupCaptions(MenuBar(Language::Spanish)),
              (std::vector<std::string>{"&Archivos", "&Editar", "A&pariencia", "&Soportes", "&Miembros",
                                        "&Junturas", "&Carga", "A&nálisis", "A&yuda"}));
}

TEST(MenuTable, PopupsHoldTheirItemsSubmenusAndSeparators) {
    struct Case {
        Language language;
        const char *popup;
        const char *outline;
    };
    // A selection of popups, not the whole of both bars. The two languages share ids, so the same
    // outline is expected apart from submenu captions; the Supports popup is the exception, where
    // 335 stands only in the English one.
    const Case cases[] = {
        {Language::English, "&File", "[&New: 4106 - 117 118 156 157] - 1002 [Open &Recent: 4111 4112 4113 4114 4115 4116 4117 4118 - 4110] - 1003 1004 - 1005 1006 - 176 - 102 316 - 1007"},
        {Language::English, "&Display",
         "4001 113 - 290 - 213 143 - [&Background Image: 313 314 315] - "
         "[&Animation Speed: 186 187 188 189 190 191] - 222 - [&Language: 331 332] - 333 - [&Zoom: 4101 4102 4103 - 4104 4105]"},
        {Language::Spanish, "A&pariencia",
         "4001 113 - 290 - 213 143 - [&Imagen de Fondo: 313 314 315] - "
         "[&Animacion Velocidad: 186 187 188 189 190 191] - 222 - [Languaje: 331 332] - 333 - [&Ampliación: 4101 4102 4103 - 4104 4105]"},
        {Language::English, "&Supports", "159 160 335 133 - 164"},
        {Language::Spanish, "&Soportes", "159 160 133 - 164"},
        {Language::English, "&Members",
         "166 - 112 - 207 - 111 [Default &Material Type: [&Balsa Wood: 260 261 257 - 296 297 298 - 265 266 267] "
         "[Bass &Wood: 262 279 - 136 280]] 264 - 323 - 223 [Default Fixity: 224 225] - 209 212 211 - 327"},
        {Language::English, "&Joints", "167 - 2002 - 208 - 104 - 193 - 328"},
        {Language::English, "&Loads", "195 196 197 198 - 325 319 - 320 - 221 - 165"},
        {Language::English, "&Analysis",
         "122 4250 - [Analysis &Options: 282 289 - 218 220 287 329 [&Exaggerate Deflection: 4202 4203 4204 4205]] 4270 - 304 230 4200 4201"},
        {Language::English, "&Help", "179 - 127 129"},
        {Language::Spanish, "A&yuda", "179 - 127 129"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.popup);
        EXPECT_EQ(Outline(PopupNamed(MenuBar(c.language), c.popup)), c.outline);
    }
}

// Captions are compared character for character, so trailing blanks and the runs of spaces that
// line up the section names count. Tidying one in the menu table fails here.
TEST(MenuTable, CaptionsKeepMnemonicsSpacesAndInchMarks) {
    struct Case {
        Language language;
        int16_t id;
        const char *caption;
    };
    const Case cases[] = {
        {Language::English, 117, "&15\"x10\""},
        {Language::English, 176, "&Copy to Clipboard "},
        {Language::English, 102, "Export as &DXF... "},
        {Language::Spanish, 102, "Exportar como &DXF... "},
        {Language::Spanish, 176, "&Copiado para el Clipboard"},
        {Language::English, 260, "1/8\"    Balsa - BAL4D&1"},
        {Language::Spanish, 296, "3/16\"   Balsa - BAL6D1"},
        {Language::English, 262, "3/32\" Bass  - BAS3D1"},
        {Language::English, 136, "1/8\"   Bass -  BAS4D&1"},
        {Language::Spanish, 225, "Fijar (Pegar) "},
        {Language::Spanish, 287, "Mostrar el Nivel de Rensión"},
        {Language::Spanish, 208, "Mostral el Número de Junturas"},
        {Language::Spanish, 331, "Ingles"},
        {Language::Spanish, 332, "Español"},
        {Language::English, 331, "&English"},
        {Language::English, 332, "&Español"},
        {Language::English, 1007, "&Exit - Gantrywork"},
        {Language::Spanish, 1007, "&Salida del - Gantrywork"},
        {Language::English, 329, "Show Triangles"},
        {Language::Spanish, 329, "Show Triangles"},
        {Language::Spanish, 127, "&Para Empezar el Programa"},
        {Language::English, 4270, "Assignment &Rules..."},
        {Language::Spanish, 4270, "&Reglas de la Tarea..."},
        {Language::Spanish, 129, "&Opciones del Menu"},
        {Language::English, 127, "&Getting Started"},
        {Language::English, 129, "&Menu Guide"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.id);
        const MenuNode *item = FindMenuItem(MenuBar(c.language), c.id);
        // Fatal, because the next line reads through the pointer. It ends the whole test, so the
        // cases after a missing item are not tried.
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->caption, c.caption);
    }
    // An id that the bar lacks gives a null pointer, which callers have to expect: 335 is on the
    // English bar only.
    EXPECT_EQ(FindMenuItem(MenuBar(Language::Spanish), 335), nullptr);
}

TEST(MenuTable, InitialChecksAndGreying) {
    // The same set holds for both bars, so 331, the English choice, starts checked on the Spanish
    // bar too. The choice groups have one mark each: 188 among the speeds 186 to 191, 225 of 224
    // and 225, 4202 among 4202 to 4205.
    const std::set<int16_t> checked = {213, 143, 188, 331, 166, 260, 225, 167, 320, 221, 282, 220, 4101, 4202};
    // Undo and Redo until a step, Zoom Out at 100 %, Clear Recent with no file, the member views until results
    const std::set<int16_t> greyed = {304, 230, 1020, 1021, 4105, 4110, 4200, 4201};
    for (Language language : {Language::English, Language::Spanish}) {
        // Whole sets are collected and compared, so a mark too many fails as surely as one
        // missing, and the failure prints both sets.
        std::set<int16_t> foundChecked, foundGreyed;
        for (const MenuNode *item : MenuItems(MenuBar(language))) {
            if (item->checked) foundChecked.insert(item->id);
            if (item->greyed) foundGreyed.insert(item->id);
        }
        EXPECT_EQ(foundChecked, checked);
        EXPECT_EQ(foundGreyed, greyed);
    }
    // 114 rows in all: Spanish lacks the vertical roller.
    EXPECT_EQ(MenuItems(MenuBar(Language::English)).size(), 114u);
    // One less than the English bar, for item 335. A row added to both tables raises both numbers.
    EXPECT_EQ(MenuItems(MenuBar(Language::Spanish)).size(), 113u);
}

// Each bar keeps its own checks and greying: setters act on the attached bar, while the queries
// name the bar they ask about. A new MenuState has the English bar attached, which is why the
// first two calls show up there at the end.
TEST(MenuState, MarksActOnTheAttachedBarOnly) {
    MenuState menus;
    CheckMenuItem(menus, 213, false);
    EnableMenuItem(menus, 304, true);
    // Attaching carries nothing over. On the Spanish bar 213 is still checked and 304 still
    // greyed, their initial states, although both were just changed on the English one.
    AttachMenuBar(menus, Language::Spanish);
    EXPECT_TRUE(IsMenuItemChecked(menus, Language::Spanish, 213));
    EXPECT_FALSE(IsMenuItemEnabled(menus, Language::Spanish, 304));
    CheckMenuItem(menus, 335, true);   // the Spanish bar has no vertical roller: ignored
    // The ignored mark must not land on the other bar either, even though 335 exists there.
    EXPECT_FALSE(IsMenuItemChecked(menus, Language::English, 335));
    CheckMenuItem(menus, 188, false);
    // Going back finds the English marks as they were left: 213 off and 304 enabled from before
    // the switch, 188 untouched by the change made on the Spanish bar.
    AttachMenuBar(menus, Language::English);
    EXPECT_FALSE(IsMenuItemChecked(menus, Language::English, 213));
    EXPECT_TRUE(IsMenuItemEnabled(menus, Language::English, 304));
    EXPECT_TRUE(IsMenuItemChecked(menus, Language::English, 188));
    EXPECT_FALSE(IsMenuItemChecked(menus, Language::Spanish, 188));
}

}  // namespace
