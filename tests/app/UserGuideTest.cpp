// The user guide: a menu-guide entry for every item of both bars, the Help items and F1 opening
// the page of the attached bar's language, and pages whose links and pictures all resolve.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <utility>

#include "app/App.h"
#include "app/CommandIds.h"
#include "app/Commands.h"
#include "app/UserGuide.h"
#include "model/ProgramTitle.h"
#include "platform/headless/RecordingPlatform.h"
#include "support/TestSupport.h"

namespace {

// Checks the user guide at three levels: the menu-guide entries and the page made from them, the
// commands that open a page, and the built HTML files on disk. The command tests read what the
// recording platform was asked to show, while the page tests need the guide laid out by the build.
// Both languages go through the same checks, and the folder name given here also serves as the
// page's lang code.
const char *FolderOf(Language language) { return language == Language::English ? "en" : "es"; }

// The id is printed too, because the recent-file slots have empty captions and could not be told
// apart in a failure message.
std::string Named(const MenuNode &item) { return std::to_string(item.id) + " \"" + item.caption + "\""; }

TEST(MenuGuide, EveryItemOfBothBarsHasAnEntry) {
    for (Language language : {Language::English, Language::Spanish}) {
        SCOPED_TRACE(FolderOf(language));
        std::vector<std::string> missing;
        // An entry shorter than 12 counts as missing, so a stub of a word or two fails like an
        // empty one.
        for (const MenuNode *item : MenuItems(MenuBar(language)))
            if (MenuGuideEntry(language, item->id).size() < 12) missing.push_back(Named(*item));
        // Comparing the whole list with an empty one prints every missing item in a single
        // failure.
        EXPECT_EQ(missing, std::vector<std::string>{}) << "menu items without a menu-guide entry";
    }
}

TEST(MenuGuide, PageListsEveryItemWithItsCaptionKeyAndEntryEscaped) {
    for (Language language : {Language::English, Language::Spanish}) {
        SCOPED_TRACE(FolderOf(language));
        const std::string html = MenuGuideHtml(language);
        EXPECT_NE(html.find(std::string("<html lang=\"") + FolderOf(language) + "\">"), std::string::npos);
        bool slotListed = false;   // the recent-file slots have no caption: one entry for them all
        for (const MenuNode *item : MenuItems(MenuBar(language))) {
            SCOPED_TRACE(Named(*item));
            // exchange returns the old value, so the first slot without a caption is checked and
            // later ones are skipped. An item with a caption never reaches the exchange and leaves
            // the flag alone.
            if (item->caption.empty() && std::exchange(slotListed, true)) continue;
            std::string anchor = "id=\"item-";
            anchor += std::to_string(item->id);
            // The closing quote ends the number; without it a search for item 33 would also find
            // item 335.
            anchor += '"';
            const size_t at = html.find(anchor);
            ASSERT_NE(at, std::string::npos);
            // An id has to be unique on a page, or links to it would always reach the first one.
            EXPECT_EQ(html.find(anchor, at + 1), std::string::npos) << "anchor twice";
            // Cut off at the end of this item's description, so that a key printed for a later
            // item does not count.
            const std::string line = html.substr(at, html.find("</dd>", at) - at);
            // The angle brackets demand that the key be the whole content of an element, not part
            // of a longer text.
            for (const std::string &key : item->shortcuts) EXPECT_NE(line.find(">" + key + "<"), std::string::npos);
        }
        // Every ampersand left is an entity: the mnemonics are gone and the inch marks escaped.
        EXPECT_FALSE(std::regex_search(html, std::regex("&(?!(amp|lt|gt|quot);)")));
    }
    const std::string english = MenuGuideHtml(Language::English);
    EXPECT_NE(english.find("</a><b>1–8</b></dt>"), std::string::npos);
    EXPECT_NE(english.find("<b>15&quot;x10&quot;</b>"), std::string::npos);
    EXPECT_NE(english.find("<b>Getting Started</b> <span class=\"key\">F1</span>"), std::string::npos);
    EXPECT_NE(english.find("<b>Copy to Clipboard</b>"), std::string::npos);   // trailing space dropped
    EXPECT_NE(english.find("<b>Redo</b> <span class=\"key\">Ctrl+Shift+Z</span> <span class=\"key\">Ctrl+Y</span>"),
              std::string::npos);
    const std::string spanish = MenuGuideHtml(Language::Spanish);
    EXPECT_NE(spanish.find("<b>Para Empezar el Programa</b> <span class=\"key\">F1</span>"), std::string::npos);
    EXPECT_NE(spanish.find("<h2><a name=\"menu-9\" id=\"menu-9\"></a>Ayuda</h2>"), std::string::npos);
    EXPECT_EQ(spanish.find("id=\"item-335\""), std::string::npos);   // the Spanish bar has no vertical roller
}

struct GuideCommandTest : ::testing::Test {
    // Declared before app, so that it exists when App is constructed with it and is destroyed
    // after it.
    RecordingPlatform platform;
    std::unique_ptr<App> app = std::make_unique<App>(platform);
};

TEST_F(GuideCommandTest, HelpItemsAndF1OpenThePageOfTheAttachedBarsLanguage) {
    for (Language language : {Language::English, Language::Spanish}) {
        const MenuNode *item = FindMenuItem(MenuBar(language), CmdGettingStarted);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->shortcuts, std::vector<std::string>{"F1"});
        EXPECT_NE(FindMenuItem(MenuBar(language), CmdMenuOptions), nullptr);
    }
    const int16_t modeBefore = app->model.settings.EditMode;
    // One page is opened before the switch to Spanish and two after it: guides[0] must be English,
    // guides[1] and guides[2] Spanish.
    RunCommand(*app, CmdGettingStarted);
    RunCommand(*app, CmdSpanish);
    RunCommand(*app, CmdMenuOptions);
    RunCommand(*app, CmdGettingStarted);
    ASSERT_EQ(platform.guides.size(), 3u);
    EXPECT_EQ(platform.guides[0].page, "en/index.html");
    EXPECT_EQ(platform.guides[0].title, "Gantrywork Guide");
    EXPECT_EQ(platform.guides[0].back, "Back");
    EXPECT_EQ(platform.guides[0].contentsPage, "en/index.html");
    EXPECT_EQ(platform.guides[1].page, "es/menu-guide.html");
    EXPECT_EQ(platform.guides[1].title, "Guía de Gantrywork");
    EXPECT_EQ(platform.guides[1].contents, "Para empezar");
    // Even when the menu guide is the page opened, the contents page stays the index.
    EXPECT_EQ(platform.guides[1].contentsPage, "es/index.html");
    EXPECT_EQ(platform.guides[2].page, "es/index.html");
    EXPECT_TRUE(platform.messages.empty());
    // Opening help is no change to the structure and no mode.
    EXPECT_EQ(app->model.settings.EditMode, modeBefore);
    EXPECT_EQ(app->model.settings.SavedFlag, 1);
}

TEST_F(GuideCommandTest, AMissingGuideIsSaidInTheBarsLanguage) {
    // Makes the platform act as if no guide were installed, so each command that would open a page
    // leaves a message instead.
    platform.guideInstalled = false;
    RunCommand(*app, CmdMenuOptions);
    RunCommand(*app, CmdSpanish);
    RunCommand(*app, CmdGettingStarted);
    ASSERT_EQ(platform.messages.size(), 2u);
    EXPECT_EQ(platform.messages[0].text,
              "The guide could not be found. It is installed with the program, in its share/doc/gantrywork/guide "
              "folder.");
    EXPECT_EQ(platform.messages[0].caption, ProgramTitle);
    EXPECT_EQ(platform.messages[0].style, MessageStyle::OkExclamation);
    EXPECT_EQ(platform.messages[1].text,
              "No se encontró la guía. Se instala con el programa, en su carpeta share/doc/gantrywork/guide.");
}

// The guide as the build lays it out, beside bin/.
std::filesystem::path BuiltGuide() { return BinaryPath("share/doc/gantrywork/guide"); }

// Collects the first capture group of each match, so the pattern must have one. The set checks a
// repeated link once, and its strings are copies, so callers may pass a temporary regex.
std::set<std::string> Matches(const std::string &text, const std::regex &pattern) {
    std::set<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator(); ++it)
        found.insert((*it)[1].str());
    return found;
}

TEST(GuidePages, LinksAnchorsAndPicturesOfEveryPageResolve) {
    for (Language language : {Language::English, Language::Spanish}) {
        for (GuidePage page : {GuidePage::GettingStarted, GuidePage::MenuGuide}) {
            const std::filesystem::path path = BuiltGuide() / GuidePagePath(language, page);
            SCOPED_TRACE(path.string());
            ASSERT_TRUE(std::filesystem::is_regular_file(path));
            const std::string html = ReadFileBytes(path);
            for (const std::string &link : Matches(html, std::regex("href=\"([^\"]+)\""))) {
                SCOPED_TRACE(link);
                // "index.html#keys" splits into the file "index.html" and the anchor "keys".
                // "#keys" has no file part and means the page itself. Without a '#' the position
                // is npos, and substr then takes the whole link.
                const size_t hash = link.find('#');
                const std::string file = link.substr(0, hash);
                const std::filesystem::path target = file.empty() ? path : path.parent_path() / file;
                // Every href has to lead to a file on disk, relative to the page's own folder; a
                // web address would fail here.
                ASSERT_TRUE(std::filesystem::is_regular_file(target));
                if (hash == std::string::npos) continue;
                std::string anchor = "id=\"";
                anchor += link.substr(hash + 1);
                anchor += '"';
                EXPECT_NE(ReadFileBytes(target).find(anchor), std::string::npos) << "no such anchor";
            }
            for (const std::string &picture : Matches(html, std::regex("src=\"([^\"]+)\""))) {
                SCOPED_TRACE(picture);
                const std::string bytes = ReadFileBytes(path.parent_path() / picture);
                // These eight bytes are the PNG signature. A shorter file gives a shorter string
                // and fails the comparison too.
                EXPECT_EQ(bytes.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
            }
        }
    }
}

// Every section the guide promises, in both editions, and a link from the first page to the
// menu guide entry of each item it names.
TEST(GuidePages, BothEditionsCoverTheSameTopicsAndPictures) {
    std::set<std::string> anchors[2], pictures[2];
    for (Language language : {Language::English, Language::Spanish}) {
        const std::string html = ReadFileBytes(BuiltGuide() / GuidePagePath(language, GuidePage::GettingStarted));
        // The language's enum value is the index, so the two languages must be 0 and 1 to stay
        // within the arrays.
        anchors[static_cast<int>(language)] = Matches(html, std::regex("<h2><a name=\"([^\"]+)\""));
        pictures[static_cast<int>(language)] = Matches(html, std::regex("src=\"\\.\\./images/([^\"]+)\""));
    }
    EXPECT_EQ(anchors[0], (std::set<std::string>{"first", "drawing", "supports", "loads", "sections", "ends",
                                                 "analyze", "reports", "background", "export", "teachers", "keys"}));
    // Sets carry no order, so the editions must have the same sections and pictures but may
    // arrange them differently.
    EXPECT_EQ(anchors[1], anchors[0]);
    EXPECT_EQ(pictures[1], pictures[0]);
    // Without a minimum, two editions that both showed no pictures would count as equal.
    EXPECT_GE(pictures[0].size(), 10u);
}

}  // namespace
