#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "character/data/CharacterData.h"
#include "combat/CharacterControl.h"
#include "combat/data/StatusData.h"
#include "core/MathHelper.h"
#include "core/MiscSetting.h"
#include "engine/assets/Resources.h"
#include "engine/base/Random.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "presentation/BattleHUDControl.h"
#include "progression/ui/EndGameStarUIControl.h"
#include "stage/BattleStageControl.h"
#include "stage/ShowPanel.h"
#include "support/client/BattlePlayTest.h"
#include "support/client/FakeConfirm.h"

namespace {

// A demo stage fought by the auto-play machine from fixed clocks and a fixed seed, and the trace it must leave:
// a hash over every frame's fighters (registered name, position to the millimetre, hit points, statuses with
// their stacks). The hashes were taken from the battle as it plays now; work on the battle's speed must leave
// them alike. A deliberate change to what a fight does changes them: take the new ones from the failure message.
struct BattleTraceCase {
    const char* scene;
    std::uint64_t hash;
};

class BattleTracePlayTest : public gc_test::BattlePlayTest, public ::testing::WithParamInterface<BattleTraceCase> {
protected:
    static constexpr std::uint64_t kSeed = 90210;
    static constexpr std::int64_t kAlignedFrame = 4000;
    // 60 s of game time at most.
    static constexpr int kMaxTicks = 60 * 30;

    ~BattleTracePlayTest() override { eng::Resources::ClearMemoryAssets(); }

    static void Mix(std::uint64_t& hash, const std::string& text) {
        for (unsigned char c : text) {
            hash ^= c;
            hash *= 1099511628211ull;
        }
    }
    static long long Millimetres(float metres) { return std::llround(static_cast<double>(metres) * 1000.0); }

    static std::string FrameLine() {
        std::string line;
        for (Game::CharacterControl* fighter : Stage()->CharacterMap.Items()) {
            const eng::Vector3 p = fighter->transform().position();
            line += fighter->gameObject().name() + " " + std::to_string(Millimetres(p.x)) + " " +
                    std::to_string(Millimetres(p.y)) + " " + std::to_string(Millimetres(p.z)) + " " +
                    std::to_string(fighter->CharacterData ? fighter->CharacterData->NowHP() : -1);
            if (fighter->CharacterData)
                for (const auto& [stack, status] : fighter->CharacterData->StatusMap)
                    if (status)
                        line += " " + stack + ":" + status->StatusStaticID + "x" + std::to_string(status->StackCount);
            line += ";";
        }
        return line;
    }
};

TEST_P(BattleTracePlayTest, TheSeededAutoFightLeavesTheSameTraceFrameByFrame) {
    const BattleTraceCase& c = GetParam();
    gc_test::Answer(Game::ShowPanel::PanelName, "next");
    Game::MiscSetting::Instance().AutoPlayAI = "AI/AutoPlay";
    ASSERT_LT(eng::Time::frameCount(), kAlignedFrame);
    while (eng::Time::frameCount() < kAlignedFrame)
        Step(1, 1.0f / 60.0f);
    ASSERT_TRUE(EnterStage(c.scene));
    ASSERT_TRUE(TapPastStartPrompt());
    Game::MathHelper::Generator().Seed(kSeed);
    Stage()->DirectStartAutoFight();
    Game::BattleHUDControl::AutoPlay(true);

    const eng::PhysicsWorld& physics = eng::Engine::Current().System<eng::PhysicsWorld>();
    const std::uint64_t untoldBefore = physics.UntoldMoves();
    std::uint64_t hash = 14695981039346656037ull;
    int ticks = 0;
    std::size_t mostFighters = 0;
    for (; ticks < kMaxTicks && !Game::EndGameStarUIControl::IsShow(); ++ticks) {
        Tick(1);
        mostFighters = std::max(mostFighters, Stage()->CharacterMap.Items().size());
        Mix(hash, FrameLine());
    }
    Mix(hash, "ticks " + std::to_string(ticks));
    EXPECT_GT(mostFighters, 2u) << "the stage fought with its waves";
    // Queries between steps see only the moves the transforms told the physics world of.
    EXPECT_EQ(physics.UntoldMoves(), untoldBefore) << "a collider of the battle was moved by one coordinate";
    EXPECT_EQ(hash, c.hash) << "scene " << c.scene << " after " << ticks << " ticks, last frame: " << FrameLine();
}

INSTANTIATE_TEST_SUITE_P(DemoStages, BattleTracePlayTest,
                         ::testing::Values(BattleTraceCase{"2", 15632188659474473334ull},
                                           BattleTraceCase{"7", 15762308439422129422ull},
                                           BattleTraceCase{"13", 3091677270747489344ull}),
                         [](const ::testing::TestParamInfo<BattleTraceCase>& param) {
                             return std::string("Scene") + param.param.scene;
                         });

} // namespace
