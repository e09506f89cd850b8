// The member table's numbers are the batch output's: the same analysis of each example gives
// the same member values in the window's table and in gantrywork-cli's JSON.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "CliRun.h"
#include "app/App.h"
#include "app/CommandIds.h"
#include "app/Commands.h"
#include "app/FileCommands.h"
#include "app/MemberTableWindow.h"
#include "model/UnitFactors.h"
#include "platform/headless/RecordingPlatform.h"

// Analyses three example files twice, through the command-line tool's JSON and through the
// program's own commands, and compares the member values row by row. The JSON is read as pounds
// and inches and converted when the opened model is not in English units. Table row r and array
// element r must be the same member.
TEST(MemberTableCli, TableValuesEqualTheJsonMembers) {
    for (const char *name : {"pratt-truss.gwd", "warren-truss.gwd", "si-bridge.gwd"}) {
        SCOPED_TRACE(name);
        ScratchDir dir;
        WriteFileBytes(dir / name, ReadFileBytes(SourcePath(std::string("examples/") + name)));
        const CliRun run = Cli(dir, {"analyze", "--format", "jsonl", name});
        ASSERT_EQ(run.status, 0) << run.err;
        const auto document = nlohmann::json::parse(run.out);

        RecordingPlatform platform;
        App app(platform);
        ASSERT_EQ(OpenStructureFileAt(app, (dir / name).string()), 0);
        app.model.settings.AnimationDelay = 0;
        RunCommand(app, CmdAnalyze);
        RunCommand(app, CmdViewMemberTable);
        const bool english = app.model.settings.EnglishUnits == 1;
        const double force = english ? 1.0 : NewtonsPerPound, moment = english ? 1.0 : NewtonCentimetresPerInchPound;
        const auto &members = document["members"];
        // The loop below indexes the table by the JSON's count, so unequal sizes must end the test
        // here.
        ASSERT_EQ(members.size(), app.memberTable.table.rows.size());
        for (size_t r = 0; r < members.size(); ++r) {
            SCOPED_TRACE(r + 1);
            const std::vector<double> &keys = app.memberTable.table.rows[r].keys;
            const auto value = [&](const char *key) { return members[r][key].get<double>(); };
            // The length is not narrowed to float like the forces below, so it gets a small
            // tolerance.
            EXPECT_NEAR(keys[2], value("length") * (english ? 1.0 : CentimetresPerInch), 1e-6);
            // The narrowing comes before the unit factor, as the table's key is a single-precision
            // result multiplied in double. Multiplying first would leave digits the table does not
            // have.
            EXPECT_DOUBLE_EQ(keys[3], static_cast<float>(value("axialForce")) * force);
            EXPECT_DOUBLE_EQ(keys[4], static_cast<float>(value("maxMoment")) * moment);
            EXPECT_DOUBLE_EQ(keys[5], static_cast<float>(value("Tu")) * force);
            EXPECT_DOUBLE_EQ(keys[6], static_cast<float>(value("Cu")) * force);
            EXPECT_DOUBLE_EQ(keys[7], static_cast<float>(value("Mu")) * moment);
            // A ratio has no unit, so no factor applies, and both sides are compared as floats.
            EXPECT_FLOAT_EQ(static_cast<float>(keys[8]), static_cast<float>(value("ratio")));
        }
    }
}
