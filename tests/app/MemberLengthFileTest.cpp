// The Member Properties dialog stores only effective lengths the data file writes and reads back.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/App.h"
#include "app/EditorDialogs.h"
#include "io/StructureFile.h"
#include "model/MemberGeometry.h"
#include "platform/headless/RecordingPlatform.h"

// Each typed length goes through the dialog's OK, then the model is written to text and read into
// a second Model. The value stored and the value read back must both match the case.
TEST(MemberLengthFile, EveryStoredLengthReadsBackFromTheSavedFile) {
    RecordingPlatform platform;
    auto app = std::make_unique<App>(platform);
    std::string reason;
    ASSERT_EQ(ReadStructureText(app->model,
                                "GANTRYWORK DATA FILE 1 2 1 1 117 1 67 370 0 1 1 2 187 370 0 1 0 "
                                "1 1 2 3 0.015625 3.000000 260 3 1 0 0 0 3 2 0 -1 0 4",
                                &reason),
              0)
        << reason;
    const struct {
        const char *typed;
        float stored;
    } cases[] = {
        {"0.0000001", ShortestEffectiveLength},   // would be written as 0.000000
        {"1e-30", ShortestEffectiveLength},
        {"0.000001", ShortestEffectiveLength},
        {"2.5", 2.5f},
        {"123456", EffectiveLengthCap},
        {"0", 3.0f},   // the drawn length
    };
    // The cases share one app, so each starts from the length the case before it left. "0" follows
    // the capped 123456, so its 3.0 has to be put back from the drawn length.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        OpenMemberPropertiesDialog(*app, 1);
        MemberPropertiesDialogOk(*app, c.typed);
        EXPECT_FLOAT_EQ(app->model.MemberTable[1].effectiveLength, c.stored);
        // A new Model for each case, so no length from an earlier read can pass for this one.
        auto read = std::make_unique<Model>();
        ASSERT_EQ(ReadStructureText(*read, StructureFileText(app->model, true), &reason), 0) << reason;
        EXPECT_NEAR(read->MemberTable[1].effectiveLength, c.stored, 1e-6);
    }
}
