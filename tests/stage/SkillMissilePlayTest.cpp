#include <gtest/gtest.h>

#include <string>

#include "character/data/CharacterData.h"
#include "combat/CharacterControl.h"
#include "combat/CharacterDamageControl.h"
#include "combat/CharacterSkillControl.h"
#include "combat/DamageInfo.h"
#include "combat/data/SkillStaticData.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "presentation/BattleHUDControl.h"
#include "presentation/WarriorsStyleControl.h"
#include "stage/BattleStageControl.h"
#include "stage/WaveControl.h"
#include "support/client/BattlePlayTest.h"

namespace {

// The demo stage "2" on a level design of one wave with one slime two units in front of the player's spot.
class SkillMissilePlayTest : public gc_test::BattlePlayTest {
protected:
    ~SkillMissilePlayTest() override { eng::Resources::ClearMemoryAssets(); }

    static void UseOneSlimeDesign() { UseOneMonsterDesign({0, 0, 2}, 2001); }
};

TEST_F(SkillMissilePlayTest, AnAPressFiresTheAttacksMissileWhichHitsTheSlimeInFront) {
    UseOneSlimeDesign();
    ASSERT_TRUE(EnterStage("2"));
    ASSERT_TRUE(TapPastStartPrompt());
    Game::CharacterControl* main = MainPlayer();
    ASSERT_NE(main, nullptr);
    Game::CharacterControl* slime = nullptr;
    ASSERT_TRUE(TickUntil([&] {
        for (Game::CharacterControl* fighter : Stage()->CharacterMap.Items())
            if (fighter != main && fighter->gameObject().activeInHierarchy()) slime = fighter;
        return slime != nullptr;
    }));
    Tick(30);
    ASSERT_TRUE(slime->CharacterDamageControl);
    main->Rotation(eng::Quaternion::LookRotation(slime->transform().position() - main->transform().position()), true);

    auto* style = Stage()->BattleHUDControl->gameObject().GetComponentInChildren<Game::WarriorsStyleControl>();
    ASSERT_TRUE(style && style->AButton);
    EXPECT_TRUE(style->AButton->Press());
    Game::CharacterSkillControl& runner = *main->CharacterSkillControl;
    ASSERT_TRUE(runner.NowSkillStaticData);
    const std::string attack = runner.NowSkillStaticData->ID;

    ASSERT_TRUE(TickUntil([&] { return !slime->CharacterDamageControl->MissileHits.empty(); }, 60))
        << "the attack's clip event fires trigger 0, whose missile reaches the slime";
    const auto& hit = slime->CharacterDamageControl->MissileHits.front();
    EXPECT_EQ(hit.SkillID, attack);
    EXPECT_EQ(hit.TriggerIndex, 0);
    EXPECT_TRUE(main->CharacterDamageControl->MissileHits.empty()) << "a missile never hits its source";
    ASSERT_TRUE(hit.Outcome);
    EXPECT_GT(hit.Outcome->Damage, 0) << "the damage formula gives the attack's damage";
    EXPECT_FALSE(hit.Outcome->IsMiss);
    std::int64_t taken = 0;
    for (const auto& each : slime->CharacterDamageControl->MissileHits)
        if (each.Outcome) taken += each.Outcome->Damage;
    EXPECT_EQ(slime->CharacterData->MaxHP() - slime->CharacterData->NowHP(), taken);
    for (const auto& entry : log.Entries())
        EXPECT_NE(entry.level, eng::log::Level::Error) << entry.message;
}

} // namespace
