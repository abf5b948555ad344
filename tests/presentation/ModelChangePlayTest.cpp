/*
 * Plays a demo stage to check that a status can change the main player's model, skills and display
 * and that all of it comes back when the status ends. The test asks for the main player again
 * after each change, but keeps one pointer to the character data, which has to stay the same
 * object throughout.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "character/data/CharacterData.h"
#include "combat/CharacterControl.h"
#include "combat/CharacterStatusControl.h"
#include "combat/data/SkillData.h"
#include "combat/data/StatusStaticData.h"
#include "engine/core/GameObject.h"
#include "presentation/BattleHUDControl.h"
#include "presentation/HPBarControl.h"
#include "stage/BattleStageControl.h"
#include "support/client/BattlePlayTest.h"

namespace {

using ModelChangePlayTest = gc_test::BattlePlayTest;

// Gives an empty string when the fighter, its status control or the row is missing, so a wait on
// it simply goes on while the model is being changed.
std::string ModelChangeWornRow(Game::CharacterControl* fighter) {
    const auto& row = fighter && fighter->CharacterStatusControl
                          ? fighter->CharacterStatusControl->ChangeCharacterStaticData
                          : nullptr;
    return row ? row->ID : std::string();
}

// The demo giant form's status on the main player of the demo stage: the giant model takes over for the status's
// 8 s with its five skills and the display in monster-king mode, then the player's own model comes back.
TEST_F(ModelChangePlayTest, TheGiantFormLastsAsLongAsItsStatus) {
    ASSERT_TRUE(EnterStage("2"));
    ASSERT_TRUE(TapPastStartPrompt());
    Game::CharacterControl* own = MainPlayer();
    ASSERT_NE(own, nullptr);
    const auto data = own->CharacterData;
    const std::string ownRow = data->StaticID;
    // A copy, because the form replaces the list in the shared data and the end of the test
    // compares against the old one.
    const std::vector<std::string> ownHotKeys = data->SkillHotKeyList();
    // As for a role built from the account: its hot keys are its learned skills.
    for (const std::string& id : ownHotKeys) {
        auto learned = std::make_shared<Game::SkillData>();
        learned->Genre = id;
        data->EditUsedSkills([&](auto& list) { list.push_back(learned); });
    }
    const std::string name = own->gameObject().name();
    const auto form = Game::StatusStaticData::GetStaticData("ST_GIANT_FORM");
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(own->CharacterStatusControl->AddStatusNoNetSync(form, own, nullptr));

    ASSERT_TRUE(TickUntil([&] { return ModelChangeWornRow(MainPlayer()) == "2005"; }, 60));
    Game::CharacterControl* giant = MainPlayer();
    Game::BattleHUDControl* hud = Stage()->BattleHUDControl.Get();
    EXPECT_EQ(giant->gameObject().name(), name);
    // This child is found under the giant and not under the player's own model, as the check after
    // the change back shows, so it tells the two apart.
    EXPECT_NE(giant->gameObject().FindDescendant("sit"), nullptr) << "the giant's model";
    EXPECT_EQ(giant->CharacterData, data);
    EXPECT_TRUE(hud->IsMonsterKingMode());
    EXPECT_EQ(data->NormalSkillList(), (std::vector<std::string>{"M_ATK1", "SK1001_A", "SK1002_A"}));
    EXPECT_EQ(data->SkillHotKeyList(), (std::vector<std::string>{"M_SK1", "SK1001_B"}));
    // The display may have no health bar; if there is one, it must follow the present fighter.
    if (Game::HPBarControl* bar = hud->PlayerHPBar.Get()) {
        EXPECT_EQ(bar->CharacterControl(), giant);
    }

    // Nothing is removed by hand: the test waits for the status to run out, which restores the
    // player's own row.
    ASSERT_TRUE(TickUntil([&] { return ModelChangeWornRow(MainPlayer()) == ownRow; }, 400));
    Game::CharacterControl* back = MainPlayer();
    EXPECT_EQ(back->gameObject().name(), name);
    EXPECT_EQ(back->gameObject().FindDescendant("sit"), nullptr);
    EXPECT_FALSE(hud->IsMonsterKingMode());
    EXPECT_EQ(data->SkillHotKeyList(), ownHotKeys) << "the role's own skills again";
    EXPECT_FALSE(log.HasError());
}

} // namespace
