// The battle a player sees, from the demo content, in bench_battle_frame next to the injected-hit cases:
// - BM_BattleStage/N: a level design of two camps (N fighters in all, half a camp each) of demo fighters from
//   their templates with their AI machines, fought with auto-play in a demo stage: skills cast by the machines,
//   missiles flying through the physics world into bodies and trigger areas, damage, statuses, deaths and
//   revivals (both waves revive without end), the HUD's bars and numbers and the camera. Each iteration is one
//   1/30 s tick once every fighter has spawned; reports `per_fighter`.
// - BM_StageThroughput/<scene>: a whole demo stage fought by the auto-play machine from a fixed seed, stepped as
//   fast as the process runs (no wall-clock cap); reports `game_s_per_s`, game seconds per wall second.
// Both enter the stage through the scene loader as the play tests do (the play tests' client fixture); the
// loading and the start prompt are not measured.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/MathHelper.h"
#include "core/MiscSetting.h"
#include "engine/assets/Resources.h"
#include "engine/base/Random.h"
#include "presentation/BattleHUDControl.h"
#include "progression/ui/EndGameStarUIControl.h"
#include "stage/BattleStageControl.h"
#include "stage/ShowPanel.h"
#include "support/client/BattlePlayTest.h"
#include "support/client/FakeConfirm.h"

namespace {

// The play tests' client, entered into a stage: its set-up outside a test runner.
class StageRun final : public gc_test::BattlePlayTest {
public:
    static constexpr std::uint64_t kSeed = 90210;
    static constexpr float kTickSeconds = kTick;

    ~StageRun() override { eng::Resources::ClearMemoryAssets(); }

    // Enters the demo stage of the scene and starts its auto-fight.
    bool Enter(const std::string& scene) {
        gc_test::Answer(Game::ShowPanel::PanelName, "next");
        Game::MiscSetting::Instance().AutoPlayAI = "AI/AutoPlay";
        if (!EnterStage(scene) || !TapPastStartPrompt()) return false;
        Game::MathHelper::Generator().Seed(kSeed);
        Stage()->DirectStartAutoFight();
        Game::BattleHUDControl::AutoPlay(true);
        return true;
    }
    void Advance() { Tick(1); }
    bool AdvanceUntil(const std::function<bool()>& condition, int maxTicks) { return TickUntil(condition, maxTicks); }
    static std::size_t FighterCount() { return Stage() ? Stage()->CharacterMap.Items().size() : 0; }

private:
    void TestBody() override {}
};

// The design of the stage that scene 13 plays ("LevelDesign/LD_AI_1"), made two camps of `fighters` demo slimes
// facing each other in rows of ten, each camp a wave that revives its fallen without end.
void UseTwoCampDesign(int fighters) {
    using Json = nlohmann::ordered_json;
    auto camp = [fighters](const char* name, const char* side, float x, float step, float turn) {
        Json points = Json::array();
        for (int i = 0; i < fighters / 2; ++i) {
            const float px = x + step * static_cast<float>(i / 10);
            const float pz = -3.0f + 1.5f * static_cast<float>(i % 10);
            points.push_back(
                {{"name", std::string(name) + std::to_string(i)},
                 {"position", {px, 0, pz}},
                 {"rotation", {0, turn, 0}},
                 {"components",
                  {{{"type", "MonsterBornControl"},
                    {"fields",
                     {{"CharacterStaticID", 2001}, {"FSMAISetting", "AI/MeleeGrunt"}, {"ShowBloodUI", true}}}}}}});
        }
        return Json{{"name", name},
                    {"components",
                     {{{"type", "WaveControl"},
                       {"fields",
                        {{"WaveName", name},
                         {"WaveEnable", true},
                         {"Camp", side},
                         {"BeginWaitTime", 0},
                         {"EndWaitTime", 1},
                         {"InSituBorn", true},
                         {"IsUnlimitedRevive", true},
                         {"ReviveWaitTime", 2}}}}}},
                    {"children", points}};
    };
    const Json design = {{"name", "LD_AI_1"},
                         {"components",
                          {{{"type", "LevelDesignControl"},
                            {"fields", {{"PlayerBornPosition", {{"ref", "PlayerBornPosition"}}}, {"LimitTime", 0}}}}}},
                         {"children", Json::array({{{"name", "PlayerBornPosition"}, {"position", {12, 0, 4}}},
                                                   camp("Allies", "PLAYER_CAMP", 10.0f, -1.5f, 90.0f),
                                                   camp("Foes", "ENEMY_CAMP", 14.0f, 1.5f, 270.0f)})}};
    eng::Resources::AddDocument("LevelDesign/LD_AI_1", design.dump());
}

// One tick of the measured frames, for counting instructions under callgrind:
// --collect-atstart=no --toggle-collect='*MeasuredTick*' (docs/battle-frame.md).
[[gnu::noinline]] void MeasuredTick(StageRun& run) {
    run.Advance();
}

void BM_BattleStage(benchmark::State& state) {
    spdlog::set_level(spdlog::level::err);
    const int fighters = static_cast<int>(state.range(0));
    auto run = std::make_unique<StageRun>();
    UseTwoCampDesign(fighters);
    if (!run->Enter("13")) {
        state.SkipWithError("the stage did not start");
        return;
    }
    const auto all = static_cast<std::size_t>(fighters);
    if (!run->AdvanceUntil([all] { return StageRun::FighterCount() >= all; }, 1200)) {
        state.SkipWithError(("only " + std::to_string(StageRun::FighterCount()) + " fighters spawned").c_str());
        return;
    }
    for (int i = 0; i < 30; ++i)
        run->Advance(); // the fight is on: missiles, statuses and pools reach their sizes
    std::size_t seen = 0;
    for (auto _ : state) {
        MeasuredTick(*run);
        seen += StageRun::FighterCount();
    }
    state.counters["fighters"] = benchmark::Counter(static_cast<double>(seen), benchmark::Counter::kAvgIterations);
    state.counters["per_fighter"] =
        benchmark::Counter(static_cast<double>(seen), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BattleStage)
    ->Arg(25)
    ->Arg(50)
    ->Arg(100)
    ->Arg(200)
    ->Arg(400)
    ->Iterations(60)
    ->Unit(benchmark::kMicrosecond);

void BM_StageThroughput(benchmark::State& state, const std::string& scene) {
    spdlog::set_level(spdlog::level::err);
    constexpr int kMaxTicks = 120 * 30; // 120 s of game time at most
    double gameSeconds = 0;
    int ticks = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto run = std::make_unique<StageRun>();
        if (!run->Enter(scene)) {
            state.SkipWithError("the stage did not start");
            break;
        }
        state.ResumeTiming();
        int fought = 0;
        for (; fought < kMaxTicks && !Game::EndGameStarUIControl::IsShow(); ++fought)
            run->Advance();
        state.PauseTiming();
        ticks += fought;
        gameSeconds += fought * static_cast<double>(StageRun::kTickSeconds);
        run.reset();
        state.ResumeTiming();
    }
    state.counters["ticks"] = benchmark::Counter(ticks, benchmark::Counter::kAvgIterations);
    state.counters["game_s_per_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
}
BENCHMARK_CAPTURE(BM_StageThroughput, Scene2, std::string("2"))
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StageThroughput, Scene7, std::string("7"))
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StageThroughput, Scene13, std::string("13"))
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
