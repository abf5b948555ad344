// The automatic matching run in the whole client, against the room server in-process that reports its rooms to the
// development server: the staggered room search, join or create, the ready press, and the master's AI call and start.
#include "RoomTest.h"

#include "challenges/AutoMatchControl.h"
#include "challenges/PVELobbyControlContext.h"
#include "challenges/ui/PVENetMessageBox.h"
#include "engine/core/Engine.h"
#include "progression/StageControl.h"
#include "progression/data/SceneStaticData.h"
#include "rooms/MatchRoomManager.h"
#include "rooms/RoomControl.h"
#include "rooms/data/EndPointData.h"
#include "rooms/data/NetPlayerInfo.h"
#include "rooms/data/RoomInfo.h"
#include "stage/ContinueFightPanel.h"
#include "stage/LoadLevelInfo.h"

namespace room_test {
namespace auto_match {
namespace {

using Game::AutoMatchControl;
using Game::MatchRoomManager;
using Game::PVENetMessageBox;
using Game::RoomNetworkManager;

class AutoMatchTest : public RoomTest {
protected:
    ~AutoMatchTest() override { AutoMatchControl::LastNetPlayerIndex = 0; }

    // A run for the co-operative scene, as the fight-on countdown starts it after the entry checks.
    AutoMatchControl* StartRun() {
        auto* run = eng::GameObject::Create("AutoMatchControl")->AddComponent<AutoMatchControl>();
        run->StartCoroutine(run->ProcessMatchRoom(Game::SceneStaticData::GetStaticData(kCoopScene)));
        return run;
    }
    std::size_t Queries() const { return Received(MatchRoomManager::QueryRoomListRoute).size(); }
    std::size_t Creates() const { return Received(MatchRoomManager::GetServerIPRoute).size(); }
    static Game::GNET::LobbyControl* Lobby() {
        RoomNetworkManager* link = RoomNetworkManager::Instance();
        return link && link->LobbyControl ? link->LobbyControl.get() : nullptr;
    }
    // Moves the clocks by `seconds` in small frames, letting the servers answer between them.
    void PassWithReplies(double seconds) {
        for (double passed = 0; passed < seconds; passed += 0.05) {
            Step(1, 0.05f);
            PollMembers();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    // A room of the co-operative scene opened by a new member, listed by the development server.
    std::string MemberRoom(RoomMember& member) {
        const std::string id = CreateAs(member, kCoopScene, true);
        if (id.empty()) return {};
        const bool listed = StepUntilRoom([&] { return RoomListed(id); }, 10);
        return listed ? id : std::string();
    }
    // The run's box once the room server confirmed the room.
    PVENetMessageBox* RunBox(AutoMatchControl* run, double seconds = 20) {
        if (!StepUntilRoom([&] { return run->IsWaitingRoom(); }, seconds)) return nullptr;
        return run->PVELobbyControlContext->PVENetMessageBox.Get();
    }
};

// With no room to find, the first of the previous room searches once and creates after 1.3 s; the fourth searches
// seven times, 1.3 s apart, before it creates.
TEST_F(AutoMatchTest, TheSearchesFollowThePlaceInThePreviousRoomThenARoomIsCreated) {
    ASSERT_TRUE(InLobby());
    for (const auto& [index, searches] : {std::pair{0, 1u}, std::pair{3, 7u}}) {
        SCOPED_TRACE(index);
        AutoMatchControl::LastNetPlayerIndex = index;
        const std::size_t queriesBefore = Queries();
        const std::size_t createsBefore = Creates();
        AutoMatchControl* run = StartRun();
        ASSERT_TRUE(StepUntilRoom([&] { return Queries() == queriesBefore + searches; }, 30));
        PassWithReplies(1.0);
        EXPECT_EQ(Creates(), createsBefore) << "the last search waits its 1.3 s";
        ASSERT_TRUE(StepUntilRoom([&] { return Creates() == createsBefore + 1; }, 10));
        EXPECT_EQ(Queries(), queriesBefore + searches);
        PVENetMessageBox* box = RunBox(run);
        ASSERT_NE(box, nullptr);
        ASSERT_NE(Lobby(), nullptr);
        EXPECT_TRUE(Lobby()->IsRoomMaster);
        EXPECT_TRUE(Lobby()->RoomInfo->AutoMatch) << "a room made by the run is open to matching";
        const std::string room = Lobby()->RoomInfo->ID;
        box->OnCancel();
        eng::Destroy(run->gameObject());
        Step(2);
        // The next run must find no room: the cancelled room leaves the broker's list once the room server
        // reports it gone, which a loaded machine may deliver after the next search.
        ASSERT_TRUE(StepUntilRoom([&] { return !RoomListed(room); }, 10));
    }
}

// A later place keeps searching until the room another member opened is listed, joins it and presses ready; as a
// member who is not the master the run then only waits: no AI call and no start of its own.
TEST_F(AutoMatchTest, ALaterMemberJoinsTheRoomFoundPressesReadyAndLeavesTheRestToTheMaster) {
    ASSERT_TRUE(InLobby());
    AutoMatchControl::LastNetPlayerIndex = 3;
    RoomMember& master = NewMember();
    AutoMatchControl* run = StartRun();
    ASSERT_TRUE(StepUntilRoom([&] { return Queries() >= 2; }, 30));
    const std::string room = MemberRoom(master);
    ASSERT_FALSE(room.empty());
    PVENetMessageBox* box = RunBox(run);
    ASSERT_NE(box, nullptr);
    EXPECT_LE(Queries(), 7u);
    EXPECT_EQ(Creates(), 0u);
    ASSERT_NE(Lobby(), nullptr);
    EXPECT_EQ(Lobby()->RoomInfo->ID, room);
    EXPECT_FALSE(Lobby()->IsRoomMaster);
    ASSERT_TRUE(StepUntilRoom(
        [&] {
            const auto own = Lobby()->GetPlayerInfo();
            return own && own->IsReady;
        },
        10))
        << "the run pressed ready and the room server took it";
    PassWithReplies(65);
    StepUntilRoom([] { return false; }, 0.5);
    EXPECT_TRUE(Journal("StartR").empty()) << "the run starts nothing for a member who is not the master";
    for (const auto& [id, member] : *Lobby()->NetPlayerInfoMap)
        EXPECT_FALSE(member->IsAI) << "and calls no AI members";
}

// A master alone: the run waits until more than 60 s have passed, calls AI members and starts the room within its
// four one-second checks.
TEST_F(AutoMatchTest, ALoneMasterCallsAIAfterSixtySecondsAndStarts) {
    ASSERT_TRUE(InLobby());
    AutoMatchControl* run = StartRun();
    PVENetMessageBox* box = RunBox(run);
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(StepUntilRoom(
        [&] {
            const auto own = Lobby()->GetPlayerInfo();
            return own && own->IsReady;
        },
        10));
    PassWithReplies(59);
    ASSERT_NE(Lobby(), nullptr);
    EXPECT_EQ(Lobby()->NetPlayerInfoMap->size(), 1u) << "no AI call before 60 s";
    EXPECT_EQ(RoomNetworkManager::GetRoomControl(), nullptr);
    PassWithReplies(6);
    ASSERT_TRUE(StepUntilRoom([] { return RoomNetworkManager::GetRoomControl() != nullptr; }, 10))
        << "the room started";
    int ai = 0;
    for (const auto& [id, member] : *RoomNetworkManager::GetRoomControl()->NetPlayerInfoMap)
        ai += member->IsAI ? 1 : 0;
    EXPECT_GT(ai, 0) << "with the AI members it called";
}

TEST_F(AutoMatchTest, AFullReadyRoomStartsAtOnceWithoutAI) {
    ASSERT_TRUE(InLobby());
    AutoMatchControl* run = StartRun();
    PVENetMessageBox* box = RunBox(run);
    ASSERT_NE(box, nullptr);
    const std::string room = Lobby()->RoomInfo->ID;
    for (int i = 0; i < 3; ++i) {
        RoomMember& member = NewMember();
        ASSERT_TRUE(JoinAs(member, room));
        member.peer->Send({{"IsReady", true}});
    }
    ASSERT_TRUE(StepUntilRoom([] { return RoomNetworkManager::GetRoomControl() != nullptr; }, 10))
        << "the room started well before the long wait";
    for (const auto& [id, member] : *RoomNetworkManager::GetRoomControl()->NetPlayerInfoMap)
        EXPECT_FALSE(member->IsAI);
}

// After a co-operative fight of a continuous run: a cancelled countdown starts no run; one left to count down
// starts the search once its 4 s have passed.
TEST_F(AutoMatchTest, TheFightOnCountdownStartsTheSearchUnlessCancelled) {
    ASSERT_TRUE(InLobby());
    Game::StageControl* stage = Game::StageControl::Instance();
    ASSERT_NE(stage, nullptr);
    const auto lobbyLoad = stage->CurrentLevelInfo;
    auto countdown = [&] {
        auto fought = std::make_shared<Game::LoadLevelInfo>(kCoopScene, false);
        fought->IsContinuousFight = true;
        stage->CurrentLevelInfo = fought;
        AutoMatchControl::ProcessNetContinueAutoMatch();
        Game::ContinueFightPanel* panel = nullptr;
        StepUntilRoom(
            [&] { return (panel = PanelOf<Game::ContinueFightPanel>()) && panel->gameObject().activeSelf(); });
        return panel;
    };
    auto runs = [] { return eng::Engine::Current().FindObjectsOfType<AutoMatchControl>().size(); };
    const std::size_t queriesBefore = Queries();

    Game::ContinueFightPanel* panel = countdown();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(Screen().Press(*panel->CancelButton));
    PassSeconds(6);
    EXPECT_EQ(runs(), 0u);
    EXPECT_EQ(Queries(), queriesBefore);

    panel = countdown();
    ASSERT_NE(panel, nullptr);
    PassSeconds(3);
    EXPECT_EQ(runs(), 0u) << "the countdown is still running";
    PassSeconds(2);
    EXPECT_TRUE(StepUntilRoom([&] { return Queries() > queriesBefore; }, 10));
    EXPECT_EQ(runs(), 1u);
    stage->CurrentLevelInfo = lobbyLoad;
}

} // namespace
} // namespace auto_match
} // namespace room_test
