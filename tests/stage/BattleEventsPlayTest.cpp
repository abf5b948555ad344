#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "stage/BattleEvents.h"
#include "stage/BattleStageControl.h"
#include "support/client/BattlePlayTest.h"

namespace {

using Game::BattleEvents;
using Game::BattleStageControl;

class BattleEventsTest : public gc_test::BattlePlayTest {
protected:
    ~BattleEventsTest() override { eng::Resources::ClearMemoryAssets(); }

    static BattleStageControl* SceneBattle() { return eng::Engine::Current().FindObjectOfType<BattleStageControl>(); }
};

// Two battles entered one after the other: a hold made before them follows each in turn, a hold made during the
// first holds it at once and follows the second, and the scene change's close of a battle empties the holds at once,
// before the battle's object is gone.
TEST_F(BattleEventsTest, AHoldFollowsEachBattleInTurnAndLetsGoAtTheSceneChange) {
    const auto early = BattleEvents::NewHold();
    EXPECT_EQ(early->Get(), nullptr);

    ASSERT_TRUE(EnterStage("2"));
    BattleStageControl* first = SceneBattle();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(early->Get(), first);
    const auto late = BattleEvents::NewHold();
    EXPECT_EQ(late->Get(), first) << "a hold made during a battle holds it from the start";
    const eng::Ref<BattleStageControl> firstRef(first);

    ASSERT_TRUE(EnterStage("2"));
    BattleStageControl* second = SceneBattle();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(firstRef.IsDestroyed());
    EXPECT_EQ(early->Get(), second);
    EXPECT_EQ(late->Get(), second);

    BattleStageControl::OnChangeScene();
    EXPECT_EQ(early->Get(), nullptr);
    EXPECT_EQ(late->Get(), nullptr);
    EXPECT_EQ(BattleEvents::NewHold()->Get(), nullptr) << "a hold made after the battle's end holds none";
}

} // namespace
