#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "challenges/AIFightData.h"
#include "challenges/AIPVPControl.h"
#include "challenges/AIPVPHUD.h"
#include "challenges/AIPVPResultPanel.h"
#include "combat/CharacterControl.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "stage/BattleStageControl.h"
#include "support/client/StoredFightPlayTest.h"

namespace {

using Game::AIPVPControl;
using gc_test::StoredFightPlayTest;
using Round = StoredFightPlayTest::Round;

class AIPVPReplayTest : public StoredFightPlayTest {
protected:
    ~AIPVPReplayTest() override { eng::Resources::ClearMemoryAssets(); }

    std::vector<long long> DamageTo(const std::string& character) const {
        std::vector<long long> out;
        for (const auto& hit : Hits())
            if (hit.target == character) out.push_back(hit.damage);
        return out;
    }
};

TEST_F(AIPVPReplayTest, ThreeAgainstFourPlaysThreeRoundsAndTheExtraFighterWaits) {
    GivePlayerRoles({"1001", "1002", "1003"});
    const auto fight =
        Fight({"1001", "1002", "1003", "1004"}, {Round{true, false, {{120, false}, {80, true}}, {{30, false}}},
                                                 Round{false, true, {{40, false}}, {{90, false}, {60, false}}},
                                                 Round{true, false, {{70, false}}, {{20, false}}}});
    ASSERT_TRUE(Replay(fight));
    AIPVPControl* replay = ReplayControl();
    ASSERT_NE(replay, nullptr);
    EXPECT_EQ(replay->RoundsPlayed, 3);
    ASSERT_EQ(replay->Players.size(), 3u);
    ASSERT_EQ(replay->Enemys.size(), 4u);
    // The fourth opponent never left its place in the waiting row.
    Game::CharacterControl* extra = replay->Enemys[3].Get();
    ASSERT_NE(extra, nullptr);
    const eng::Vector3 wait = replay->EnemyWaitPosition()->transform().position();
    const eng::Vector3 expected = wait + (replay->EnemyWaitPosition()->transform().rotation() * eng::Vector3::right) *
                                             (AIPVPControl::RowSpacing * 3);
    EXPECT_LT((extra->transform().position() - expected).Magnitude(), 0.01f);
    EXPECT_EQ(CharacterOf(extra), "1004");
    EXPECT_TRUE(TickUntil([] { return ShownPanel<Game::AIPVPResultPanel>() != nullptr; }, 60));
}

} // namespace
