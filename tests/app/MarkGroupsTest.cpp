// The check-mark groups of the menu table: a choice clears its group's marks and no others.
#include <gtest/gtest.h>

#include <memory>

#include "app/App.h"
#include "app/Commands.h"
#include "platform/headless/RecordingPlatform.h"

TEST(MarkGroups, AChoiceLeavesOnlyItsOwnMarkInItsGroupOnEitherBar) {
    const std::vector<int16_t> speeds = {186, 187, 188, 189, 190, 191};
    const std::vector<int16_t> sections = {260, 261, 257, 296, 297, 298, 265, 266, 267, 262, 279, 136, 280};
    for (int16_t bar : {331, 332}) {   // English, then Spanish
        for (const auto &group : {speeds, sections}) {
            for (int16_t id : group) {
                SCOPED_TRACE(::testing::Message() << "bar " << bar << " choice " << id);
                RecordingPlatform platform;
                auto app = std::make_unique<App>(platform);
                RunCommand(*app, bar);
                for (int16_t other : group) CheckMenuItem(app->menus, other, true);
                CheckMenuItem(app->menus, 213, true);   // Show Grid belongs to no group
                RunCommand(*app, id);
                for (int16_t other : group)
                    EXPECT_EQ(IsMenuItemChecked(app->menus, app->menus.attached, other), other == id) << other;
                EXPECT_TRUE(IsMenuItemChecked(app->menus, app->menus.attached, 213));
            }
        }
    }
}
