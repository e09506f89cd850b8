// File names as messages show them: control characters and stray bytes escaped, text kept.
#include "io/PrintableName.h"

#include <gtest/gtest.h>

TEST(PrintableName, EscapesControlsAndBytesThatAreNotUtf8) {
    struct Case {
        const char *name, *shown;
    };
    for (const Case &c : {
             Case{"bridge 2.gwd", "bridge 2.gwd"},
             Case{"puente-año-café.gwd", "puente-año-café.gwd"},            // two-byte letters
             Case{"\xE6\xA9\x8B-\xF0\x9F\x8C\x89.gwd", "\xE6\xA9\x8B-\xF0\x9F\x8C\x89.gwd"},   // three and four bytes
             Case{"C:\\temp\\a.gwd", "C:\\temp\\a.gwd"},                      // a backslash stays
             Case{"two\nlines", "two\\x0Alines"},
             Case{"tab\there\rcr", "tab\\x09here\\x0Dcr"},
             Case{"\x1b[2J\x1b]0;title\x07", "\\x1B[2J\\x1B]0;title\\x07"},   // terminal controls
             Case{"del\x7f", "del\\x7F"},
             Case{"csi\xC2\x9B" "31m", "csi\\xC2\\x9B31m"},                    // C1 control as UTF-8
             Case{"raw\x9b" "31m", "raw\\x9B31m"},                             // C1 control as a byte
             Case{"latin1 \xE9t\xE9", "latin1 \\xE9t\\xE9"},                    // not UTF-8
             Case{"overlong\xC0\xAF", "overlong\\xC0\\xAF"},
             Case{"surrogate\xED\xA0\x80", "surrogate\\xED\\xA0\\x80"},
             Case{"cut\xE6\xA9", "cut\\xE6\\xA9"},
         }) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(PrintableName(c.name), c.shown);
    }
    EXPECT_EQ(PrintableName(std::string("nul\0byte", 8)), "nul\\x00byte");
}
