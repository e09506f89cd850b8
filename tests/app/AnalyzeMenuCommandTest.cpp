// Menu command 122 runs the animated analysis with the menus' part in it.
#include <gtest/gtest.h>

#include <memory>

#include "app/App.h"
#include "app/Commands.h"
#include "platform/headless/RecordingPlatform.h"
#include "support/StructureBuilder.h"

TEST(AnalyzeMenuCommand, ClearsTheModeMarksAndOffersTheResultsOfAFailedRun) {
    RecordingPlatform platform;
    auto app = std::make_unique<App>(platform);
    Model &model = app->model;
    PutLoadedTriangle(model);
    RunCommand(*app, 290);   // a mode with its check mark
    ASSERT_TRUE(IsMenuItemChecked(app->menus, app->menus.attached, 290));
    SetMenuItemCaption(app->menus, 230, "");
    EnableMenuItem(app->menus, 230, false);

    RunCommand(*app, 122);   // Calculate Maximum is on: the run ends failed at the breaking load
    ASSERT_EQ(model.StructureFailed, 1);
    EXPECT_FALSE(IsMenuItemChecked(app->menus, app->menus.attached, 290));
    EXPECT_TRUE(IsMenuItemEnabled(app->menus, app->menus.attached, 230));
    EXPECT_EQ(app->menus.Attached().items[230].caption, "View Results");
    EXPECT_EQ(model.settings.EditMode, 122);
    EXPECT_EQ(model.settings.ResultsValid, 1);
    EXPECT_EQ(platform.cursors.back(), CursorKind::Normal);
}
