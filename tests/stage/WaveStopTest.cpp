/*
 * Checks how waves end: stopped from outside, cleared as a fail wave, or passed along a chain of
 * next waves. Each test runs a table of cases on one stage, so waves, log and policy from earlier
 * cases are still there when the next one starts. Cases therefore use their own object names and
 * clear the shared records they compare in full. Results are read from wave flags, recorded policy
 * events and captured log entries.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "character/data/CharacterData.h"
#include "combat/CharacterControl.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "stage/StageFixture.h"
#include "stage/WaveControl.h"

namespace {

using Game::WaveControl;

// Waves of a level design built in code, on a battle stage whose start sequence does not run.
class WaveStopTest : public stage_test::StageTest {
protected:
    WaveStopTest() {
        design = AddLevelDesign();
        policy = std::make_shared<stage_test::RecordingPolicy>();
        design->LevelDesignPolicy = policy;
    }
    WaveControl* AddWave(const std::string& name) {
        auto* wave = eng::GameObject::Create(name, &design->gameObject())->AddComponent<WaveControl>();
        wave->LevelDesign.Reset(design);
        wave->BeginWaitTime = 0;
        wave->EndWaitTime = 0;
        return wave;
    }
    // A fighter of the wave with full HP.
    Game::CharacterControl* Monster(WaveControl& wave) {
        Game::CharacterControl* fighter = Fighter("Monster");
        fighter->gameObject().SetParent(&wave.gameObject());
        fighter->CharacterData = std::make_shared<Game::CharacterData>();
        fighter->CharacterData->DirectSetDynamicMaxHP(100);
        fighter->CharacterData->DirectSetHP(100);
        wave.MonsterList.emplace_back(fighter);
        return fighter;
    }

    Game::LevelDesignControl* design = nullptr;
    std::shared_ptr<stage_test::RecordingPolicy> policy;
    eng::log::Capture log;
};

TEST_F(WaveStopTest, StopFinishesTheWaveAndAppliesItsEndListsButSparesTheMonstersOfAWaveThatIsNotRunning) {
    struct Case {
        const char* name;
        bool running;
        bool monsterSurvives;
    };
    for (const Case c : {Case{"running", true, false}, Case{"idle", false, true}}) {
        SCOPED_TRACE(c.name);
        WaveControl* wave = AddWave(std::string("Wave_") + c.name);
        Game::CharacterControl* monster = Monster(*wave);
        // The end list refers to objects by name, so each case needs its own gate name; with a
        // shared name the lookup could find the gate that the previous case has already hidden.
        eng::GameObject* gate = eng::GameObject::Create(std::string("Gate_") + c.name);
        wave->HideObjectList_OnEnd = {gate->name(), "NoSuchObject"};
        // The flag is set directly instead of through StartWave, which puts the wave in the wanted
        // state without stepping a frame; StopWave's effects are then checked right after the
        // call.
        wave->WaveEnable = c.running;

        wave->StopWave();
        EXPECT_TRUE(wave->WaveFinish);
        EXPECT_FALSE(wave->WaveEnable);
        EXPECT_EQ(!monster->IsDead(), c.monsterSurvives);
        EXPECT_FALSE(gate->activeSelf()) << "the end lists apply either way";
        EXPECT_TRUE(log.HasError("NoSuchObject")) << "a missing name is logged and skipped";
    }
}

TEST_F(WaveStopTest, AFailWaveThatClearsReportsTheFailureOnlyWhileTheBattleRuns) {
    struct Case {
        const char* name;
        bool ended;
        std::vector<std::string> events;
    };
    const Case cases[] = {{"running", false, {"WaveFail"}}, {"after the end", true, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        policy->events.clear();
        stage->IsGameStart = true;
        stage->IsEndGame = c.ended;
        WaveControl* wave = AddWave(std::string("Fail_") + c.name);
        wave->IsFailWave = true;
        wave->StartWave();
        ASSERT_TRUE(StepUntil([&] { return wave->WaveFinish; }, 60));
        // The extra frames leave room for a late or repeated event; the comparison of the whole
        // list then fails on a second WaveFail as well as on a missing one.
        Step(10);
        EXPECT_EQ(policy->events, c.events);
    }
}

TEST_F(WaveStopTest, AChainOfWavesThatSpawnNothingEndsWithOneErrorWhereItWouldLoop) {
    struct Case {
        const char* name;
        std::vector<int> next; // the next wave of each wave, by index (-1: none)
        std::vector<std::size_t> starts;
        std::size_t errors;
    };
    const Case cases[] = {
        {"itself", {0}, {1}, 1},
        {"a loop of two", {1, 0}, {1, 1}, 1},
        {"a line", {1, -1}, {1, 1}, 0},
    };
    stage->IsGameStart = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<WaveControl*> waves;
        // All waves of a case are created before any is linked, because an index may point
        // forward: in {1, 0} wave 0 leads to wave 1, which is created after it, and wave 1 leads
        // back to wave 0.
        for (std::size_t i = 0; i < c.next.size(); ++i)
            waves.push_back(AddWave("Empty_" + std::to_string(waves.size()) + "_" + c.name));
        for (std::size_t i = 0; i < c.next.size(); ++i)
            if (c.next[i] >= 0) waves[i]->NextWaveList.emplace_back(waves[static_cast<std::size_t>(c.next[i])]);
        log.Clear();
        waves[0]->StartWave();
        // A fixed number of frames is stepped, since the point is that nothing more happens. For
        // {1, 0} the expected result is one start of each wave and one error in place of wave 0's
        // second start.
        Step(600);
        for (std::size_t i = 0; i < waves.size(); ++i) {
            // Starts are counted by exact comparison with this log line, so a change to the wave's
            // message text must be made here too.
            const std::string line = "StartWave[" + waves[i]->gameObject().name() + "]";
            std::size_t starts = 0;
            for (const auto& entry : log.Entries())
                if (entry.message == line) ++starts;
            EXPECT_EQ(starts, c.starts[i]) << line;
        }
        EXPECT_EQ(log.Count(eng::log::Level::Error), c.errors);
        if (c.errors > 0) {
            EXPECT_TRUE(log.HasError("wave chain ends here"));
        }
    }
}

} // namespace
