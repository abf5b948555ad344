#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "combat/CharacterControl.h"
#include "combat/CharacterDamageControl.h"
#include "combat/CharacterSkillControl.h"
#include "combat/SkillStaticData.h"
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

using Json = nlohmann::ordered_json;

// The demo stage "2" on a level design of one wave with one slime two units in front of the player's spot.
class SkillMissilePlayTest : public gc_test::BattlePlayTest {
protected:
    ~SkillMissilePlayTest() override { eng::Resources::ClearMemoryAssets(); }

    static void UseOneSlimeDesign() {
        const Json point = {
            {"name", "Slime_A"},
            {"position", {0, 0, 2}},
            {"components", {{{"type", "MonsterBornControl"}, {"fields", {{"CharacterStaticID", 2001}}}}}}};
        const Json wave = {
            {"name", "Wave1"},
            {"components",
             {{{"type", "WaveControl"},
               {"fields", {{"WaveName", "Wave1"}, {"WaveEnable", true}, {"BeginWaitTime", 0}, {"EndWaitTime", 0}}}}}},
            {"children", Json::array({point})}};
        const Json design = {
            {"name", "LD_S1_1"},
            {"components",
             {{{"type", "LevelDesignControl"},
               {"fields", {{"PlayerBornPosition", {{"ref", "PlayerBornPosition"}}}, {"LimitTime", 300}}}}}},
            {"children", Json::array({{{"name", "PlayerBornPosition"}, {"position", {0, 0, 0}}}, wave})}};
        eng::Resources::AddDocument("LevelDesign/LD_S1_1", design.dump());
    }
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
    for (const auto& entry : log.Entries())
        EXPECT_NE(entry.level, eng::log::Level::Error) << entry.message;
}

} // namespace
