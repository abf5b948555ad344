// The room screens in the whole client logged in to the known account of the in-process development server, with
// a room server of its own that reports its rooms to that server: the room list opened from a co-operative stage
// card, and the older room lobby's match.
#include "RoomTest.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/data/AccountSubInfo.h"
#include "account/model/AccountManager.h"
#include "activities/data/ActivityStaticData.h"
#include "activities/ui/DayActivityPanel.h"
#include "activities/ui/widgets/ActivityUIControl.h"
#include "activities/ui/widgets/DayActivitySceneUI.h"
#include "challenges/ui/CreateRoomPanels.h"
#include "challenges/ui/NetInputNumberPanel.h"
#include "challenges/ui/NetLobbyPanel.h"
#include "challenges/ui/NetRoomListPanel.h"
#include "challenges/ui/NetSceneInfoPanel.h"
#include "challenges/ui/RoomDBInfoUI.h"
#include "content/LocalizationText.h"
#include "core/model/GameControl.h"
#include "core/ui/CanvasControl.h"
#include "core/ui/MessageBoxControl.h"
#include "core/widgets/CalculatorControl.h"
#include "devserver/DevStore.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "guilds/data/PVEBossInfo.h"
#include "net/http/WWWManager.h"
#include "progression/data/SceneStaticData.h"
#include "quests/data/TeachingStaticData.h"
#include "rooms/LobbyControl.h"
#include "rooms/MatchRoomManager.h"
#include "rooms/RoomDBInfoContainer.h"
#include "rooms/RoomNetworkManager.h"
#include "rooms/data/EndPointData.h"
#include "rooms/data/RoomDBInfo.h"
#include "rooms/data/RoomInfo.h"
#include "support/ScreenDriver.h"
#include "support/client/FakeConfirm.h"
#include "support/client/LobbyTest.h"

namespace room_test {
namespace room_screens {
namespace {

using Game::MatchRoomManager;
using Game::NetLobbyPanel;
using Game::NetRoomListPanel;
using Game::RoomNetworkManager;

// The activity whose page the tests open. It is also the id expected in the room-list queries and
// the value put back on scenes moved out of it.
constexpr const char* kCoopActivity = "ACT_COOP_1";

// Drives the real screens and checks them from both ends: the panels' own fields, and the requests
// the server received. The helpers report failure by null, false or an empty id, so each test
// asserts their result before it goes on.
class RoomScreensTest : public RoomTest {
protected:
    // The panel of that type on show on either canvas, or null.
    template <class T> static T* Shown() {
        const auto found = eng::Engine::Current().FindObjectsOfType<T>();
        // With several panels of the type the first one found is taken. The null result is used
        // too: tests expect it once a panel has been closed.
        return found.empty() ? nullptr : found.front();
    }
    std::vector<nlohmann::json> Queries() const { return Received(MatchRoomManager::QueryRoomListRoute); }
    // Waits until the server has answered `count` room-list queries and the client has taken the last reply.
    bool QueriesReach(std::size_t count) {
        // Both halves are needed. The server counts a query before the client has its reply, and
        // Pending() alone is already zero before the query is sent.
        return StepUntilReal([&] { return Queries().size() >= count && Game::WWWManager::Instance()->Pending() == 0; },
                             10);
    }

    // The room list as the co-operative stage card of the scene opens it.
    NetRoomListPanel* OpenListFromCard(const std::string& sceneId) {
        Game::DayActivityPanel* page = nullptr;
        Game::DayActivityPanel::ShowPanel(Game::ActivityStaticData::GetStaticData(kCoopActivity),
                                          [&](Game::DayActivityPanel* shown) { page = shown; });
        // The page arrives through the callback, possibly some steps later, so the client is
        // stepped until it is there or ten seconds have passed.
        if (!StepUntilReal([&] { return page != nullptr; }, 10)) return nullptr;
        Game::DayActivitySceneUI* card = nullptr;
        // Entries of the map may be empty or have no scene yet, hence the checks before the id is
        // compared.
        for (const auto& [index, entry] : page->ObjectMap)
            if (entry && entry->GetSceneStaticData() && entry->GetSceneStaticData()->ID == sceneId) card = entry.Get();
        // No card for the scene, a card without its net button and a press that does not go
        // through all end as null for the caller.
        if (!card || !card->NetButton || !Screen().Press(*card->NetButton)) return nullptr;
        NetRoomListPanel* list = nullptr;
        StepUntilReal(
            [&] {
                // Looked up afresh on every poll, since the press only starts the opening and the
                // panel may exist before it is active.
                list = PanelOf<NetRoomListPanel>();
                return list && list->gameObject().activeInHierarchy();
            },
            10);
        return list;
    }
    // The toggle of the activity column's cell that shows the row.
    static eng::ui::Toggle* ActivityToggle(NetRoomListPanel& list,
                                           const std::shared_ptr<Game::ActivityStaticData>& row) {
        // Cells are matched by the row object they show, not by its id, so the list's own
        // EmptyActivity can be found in the same way. Callers look the toggle up again after a
        // change instead of keeping the pointer.
        for (auto* entry : list.ActivityLoopScrollRect->gameObject().GetComponentsInChildren<Game::ActivityUIControl>())
            if (entry->GetActivityStaticData() == row) return entry->gameObject().GetComponent<eng::ui::Toggle>();
        return nullptr;
    }

    // The room list of the co-operative card once it lists a room (the one RoomOnTheServer made).
    NetRoomListPanel* ListWithTheServersRoom() {
        // RoomOnTheServer has to come first: with no room on the server the list stays empty and
        // this gives null after the wait.
        NetRoomListPanel* list = OpenListFromCard(kCoopScene);
        if (!list ||
            !StepUntilReal([&] { return list->RoomDBInfoContainer && !list->RoomDBInfoContainer->Infos.empty(); }, 10))
            return nullptr;
        return list;
    }
    // The shown room row whose room `pick` takes, or null.
    static Game::RoomDBInfoUI* RowOf(const std::function<bool(const Game::RoomDBInfo&)>& pick) {
        // Rows not yet filled have no room and are skipped, so `pick` always gets a real one.
        for (auto* shown : eng::Engine::Current().FindObjectsOfType<Game::RoomDBInfoUI>())
            if (shown->GetRoomDBInfo() && pick(*shown->GetRoomDBInfo())) return shown;
        return nullptr;
    }
    // A room of the scene made by the known account over a raw member link; its id once the server lists it.
    std::string RoomOnTheServer(const std::string& scene) {
        const std::string aid = devserver::DevStore::KnownAccountID;
        // Held by the fixture, not by this function, so the link lives on while the test works
        // with the room.
        master = std::make_unique<RoomPeer>(server->Port());
        // The raw link uses the session the client already has for the account, so no second login
        // is made.
        const std::string id = CreateWithSession(*master, aid, Game::WWWManager::GetSessionID(aid), scene);
        if (id.empty()) return {};
        const bool listed = StepUntilReal(
            [&] {
                // The client's steps do not drive this raw link, so it is polled by hand on each
                // round of the wait.
                master->Poll();
                return session.server.Journal().size() > 0 && RoomListed(id);
            },
            10);
        // A room that was made but not listed in time also gives an empty id, so a non-empty id
        // means the game server knows the room.
        return listed ? id : std::string();
    }
    // Null until RoomOnTheServer runs; a further call would replace the link.
    std::unique_ptr<RoomPeer> master;
};

TEST_F(RoomScreensTest, TheStageCardOpensTheListOnItsSceneAndActivityAndQueriesBoth) {
    ASSERT_TRUE(InLobby());
    NetRoomListPanel* list = OpenListFromCard(kCoopScene);
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(QueriesReach(1));
    // The "?" default stands for a missing key. It equals no id and no empty string, so a query
    // without the field fails the check.
    EXPECT_EQ(Queries().back().value("SceneId", "?"), kCoopScene);
    EXPECT_EQ(Queries().back().value("ActivityId", "?"), kCoopActivity);
    ASSERT_NE(list->NowActivity, nullptr);
    EXPECT_EQ(list->NowActivity->ID, kCoopActivity);
    ASSERT_FALSE(list->AllScenes.empty());
    // EmptyScene is the list's own entry for "all", compared by pointer; the activity column has
    // its counterpart in EmptyActivity.
    EXPECT_EQ(list->AllScenes.front(), list->EmptyScene) << "several scenes: \"all\" leads the column";
    EXPECT_EQ(list->AllPVEActivitys.front(), list->EmptyActivity);
    EXPECT_TRUE(list->CreateRoom->activeSelf());
    EXPECT_FALSE(list->CreateCoGameRoom->activeSelf());
}

TEST_F(RoomScreensTest, TheCreateButtonOpensTheCreatePanelAndTheKeypadJoinsTheTypedRoom) {
    ASSERT_TRUE(InLobby());
    NetRoomListPanel* list = OpenListFromCard(kCoopScene);
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(QueriesReach(1));

    ASSERT_TRUE(Screen().Press(*list->CreateRoomButton));
    Game::CreateNetScenePanel* create = nullptr;
    // The assignment inside the condition keeps the panel found by the last poll for the lines
    // below.
    ASSERT_TRUE(StepUntilReal([&] { return (create = Shown<Game::CreateNetScenePanel>()) != nullptr; }, 10));
    ASSERT_NE(create->NowScene, nullptr);
    EXPECT_EQ(create->NowScene->ID, kCoopScene);
    ASSERT_TRUE(Screen().Press(*create->CancelButton));
    // The panel is looked for only after the client has stepped, to let the closing take effect.
    Step(2);
    EXPECT_EQ(Shown<Game::CreateNetScenePanel>(), nullptr);
    EXPECT_TRUE(Received(MatchRoomManager::GetServerIPRoute).empty()) << "a cancelled create asks nothing";

    // The keypad: cancel sends nothing, a typed number is joined (here a room that does not exist).
    for (const bool confirm : {false, true}) {
        // The first round cancels and the second confirms, both with the same number typed. The
        // single join request counted after the loop thus belongs to the second round.
        ASSERT_TRUE(Screen().Press(*list->InputRoomIDButton));
        Game::NetInputNumberPanel* keypad = nullptr;
        ASSERT_TRUE(StepUntilReal(
            [&] {
                keypad = Shown<Game::NetInputNumberPanel>();
                return keypad != nullptr;
            },
            10));
        ASSERT_TRUE(keypad->CalculatorControl && keypad->CalculatorControl->Output);
        // The number is put straight into the keypad's output; the digit buttons are not pressed
        // here.
        keypad->CalculatorControl->Output->text = "123";
        ASSERT_TRUE(Screen().Press(confirm ? *keypad->ConfirmButton : *keypad->CancelButton));
        StepFor(0.3);
        EXPECT_EQ(Shown<Game::NetInputNumberPanel>(), nullptr);
    }
    // Exactly one request in total: a cancel that also sent the number would make it two.
    ASSERT_TRUE(StepUntilReal([&] { return Received(MatchRoomManager::GetRoomServerIPRoute).size() == 1; }, 10));
    EXPECT_EQ(Received(MatchRoomManager::GetRoomServerIPRoute).back().value("RoomID", "?"), "123");
}

TEST_F(RoomScreensTest, AllSendsEmptyIdsAndTheSelectedToggleStaysOn) {
    ASSERT_TRUE(InLobby());
    NetRoomListPanel* list = OpenListFromCard(kCoopScene);
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(QueriesReach(1));
    Step(2);

    // The "all" activity: no scene column, an empty activity id and no scene id.
    eng::ui::Toggle* all = ActivityToggle(*list, list->EmptyActivity);
    ASSERT_NE(all, nullptr);
    ASSERT_TRUE(Screen().Toggle(*all));
    // The first query came from opening the list, so the toggle's own query is the second.
    ASSERT_TRUE(QueriesReach(2));
    EXPECT_EQ(Queries().back().value("ActivityId", "?"), "");
    // The two fields differ on purpose: the activity id is sent but empty, while the scene id is
    // left out altogether.
    EXPECT_FALSE(Queries().back().contains("SceneId"));
    EXPECT_EQ(list->NowActivity, list->EmptyActivity);
    EXPECT_TRUE(list->AllScenes.empty());

    // Switching the selected row off keeps it selected and on, and asks nothing.
    Step(2);
    eng::ui::Toggle* selected = ActivityToggle(*list, list->EmptyActivity);
    ASSERT_NE(selected, nullptr);
    ASSERT_TRUE(selected->isOn());
    // Set on the toggle itself, which is how the list hears that the selected row went off. The
    // list has to switch it on again.
    selected->SetIsOn(false);
    Step(2);
    EXPECT_EQ(list->NowActivity, list->EmptyActivity);
    EXPECT_TRUE(ActivityToggle(*list, list->EmptyActivity)->isOn());
    // Gives an unwanted query time to reach the server before the count is taken; it must still be
    // the two from before.
    StepFor(0.2);
    EXPECT_EQ(Queries().size(), 2u);
}

TEST_F(RoomScreensTest, AnActivityWithOneSceneEmptiesTheSceneColumnAndQueriesByActivityAlone) {
    ASSERT_TRUE(InLobby());
    // The co-operative activity keeps one scene while the test runs.
    std::vector<std::shared_ptr<Game::SceneStaticData>> moved;
    // The other scenes are collected before any is changed, so the list holds exactly the rows
    // that must be put back.
    for (const auto& scene : Game::SceneStaticData::GetStaticDataByActivity(kCoopActivity, ""))
        if (scene->ID != kCoopScene) moved.push_back(scene);
    // If the activity had only this one scene from the start, the test would change nothing and
    // prove nothing.
    ASSERT_FALSE(moved.empty());
    for (const auto& scene : moved)
        scene->Activity = "ACT_ELSEWHERE";
    // The scene rows are static data shared with other tests. A failed ASSERT returns early, so
    // they are put back by a destructor, which runs on every way out. `moved` is declared first
    // and so outlives the reference held here.
    struct Restore {
        std::vector<std::shared_ptr<Game::SceneStaticData>>& rows;
        ~Restore() {
            for (const auto& scene : rows)
                scene->Activity = kCoopActivity;
        }
    } restore{moved};

    NetRoomListPanel* list = OpenListFromCard(kCoopScene);
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(QueriesReach(1));
    // One scene leaves nothing to choose between: the column is emptied, no scene is selected, and
    // the query names the activity alone.
    EXPECT_TRUE(list->AllScenes.empty());
    EXPECT_EQ(list->NowScene, nullptr);
    EXPECT_FALSE(Queries().back().contains("SceneId"));
    EXPECT_EQ(Queries().back().value("ActivityId", "?"), kCoopActivity);
}

TEST_F(RoomScreensTest, AFailedQueryKeepsTheListedRooms) {
    ASSERT_TRUE(InLobby());
    const std::string id = RoomOnTheServer(kCoopScene);
    ASSERT_FALSE(id.empty());
    NetRoomListPanel* list = ListWithTheServersRoom();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->RoomDBInfoContainer->Infos[0]->_id, id);
    // This copy keeps the container alive, so the pointer comparison below cannot be fooled by a
    // new container at the same address.
    const auto kept = list->RoomDBInfoContainer;

    // The game server goes away: the refresh fails and the rooms stay.
    session.server.Stop();
    list->OnRefreshRooms();
    // The limit is longer than the usual ten seconds, because the request to the stopped server
    // has to fail before nothing is pending.
    ASSERT_TRUE(StepUntilReal([] { return Game::WWWManager::Instance()->Pending() == 0; }, 30));
    EXPECT_EQ(list->RoomDBInfoContainer, kept);
    // The scroll view still counts the one room, so the failed refresh emptied neither the data
    // nor the column of rows.
    EXPECT_EQ(list->RoomLoopScrollRect->totalCount(), 1);
}

// Three matches in a row: the first finds no room and creates one, the second joins the room made
// in between, and the third must name that room as the last one.
TEST_F(RoomScreensTest, TheOlderLobbysMatchCreatesWithAutoMatchThenJoinsAndSendsTheJoinedRoomNext) {
    ASSERT_TRUE(InLobby());
    // The plays-left check's box is answered at once (the demo activity counts no plays).
    gc_test::AnswerBoxes(Game::MessageBoxControl::AutoAnswerMode::Yes);
    NetLobbyPanel* lobby = nullptr;
    NetLobbyPanel::ShowPanel([&](NetLobbyPanel* shown) { lobby = shown; });
    ASSERT_TRUE(StepUntilReal([&] { return lobby != nullptr; }, 10));
    ASSERT_TRUE(lobby->SceneInfoPanel);
    // The match uses the scene on display, so it has to be set before the button is pressed.
    lobby->SceneInfoPanel->SetDisplayScene(kCoopScene);
    ASSERT_NE(lobby->SceneInfoPanel->NowSceneStaticData, nullptr);
    EXPECT_TRUE(lobby->BasePanel->activeSelf());

    // No room to match: a room of the scene with auto-match, and no room remembered.
    lobby->LastRoomID = "stale";
    ASSERT_TRUE(Screen().Press(*lobby->MatchButton));
    ASSERT_TRUE(StepUntilReal([] { return RoomNetworkManager::IsInLobbyRoom(); }, 10));
    // A reference into the lobby control's room, so it is read only before DestoryInstance below
    // takes the room manager away.
    const auto& created = *RoomNetworkManager::Instance()->LobbyControl->RoomInfo;
    EXPECT_EQ(created.SceneID, kCoopScene);
    EXPECT_TRUE(created.AutoMatch);
    EXPECT_EQ(lobby->LastRoomID, "");
    // The old id goes out with the request and is cleared afterwards: the server sees "stale"
    // while the panel holds an empty id.
    EXPECT_EQ(Received(MatchRoomManager::MatchPVERoomRoute).back().value("LastRoom", "?"), "stale");
    ASSERT_TRUE(StepUntilReal([&] { return lobby->WaittingPanel->activeSelf(); }, 5)) << "in a room: waiting";
    // Drops the client's own room, so the next match starts from outside a room. The panel follows
    // on a later step, hence the wait for its base view.
    RoomNetworkManager::DestoryInstance();
    ASSERT_TRUE(StepUntilReal([&] { return lobby->BasePanel->activeSelf(); }, 5)) << "out of the room: base";

    // A room to match: its id is joined and remembered, and the next match names it.
    const std::string id = RoomOnTheServer(kCoopScene);
    ASSERT_FALSE(id.empty());
    ASSERT_TRUE(Screen().Press(*lobby->MatchButton));
    // LastRoomID was empty after the first match, so this id can only come from the room just
    // matched.
    ASSERT_TRUE(StepUntilReal([&] { return lobby->LastRoomID == id; }, 10));
    ASSERT_TRUE(Screen().Press(*lobby->MatchButton));
    // Waits for the third request before reading the last one; otherwise the second match's body
    // could be read instead.
    ASSERT_TRUE(StepUntilReal([&] { return Received(MatchRoomManager::MatchPVERoomRoute).size() == 3; }, 10));
    EXPECT_EQ(Received(MatchRoomManager::MatchPVERoomRoute).back().value("LastRoom", "?"), id);
}

TEST_F(RoomScreensTest, TheOlderLobbyRefusesAMatchBelowTheScenesFightValue) {
    ASSERT_TRUE(InLobby());
    NetLobbyPanel* lobby = nullptr;
    NetLobbyPanel::ShowPanel([&](NetLobbyPanel* shown) { lobby = shown; });
    ASSERT_TRUE(StepUntilReal([&] { return lobby != nullptr; }, 10));
    const auto scene = Game::SceneStaticData::GetStaticData("305");
    ASSERT_NE(scene, nullptr);
    // The refusal depends on this: the account must really be weaker than scene 305 asks, or the
    // match would be allowed.
    ASSERT_LT(Info().FightValue, scene->MinFightValue);
    lobby->SceneInfoPanel->SetDisplayScene("305");
    ASSERT_TRUE(Screen().Press(*lobby->MatchButton));
    // Nothing is expected to arrive, so there is no condition to wait for. The pause gives a
    // wrongly sent match time to show up.
    StepFor(0.3);
    // No automatic answer is set in this test, so the refusal's box is still open here.
    EXPECT_TRUE(Game::MessageBoxControl::IsShow());
    EXPECT_TRUE(Received(MatchRoomManager::MatchPVERoomRoute).empty());
    // No room manager was created either, so the refusal came before any step towards a room.
    EXPECT_EQ(RoomNetworkManager::Instance(), nullptr);
}

TEST_F(RoomScreensTest, AListedRoomsRowJoinsThatRoomAfterTheEntryChecks) {
    ASSERT_TRUE(InLobby());
    const std::string id = RoomOnTheServer(kCoopScene);
    ASSERT_FALSE(id.empty());
    NetRoomListPanel* list = ListWithTheServersRoom();
    ASSERT_NE(list, nullptr);
    Step(2);
    Game::RoomDBInfoUI* row = RowOf([&](const Game::RoomDBInfo& room) { return room._id == id; });
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->JoinButton, nullptr) << "the row template has its join button";
    // Counted before the press, so the check asks for one more request than there was, whatever
    // opening the list had sent.
    const std::size_t before = Received(MatchRoomManager::GetRoomServerIPRoute).size();
    ASSERT_TRUE(Screen().Press(*row->JoinButton));
    ASSERT_TRUE(
        StepUntilReal([&] { return Received(MatchRoomManager::GetRoomServerIPRoute).size() == before + 1; }, 10));
    EXPECT_EQ(Received(MatchRoomManager::GetRoomServerIPRoute).back().value("RoomID", "?"), id);
}

TEST_F(RoomScreensTest, ARowRefusedByTheEntryChecksJoinsNothingAndABossRoomShowsOnlyItsScene) {
    ASSERT_TRUE(InLobby());
    NetRoomListPanel* list = OpenListFromCard(kCoopScene);
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(QueriesReach(1));
    // A full bag: the entry checks refuse the room's scene.
    auto room = std::make_shared<Game::RoomDBInfo>();
    room->_id = "901";
    room->SceneID = kCoopScene;
    // The container can be null while no room has been listed, so one is made before the room is
    // put in.
    if (!list->RoomDBInfoContainer) list->RoomDBInfoContainer = std::make_shared<Game::RoomDBInfoContainer>();
    list->RoomDBInfoContainer->Infos = {room};
    // The room is placed in the client's list only, so no reply redraws the view; the count is set
    // and the cells are refilled by hand.
    list->RoomLoopScrollRect->SetTotalCount(1);
    list->RoomLoopScrollRect->RefillCells(0);
    Step(2);
    // Matched by address, so the row is the one showing this very room object.
    Game::RoomDBInfoUI* row = RowOf([&](const Game::RoomDBInfo& shown) { return &shown == room.get(); });
    ASSERT_TRUE(row && row->JoinButton);
    // A reference to the live account data: the changed count is what the entry checks read when
    // the button is pressed.
    Game::AccountInfo& info = Info();
    const int held = info.BagItemCount;
    // As many items as the bag has places, so there is no room left for a reward.
    info.BagItemCount = info.BagSize();
    ASSERT_TRUE(Screen().Press(*row->JoinButton));
    StepFor(0.5);
    EXPECT_TRUE(Game::MessageBoxControl::IsShow());
    EXPECT_TRUE(Received(MatchRoomManager::GetRoomServerIPRoute).empty());
    // Put back once the refusal is checked, so that the account data is as it was before.
    info.BagItemCount = held;

    auto boss = std::make_shared<Game::PVEBossInfo>();
    boss->Scene = kCoopScene;
    // The same row object is used again, now with a boss room: its name text must change from the
    // room's to the boss's scene, and a null boss must clear it.
    row->SetPVERoomDBInfo(boss);
    ASSERT_TRUE(row->SceneName);
    EXPECT_EQ(row->SceneName->text,
              Game::LocalizationText::Get(Game::SceneStaticData::GetStaticData(kCoopScene)->Name));
    row->SetPVERoomDBInfo(nullptr);
    EXPECT_EQ(row->SceneName->text, "");
}

TEST_F(RoomScreensTest, ARoomRowShowsAHeadPerMemberInOrderAndHidesTheFreePlaces) {
    ASSERT_TRUE(InLobby());
    NetRoomListPanel* list = OpenListFromCard(kCoopScene);
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(QueriesReach(1));
    auto room = std::make_shared<Game::RoomDBInfo>();
    room->_id = "900";
    for (const char* name : {"First", "Second"}) {
        auto member = std::make_shared<Game::AccountSubInfo>();
        member->Name = name;
        // The order of Players is what the heads are compared with below: "First" at place 0 and
        // "Second" at place 1.
        room->Players.push_back(member);
    }
    if (!list->RoomDBInfoContainer) list->RoomDBInfoContainer = std::make_shared<Game::RoomDBInfoContainer>();
    list->RoomDBInfoContainer->Infos = {room};
    // Filled twice: a reused row keeps one head per place.
    for (int fill = 0; fill < 2; ++fill) {
        list->RoomLoopScrollRect->SetTotalCount(1);
        list->RoomLoopScrollRect->RefillCells(0);
        Step(2);
        Game::RoomDBInfoUI* row = RowOf([&](const Game::RoomDBInfo& shown) { return &shown == room.get(); });
        ASSERT_NE(row, nullptr);
        // One head per place, not per member. If the second fill added heads instead of using the
        // old ones, the count would be double.
        ASSERT_EQ(row->AccountSubInfoUIs.size(), static_cast<std::size_t>(MatchRoomManager::PVECount));
        for (std::size_t i = 0; i < row->AccountSubInfoUIs.size(); ++i) {
            // Adds the place to any failure message, since the same checks run for each head.
            SCOPED_TRACE(i);
            Game::AccountSubInfoUI* head = row->AccountSubInfoUIs[i].Get();
            ASSERT_TRUE(head && head->HeadPic);
            // Places 0 and 1 have members and show a picture; from place 2 on the picture is
            // hidden.
            EXPECT_EQ(head->HeadPic->gameObject().activeSelf(), i < 2);
            if (i < 2) {
                // Read only for places with a member: `Players` has two entries, so a higher index
                // would run past its end.
                EXPECT_EQ(head->AccountInfo(), room->Players[i]);
            }
        }
    }
}

} // namespace
} // namespace room_screens
} // namespace room_test
