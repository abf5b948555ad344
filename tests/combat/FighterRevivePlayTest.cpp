#include <gtest/gtest.h>

#include <string>

#include "character/CharacterData.h"
#include "combat/CharacterControl.h"
#include "core/ui/CanvasControl.h"
#include "engine/assets/Resources.h"
#include "engine/ui/Button.h"
#include "progression/EndGameFailUIControl.h"
#include "progression/ReviveUIControl.h"
#include "stage/BattleStageControl.h"
#include "stage/StageMissionControl.h"
#include "support/client/BattlePlayTest.h"

namespace {

using Game::ReviveUIControl;
using gc_test::BattlePlayTest;

// The demo stage "2" allows two revives at 50 gems each; its main character dies with no partner left.
class RevivePlayTest : public BattlePlayTest {
protected:
    ~RevivePlayTest() override { eng::Resources::ClearMemoryAssets(); }

    // Enters the stage, spends `usedRevives` and kills the main character (and its partner, if any).
    bool KillMainCharacter(int usedRevives) {
        if (!EnterStage("2") || !TapPastStartPrompt()) return false;
        Stage()->StageMissionControl->Revive = usedRevives;
        if (Game::CharacterControl* partner = Stage()->HelperControl.Get()) partner->CharacterData->DirectSetHP(0);
        Game::CharacterControl* main = MainPlayer();
        main->CharacterData->DirectSetHP(0);
        main->StartDeadProcess();
        return true;
    }
    static ReviveUIControl* Panel() {
        return dynamic_cast<ReviveUIControl*>(Game::CanvasControl::Instance()->FindPanel(ReviveUIControl::Name));
    }
};

TEST_F(RevivePlayTest, WithRevivesLeftThePanelHoldsTheDeathAndRevivingBringsTheTeamBack) {
    ASSERT_TRUE(KillMainCharacter(1));
    Tick(80);
    EXPECT_FALSE(ReviveUIControl::IsShow()) << "the panel waits for DeadTime";
    ASSERT_TRUE(TickUntil([] { return ReviveUIControl::IsShow(); }, 60));
    EXPECT_FALSE(Stage()->IsEndGame) << "a held death is not the player's failure";
    EXPECT_EQ(Panel()->CanReviveCount->text, "Revives left: 1");

    ASSERT_TRUE(Panel()->ReviveButton->Press());
    Game::CharacterControl* main = MainPlayer();
    ASSERT_TRUE(TickUntil([main] { return !main->IsDead(); }, 60));
    Tick(30);
    EXPECT_FALSE(ReviveUIControl::IsShow());
    EXPECT_EQ(Stage()->StageMissionControl->Revive, 2);
    EXPECT_EQ(main->CharacterData->HP, main->CharacterData->MaxHP());
    EXPECT_FALSE(Stage()->IsEndGame);
}

TEST_F(RevivePlayTest, DecliningTheReviveGivesTheDeathBackToTheStage) {
    ASSERT_TRUE(KillMainCharacter(0));
    ASSERT_TRUE(TickUntil([] { return ReviveUIControl::IsShow(); }, 150));
    ASSERT_TRUE(Panel()->CloseButton->Press());
    EXPECT_FALSE(ReviveUIControl::IsShow());
    EXPECT_TRUE(Stage()->IsEndGame);
    EXPECT_TRUE(TickUntil([] { return Game::EndGameFailUIControl::IsShow(); }, 60));
    EXPECT_EQ(Stage()->StageMissionControl->Revive, 0);
}

TEST_F(RevivePlayTest, WithNoReviveLeftTheStageFailsAfterDeadTimeWithoutThePanel) {
    ASSERT_TRUE(KillMainCharacter(2));
    Tick(80);
    EXPECT_FALSE(Stage()->IsEndGame) << "nothing is decided before DeadTime";
    ASSERT_TRUE(TickUntil([] { return Stage()->IsEndGame; }, 60));
    EXPECT_FALSE(ReviveUIControl::IsShow());
}

} // namespace
