/*
 * Opens a treasure box panel from a drop id and a title alone, with no store row behind it, and
 * checks that it shows them and offers neither button.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "shops/ui/TreasureBoxPanel.h"
#include "support/client/ScreenTest.h"

namespace {

class TreasureBoxPanelTest : public gc_test::ScreenTest {};

TEST_F(TreasureBoxPanelTest, ABoxOpensFromItsOwnTemplateWithItsTitleAndNoPurchaseButtons) {
    Game::TreasureBoxPanel::ShowBox("BOXDROP", "Chest");
    Game::TreasureBoxPanel* panel = OpenedPanel<Game::TreasureBoxPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->DropID(), "BOXDROP");
    ASSERT_NE(panel->TreasureBoxName, nullptr);
    EXPECT_EQ(panel->TreasureBoxName->text, "Chest");
    // Both buttons must exist first, so the checks below read real objects.
    ASSERT_TRUE(panel->GetButton && panel->FreeButton);
    EXPECT_FALSE(panel->GetButton->activeSelf());
    EXPECT_FALSE(panel->FreeButton->activeSelf());
}

} // namespace
