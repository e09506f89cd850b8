// Structure files at and beyond every limit, through the whole program in batch: read, analysed,
// reported and exported, or refused with a message naming the file; never a crash or a hang,
// never a NaN or an infinity in what is printed.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <regex>

#include "CliRun.h"
#include "support/TestSupport.h"

namespace {

// Builds structure files as text, runs the command line program over them and checks exit status,
// messages and output. Strip makes a regular truss of a chosen size as a StructureText, a case
// then changes a few of its values, and Text writes it out. RunAll puts that text in a scratch
// folder, runs the batch commands and applies the checks that accepted and refused files share;
// the tests look further into the Outputs it returns. The line numbers in the expected messages
// depend on the order in which Text writes its lines.
struct FileJoint {
    int x, y, rot = 0, ry = 0, rx = 0;
};
// Area and effective length are text so that a case can put "nan", "0" or "1e21" into the file
// exactly as spelt. Start and end are joint numbers counted from 1, not indexes into the joints
// vector.
struct FileMember {
    int start, end, fixity = 3;
    std::string area = "0.015625", effectiveLength = "1.000000";
    int section = 260;
};
// Holds no joint number: Text gives the load at index i to joint i + 1, so the position in the
// vector decides where the load acts.
struct FileLoad {
    std::string moment = "0", fy = "0", fx = "0";
};

struct StructureText {
    std::vector<FileJoint> joints;
    std::vector<FileMember> members;
    std::vector<FileLoad> loads;
    std::string memberCount, jointCount;   // as written; empty: the real counts
    int keepLengths = 1, size = 117;

    std::string Text() const {
        std::string text = "GANTRYWORK DATA FILE\r\n";
        text += (memberCount.empty() ? std::to_string(members.size()) : memberCount) + " " +
                (jointCount.empty() ? std::to_string(joints.size()) : jointCount) + " 1 " +
                std::to_string(keepLengths) + " " + std::to_string(size) + "\r\n";
        for (size_t j = 0; j < joints.size(); ++j) {
            const FileJoint &p = joints[j];
            text += std::to_string(j + 1) + " " + std::to_string(p.x) + " " + std::to_string(p.y) + " " +
                    std::to_string(p.rot) + " " + std::to_string(p.ry) + " " + std::to_string(p.rx) + "\r\n";
        }
        for (size_t m = 0; m < members.size(); ++m) {
            const FileMember &b = members[m];
            text += std::to_string(m + 1) + " " + std::to_string(b.start) + " " + std::to_string(b.end) + " " +
                    std::to_string(b.fixity) + " " + b.area + " " + b.effectiveLength + " " + std::to_string(b.section) +
                    "\r\n";
        }
        for (size_t j = 0; j < loads.size(); ++j) {
            const FileLoad &l = loads[j];
            text += "3 " + std::to_string(j + 1) + " " + l.moment + " " + l.fy + " " + l.fx + "\r\n";
        }
        return text + "4";
    }
};

// A pin-jointed strip of triangles: bottom joints 11 pixels apart, top joints between them,
// a hinge at the left end, a roller at the right, one pound down on every top joint. Chords
// and diagonals first, then extra diagonals over two bays until `memberCount` is reached.
StructureText Strip(int jointCount, int memberCount) {
    StructureText s;
    // An odd count gives the bottom row one joint more than the top: 99 joints make 50 bottom
    // joints, numbered 1 to 50, and 49 top joints, numbered 51 to 99.
    const int bottom = (jointCount + 1) / 2, top = jointCount - bottom;
    for (int i = 0; i < bottom; ++i) s.joints.push_back({40 + 11 * i, 300});
    for (int i = 0; i < top; ++i) s.joints.push_back({46 + 11 * i, 290});
    // Held in both directions this joint is the hinge; the last bottom joint is held only
    // vertically, so the strip can lengthen freely.
    s.joints[0].ry = s.joints[0].rx = 1;
    s.joints[bottom - 1].ry = 1;
    auto add = [&](int a, int b) {
        // Once the limit is reached further calls do nothing, so the order of the loops below
        // decides which members a smaller count leaves out.
        if (static_cast<int>(s.members.size()) < memberCount) s.members.push_back({a, b});
    };
    // Member 1 joins joints 1 and 2; the refusal case that sets its end to 1 relies on this.
    for (int i = 1; i < bottom; ++i) add(i, i + 1);
    for (int i = 1; i < top; ++i) add(bottom + i, bottom + i + 1);
    for (int i = 1; i <= top; ++i) {
        add(i, bottom + i);
        add(bottom + i, i + 1);
    }
    // For 99 joints the loops above give 49 + 48 + 98 = 195 members, so only the first five of
    // these are added to reach 200.
    for (int i = 1; i < top; ++i) add(i, bottom + i + 1);
    s.loads.resize(s.joints.size());
    // Top joint i has number bottom + i and therefore index bottom + i - 1: with 50 bottom joints
    // the first load is at index 50, for joint 51.
    for (int i = 1; i <= top; ++i) s.loads[bottom + i - 1].fy = "-1.000000";
    return s;
}

// Matches nan or inf in any case and with a sign, but only where no letter touches it, so a word
// such as "information" does not count.
bool HasNonFinite(const std::string &text) {
    static const std::regex nonFinite(R"((^|[^A-Za-z])[-+]?(nan|inf)($|[^A-Za-z]))", std::regex::icase);
    return std::regex_search(text, nonFinite);
}

// The JSON without the message texts, which may quote a "nan" the file held.
std::string WithoutMessages(const std::string &json) {
    // Parsing is a check in itself: a bare nan is not valid JSON and throws here. A refused file
    // must therefore still give an array of documents.
    auto documents = nlohmann::ordered_json::parse(json);
    for (auto &document : documents) document.erase("message");
    return documents.dump();
}

struct Outputs {
    CliRun report, json, data, dxf;
    std::string dxfFile;
};

// Every batch command over the file; each must end by itself, read the file or refuse it.
Outputs RunAll(const ScratchDir &dir, const std::string &text) {
    WriteFileBytes(dir / "limit.gwd", text);
    // The cases of a test share one folder, so a drawing left by the case before would otherwise
    // be taken for this one's.
    std::filesystem::remove(dir / "limit.dxf");
    Outputs o;
    o.report = Cli(dir, {"analyze", "limit.gwd"});
    o.json = Cli(dir, {"analyze", "--format", "json", "limit.gwd"});
    o.data = Cli(dir, {"data", "limit.gwd"});
    o.dxf = Cli(dir, {"dxf", "-o", "limit.dxf", "limit.gwd"});
    // Without a file the string stays empty, which is how ExpectRefused knows that no drawing was
    // written.
    if (std::filesystem::exists(dir / "limit.dxf")) o.dxfFile = ReadFileBytes(dir / "limit.dxf");
    for (const CliRun *run : {&o.report, &o.json, &o.data, &o.dxf}) {
        // A refusal is status 1; any other failure status, such as the 2 of a usage error, fails
        // the test.
        EXPECT_TRUE(run->status == 0 || run->status == 1) << "status " << run->status << "\n" << run->err;
        EXPECT_FALSE(HasNonFinite(run == &o.json ? WithoutMessages(run->out) : run->out)) << run->out;
        if (run->status == 1) {
            EXPECT_EQ(run->err.rfind("gantrywork-cli: limit.gwd: ", 0), 0u) << run->err;
        }
    }
    EXPECT_FALSE(HasNonFinite(o.dxfFile));
    return o;
}

// Compares the whole of standard error, so the commands must agree on the reason and print nothing
// besides it.
void ExpectRefused(const Outputs &o, const std::string &reason) {
    for (const CliRun *run : {&o.report, &o.json, &o.data, &o.dxf}) {
        EXPECT_EQ(run->status, 1);
        EXPECT_EQ(run->err, "gantrywork-cli: limit.gwd: " + reason + "\n");
        // Standard output need not be empty, because the JSON run still prints its array.
        EXPECT_EQ(run->out.find("Gantrywork"), std::string::npos);
    }
    EXPECT_TRUE(o.dxfFile.empty());
}

}  // namespace

// The largest structure that is kept whole: nothing is trimmed, so standard error must be empty
// and the counts come back unchanged.
TEST(FileLimits, NinetyNineJointsAndTwoHundredMembersAreAnalysed) {
    ScratchDir dir;
    const StructureText full = Strip(99, 200);
    ASSERT_EQ(full.members.size(), 200u);
    const Outputs o = RunAll(dir, full.Text());
    EXPECT_EQ(o.json.status, 0);
    EXPECT_EQ(o.json.err, "");
    const auto document = nlohmann::ordered_json::parse(o.json.out).at(0);
    EXPECT_EQ(document["outcome"], "analysed");
    EXPECT_EQ(document["joints"].size(), 99u);
    EXPECT_EQ(document["members"].size(), 200u);
    // 49 top joints with a pound each; the total adds magnitudes.
    EXPECT_NEAR(document["totalVerticalLoad"].get<double>(), 49.0, 1e-3);
    EXPECT_NE(o.report.out.find("\r\n 200   BAL4D1 "), std::string::npos) << o.report.out;
    size_t lines = 0;
    // Moving on by one character, not by the length of the match, also counts two entries that
    // share a line break.
    for (size_t at = 0; (at = o.dxfFile.find("\r\nLINE\r\n", at)) != std::string::npos; ++at) ++lines;
    EXPECT_EQ(lines, 200u * 4u);   // four sides of every member's outline
}

// Between the 99 and 200 that are kept and the 109 and 210 that can be read, a file is accepted
// with status 0, cut down and reported on standard error.
TEST(FileLimits, CountsOfOneHundredAndTwoHundredOneAreTrimmedAsTheTickWould) {
    ScratchDir dir;
    StructureText over = Strip(100, 201);
    ASSERT_EQ(over.members.size(), 201u);
    const Outputs trimmed = RunAll(dir, over.Text());
    EXPECT_EQ(trimmed.json.status, 0);
    // The whole text is compared, so no second message about members may follow, although the file
    // holds 201 of them.
    EXPECT_EQ(trimmed.json.err,
              "gantrywork-cli: limit.gwd: Maximum Number of Joints Exceeded - Deleting Joint(s)\n");
    const auto document = nlohmann::ordered_json::parse(trimmed.json.out).at(0);
    EXPECT_EQ(document["joints"].size(), 99u);
    EXPECT_LE(document["members"].size(), 200u);

    // 201 members on 99 joints: one member goes.
    StructureText members = Strip(99, 200);
    // Strip does not join joints 1 and 60 itself, so this is a real extra member and not a
    // duplicate.
    members.members.push_back({1, 60});
    const Outputs cut = RunAll(dir, members.Text());
    EXPECT_EQ(cut.json.err, "gantrywork-cli: limit.gwd: Maximum Number of Members Exceeded - Deleting Member(s)\n");
    EXPECT_EQ(nlohmann::ordered_json::parse(cut.json.out).at(0)["members"].size(), 200u);
}

TEST(FileLimits, CountsBeyondTheTablesAndJointReferencesOutsideAreRefused) {
    ScratchDir dir;
    struct Case {
        const char *name;
        std::function<void(StructureText &)> change;
        std::string reason;
    };
    const Case cases[] = {
        {"joint count beyond the table", [](StructureText &s) { s.jointCount = "110"; },
         "line 2, \"110\": the joint count must be 0..109"},
        {"member count beyond the table", [](StructureText &s) { s.memberCount = "211"; },
         "line 2, \"211\": the member count must be 0..210"},
        {"negative count", [](StructureText &s) { s.jointCount = "-1"; }, "line 2, \"-1\": the joint count must be 0..109"},
        {"count beyond int16", [](StructureText &s) { s.memberCount = "40000"; },
         "line 2, \"40000\": the member count is outside -32768..32767"},
        {"start joint 0", [](StructureText &s) { s.members[4].start = 0; },
         "line 106, \"0\": the start joint of member line 5 is not a joint (1..99)"},
        {"end joint 100", [](StructureText &s) { s.members[199].end = 100; },
         "line 301, \"100\": the end joint of member line 200 is not a joint (1..99)"},
        {"both ends on one joint", [](StructureText &s) { s.members[0].end = 1; },
         "line 102, \"1\": member line 1 has both ends on the same joint"},
        {"fewer lines than the counts", [](StructureText &s) { s.loads.pop_back(); s.loads.pop_back(); },
         "the file ends before the joint of load line 98"},   // the end tag "4" reads as its tag
        {"load beyond a float", [](StructureText &s) { s.loads[60].fy = "-1e39"; },
         "line 362, \"-1e39\": the vertical force of load line 61 is beyond the range of the program's numbers"},
        {"loads adding up beyond a float", [](StructureText &s) { s.loads[3].fx = s.loads[4].fx = "-3.4e38"; },
         "the loads add up beyond the range of the program's numbers"},
        {"length not a number", [](StructureText &s) { s.members[9].effectiveLength = "nan"; },
         "line 111, \"nan\": the effective length of member line 10 is not a decimal number"},
        {"zero effective length", [](StructureText &s) { s.members[9].effectiveLength = "0"; },
         "line 111, \"0\": the effective length of member line 10 must be at least 0.000001 and at most 10000"},
        {"negative effective length", [](StructureText &s) { s.members[19].effectiveLength = "-5"; },
         "line 121, \"-5\": the effective length of member line 20 must be at least 0.000001 and at most 10000"},
        {"effective length beyond the dialog's cap", [](StructureText &s) { s.members[0].effectiveLength = "1e21"; },
         "line 102, \"1e21\": the effective length of member line 1 must be at least 0.000001 and at most 10000"},
        {"load not a number", [](StructureText &s) { s.loads[0].fy = "abc"; },
         "line 302, \"abc\": the vertical force of load line 1 is not a number"},
        {"counts not numbers", [](StructureText &s) { s.memberCount = "abc"; },
         "line 2, \"abc\": the member count is not a number"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh strip for each case keeps one change from reaching the next.
        StructureText s = Strip(99, 200);
        c.change(s);
        ExpectRefused(RunAll(dir, s.Text()), c.reason);
    }
}

TEST(FileLimits, HugeCoordinatesLoadsAndLengthsNeverReachAReportAsNaN) {
    ScratchDir dir;
    struct Case {
        const char *name;
        std::function<void(StructureText &)> change;
    };
    const Case cases[] = {
        {"joint at the int16 corners", [](StructureText &s) { s.joints[98] = {32767, -32768}; }},
        {"joint far to the left", [](StructureText &s) { s.joints[30] = {-32768, 32767}; }},
        {"support far away", [](StructureText &s) { s.joints[49] = {32767, 32767, 0, 1, 0}; }},
        {"largest downward load", [](StructureText &s) { s.loads[70].fy = "-3.4e38"; }},
        {"largest loads both ways", [](StructureText &s) {
             // The three values lie in different columns, so no column adds up beyond a float as
             // the two horizontal forces in the refusal test do.
             s.loads[70].fy = "3.4e38";
             s.loads[71].fx = "-3.4e38";
             s.loads[72].moment = "3.4e38";
         }},
        {"tiny load", [](StructureText &s) {
             // In a float 1e-38 is below the smallest normal value, about 1.18e-38, so it is held
             // with reduced precision. Unloaded joints keep their "0".
             for (FileLoad &load : s.loads) load.fy = load.fy == "0" ? "0" : "-1e-38";
         }},
        {"the longest and shortest effective lengths", [](StructureText &s) {
             // Both values are the bounds named in the refusal messages and are still accepted.
             // Neighbouring members get opposite extremes, starting with the shortest for member
             // 1.
             for (size_t m = 0; m < s.members.size(); ++m) s.members[m].effectiveLength = m % 2 ? "10000" : "0.000001";
         }},
        {"enormous areas (the catalogue's are used)", [](StructureText &s) {
             for (FileMember &m : s.members) m.area = "-3.4e38";
         }},
        {"glued ends and the largest size", [](StructureText &s) {
             for (FileMember &m : s.members) m.fixity = 0;
             s.size = 157;
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        StructureText s = Strip(99, 200);
        c.change(s);
        const Outputs o = RunAll(dir, s.Text());
        // Read as it stands: the file is valid, only its values are extreme.
        EXPECT_EQ(o.json.status, 0) << o.json.err;
        // Which outcome it is stays open, since extreme values may well end in something other
        // than "analysed"; RunAll has already looked for NaN and infinity.
        const auto document = nlohmann::ordered_json::parse(o.json.out).at(0);
        EXPECT_TRUE(document.contains("outcome"));
        EXPECT_EQ(o.data.status, 0);
        EXPECT_EQ(o.dxf.status, 0);
    }
}
