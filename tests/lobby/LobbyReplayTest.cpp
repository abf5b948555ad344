#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "LobbyBarFixture.h"
#include "core/ui/LobbyPanelOpener.h"
#include "core/ui/Panel.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/base/Log.h"
#include "engine/core/Clock.h"
#include "engine/reflect/Reflect.h"
#include "guilds/ui/GuildPanel.h"
#include "quests/data/TeachingStaticData.h"
#include "quests/ui/QuestPanel.h"
#include "support/client/ClientTest.h"

namespace lobby_replay_test {

// A panel whose template does not exist: the registry gives none.
class MissingPanel final : public Game::Panel<MissingPanel> {
public:
    static constexpr const char* Name = "UI/Test/MissingPanel";
};
ENG_RECORD(MissingPanel)
ENG_REGISTER_COMPONENT(MissingPanel)

} // namespace lobby_replay_test

namespace {

using Game::LobbyPanelOpener;
using Game::LobbyToolBar;
using lobby_test::LobbyBarTest;

// Reopen actions that note when they start and finish only when the test says so.
struct Recorder {
    std::vector<std::string> started;
    std::vector<std::function<void()>> finishes;
    LobbyToolBar::ReopenAction Action(const std::string& name) {
        return [this, name](std::function<void()> finish) {
            started.push_back(name);
            finishes.push_back(std::move(finish));
        };
    }
};

TEST_F(LobbyBarTest, TheReplayStartsEachActionOnlyAfterThePreviousOneFinished) {
    ASSERT_TRUE(Ready());
    Recorder recorder;
    auto& actions = LobbyToolBar::SaveLoadActions();
    actions = {recorder.Action("A"), recorder.Action("B")};
    int calledBack = 0;
    LobbyToolBar::LoadPrePanel([&] { ++calledBack; });
    EXPECT_TRUE(actions.empty()) << "the list is emptied before the replay";
    Step(5);
    EXPECT_EQ(recorder.started, (std::vector<std::string>{"A"}));
    recorder.finishes[0]();
    Step(2);
    EXPECT_EQ(recorder.started, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(calledBack, 0);
    recorder.finishes[1]();
    Step(2);
    EXPECT_EQ(calledBack, 1);
}

TEST_F(LobbyBarTest, WithNothingSavedTheReplayCallsBackAtOnce) {
    ASSERT_TRUE(Ready());
    int calledBack = 0;
    LobbyToolBar::LoadPrePanel([&] { ++calledBack; });
    EXPECT_EQ(calledBack, 1);
}

// Mended: the replay used to wait for an action without a limit, so one opener that never answered kept the lobby
// start waiting for ever.
TEST_F(LobbyBarTest, AnActionSilentForTenRealSecondsIsSkippedAndItsLateFinishIgnored) {
    ASSERT_TRUE(Ready());
    Recorder recorder;
    LobbyToolBar::SaveLoadActions() = {recorder.Action("Silent"), recorder.Action("Next")};
    int calledBack = 0;
    eng::log::Capture log;
    LobbyToolBar::LoadPrePanel([&] { ++calledBack; });
    eng::ManualClock* clock = engine->manualClock();
    ASSERT_NE(clock, nullptr);
    clock->Advance(9.5);
    Step();
    EXPECT_EQ(recorder.started.size(), 1u) << "still waiting before the limit";
    clock->Advance(0.6);
    Step(2);
    ASSERT_EQ(recorder.started, (std::vector<std::string>{"Silent", "Next"}));
    EXPECT_TRUE(log.HasError("did not finish"));
    recorder.finishes[1]();
    Step(2);
    EXPECT_EQ(calledBack, 1);
    recorder.finishes[0]();
    Step(2);
    EXPECT_EQ(calledBack, 1);
    EXPECT_EQ(recorder.started.size(), 2u);
    EXPECT_TRUE(log.Contains(eng::log::Level::Warning, "after it was skipped"));
}

// Panels opened through their own openers record their reopening; the replay opens them again in that order and
// the list is rebuilt as they record themselves again.
TEST_F(LobbyBarTest, PanelsRecordedAThenBAreReopenedInOrderAndTheListIsRebuilt) {
    ASSERT_TRUE(Ready());
    MakeLobby();
    Game::GuildPanel::ShowGuildPanel(nullptr);
    ASSERT_TRUE(StepUntil([] { return LobbyToolBar::SaveLoadActions().size() == 1; }));
    Game::QuestPanel::ShowPanel(nullptr);
    ASSERT_TRUE(StepUntil([] { return LobbyToolBar::SaveLoadActions().size() == 2; }));
    EXPECT_EQ(bar->HistoryPanels().size(), 2u);
    // The lobby scene ends with a battle: the panels and the history are gone, the list stays.
    engine->Destroy(&bar->gameObject());
    for (auto* panel : {static_cast<eng::Component*>(engine->FindObjectOfType<Game::GuildPanel>(true)),
                        static_cast<eng::Component*>(engine->FindObjectOfType<Game::QuestPanel>(true))})
        panel->gameObject().SetActive(false);
    Step();
    MakeBar();

    bool done = false;
    LobbyToolBar::LoadPrePanel([&] { done = true; });
    ASSERT_TRUE(StepUntil([&] { return done; }));
    ASSERT_EQ(bar->HistoryPanels().size(), 2u);
    EXPECT_NE(bar->HistoryPanels()[0]->GetComponent<Game::GuildPanel>(), nullptr);
    EXPECT_NE(bar->HistoryPanels()[1]->GetComponent<Game::QuestPanel>(), nullptr);
    EXPECT_EQ(LobbyToolBar::SaveLoadActions().size(), 2u) << "each reopened panel recorded itself again";
}

// ---- the opener helper ----

TEST_F(LobbyBarTest, AReopenActionFinishesOnceAlsoWhenTheRegistryGivesNone) {
    MakeLobby();
    int finished = 0;
    auto action = LobbyPanelOpener::ReopenWith<lobby_replay_test::MissingPanel>(
        [](std::function<void(lobby_replay_test::MissingPanel*)> reopened) {
            lobby_replay_test::MissingPanel::OpenOrNull(Game::PanelCanvas::Main, std::move(reopened));
        });
    action([&] { ++finished; });
    Step(10);
    EXPECT_EQ(finished, 1);

    finished = 0;
    auto twice = LobbyPanelOpener::ReopenWith<Game::GuildPanel>([](std::function<void(Game::GuildPanel*)> reopened) {
        reopened(nullptr);
        reopened(nullptr);
    });
    twice([&] { ++finished; });
    EXPECT_EQ(finished, 1) << "an opener that answers twice still finishes once";

    finished = 0;
    LobbyPanelOpener::Record([](std::function<void()> done) {
        done();
        done();
    });
    LobbyToolBar::SaveLoadActions().back()([&] { ++finished; });
    EXPECT_EQ(finished, 1);
}

TEST_F(LobbyBarTest, AnOpenedPanelIsPushedAndRecordsOneActionAndAFailedOneNone) {
    // The guild panel stands for any lobby panel here; without an account it asks for its guild manager in vain.
    ExpectMissingManagers();
    MakeLobby();
    Game::GuildPanel* opened = nullptr;
    Game::GuildPanel::ShowGuildPanel([&](Game::GuildPanel* panel) { opened = panel; });
    ASSERT_TRUE(StepUntil([&] { return opened != nullptr; }));
    EXPECT_EQ(bar->NowPanel(), &opened->gameObject());
    EXPECT_FALSE(home->activeSelf());
    EXPECT_EQ(LobbyToolBar::SaveLoadActions().size(), 1u);

    bool answered = false;
    LobbyPanelOpener::Open<lobby_replay_test::MissingPanel>(
        [&](lobby_replay_test::MissingPanel* panel) {
            answered = true;
            EXPECT_EQ(panel, nullptr);
        },
        [](std::function<void(lobby_replay_test::MissingPanel*)>) {});
    ASSERT_TRUE(StepUntil([&] { return answered; }));
    EXPECT_EQ(LobbyToolBar::SaveLoadActions().size(), 1u);
    EXPECT_EQ(bar->HistoryPanels().size(), 1u);
}

// The tutorial table puts each id once on the list of its trigger, in order of first appearance; other triggers
// and id 0 stay off both lists.
using TeachingTriggerListsTest = gc_test::ClientTest;

TEST_F(TeachingTriggerListsTest, LobbyAndReturnToStageListsComeFromTheTriggerColumn) {
    Game::TeachingStaticData::InitStaticData("ID,TriggerType\n"
                                             "7,3\n3,1\n4,2\n7,3\n5,1\n0,1\n9,0\n3,1\n6,3\n",
                                             true);
    EXPECT_EQ(Game::TeachingStaticData::ContinueOnLobbyList(), (std::vector<int>{3, 5}));
    EXPECT_EQ(Game::TeachingStaticData::GetStaticDataList_BackToStage(), (std::vector<int>{7, 6}));
    Game::TeachingStaticData::InitStaticData("ID,TriggerType\n8,1\n", false);
    EXPECT_EQ(Game::TeachingStaticData::ContinueOnLobbyList(), (std::vector<int>{3, 5})) << "a filled table is kept";
    Game::TeachingStaticData::InitStaticData("ID,TriggerType\n", true);
    EXPECT_TRUE(Game::TeachingStaticData::GetStaticDataList_BackToStage().empty()) << "forced: read again";
}

} // namespace
