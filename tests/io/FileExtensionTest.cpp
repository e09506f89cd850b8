// The extension rule on file names of any length, never on folders.
#include <gtest/gtest.h>

#include "io/FileExtension.h"

// An extension counts when its dot is the fourth character from the end and no slash follows it.
// So "bridge.ab" keeps its ending and gets a second one, and "a.b/c", whose fourth last character
// is a dot, is still extended.
TEST(ApplyExtension, ReplacesAThreeLetterExtensionOrAppends) {
    const struct {
        const char *chosen, *extension, *result;
    } cases[] = {
        {"bridge.txt", "gwd", "bridge.gwd"},
        {"bridge", "gwd", "bridge.gwd"},
        {"bridge.ab", "gwd", "bridge.ab.gwd"},
        {"model.abc", "gwd", "model.gwd"},
        {"model", "gwd", "model.gwd"},
        {"frame", "dxf", "frame.dxf"},
        {"frame.txt", "dxf", "frame.dxf"},
        {"photo.bmp", "jpg", "photo.jpg"},
        {"/home/class/a.b/c", "gwd", "/home/class/a.b/c.gwd"},
        {"a.b/c", "gwd", "a.b/c.gwd"},
        {"dir.x/abc", "gwd", "dir.x/abc.gwd"},   // ".x/abc": the dot is in the folder
        {"/tmp/bridge.gwd", "gwd", "/tmp/bridge.gwd"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.chosen);
        EXPECT_EQ(ApplyExtension(c.chosen, c.extension), c.result);
    }
}

TEST(ApplyExtension, TakesNamesLongerThanAnyPathBuffer) {
    // No file of this name is created; the rule works on the text, and 1000 letters must come back
    // uncut both when replacing and when appending.
    const std::string name(1000, 'n');
    EXPECT_EQ(ApplyExtension("/tmp/" + name + ".txt", "gwd"), "/tmp/" + name + ".gwd");
    EXPECT_EQ(ApplyExtension("/tmp/" + name, "gwd"), "/tmp/" + name + ".gwd");
}
