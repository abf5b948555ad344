// The co-operative boss room list in the whole client: opened by the lobby's co-op button, drawn from the development
// server's boss rooms (or from a reply the test rewrites), joining and creating a boss fight, and the room-server
// task that creates and starts the boss room.
#include "RoomTest.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "activities/data/ActivityStaticData.h"
#include "challenges/ui/CoGameRoomListPanel.h"
#include "challenges/ui/CreateRoomPanels.h"
#include "challenges/ui/PVERoomDBInfoUI.h"
#include "content/LocalizationText.h"
#include "content/PublicVariableStaticData.h"
#include "core/TimeHelper.h"
#include "guilds/data/GuildBossInfo.h"
#include "guilds/data/PVEBossInfo.h"
#include "items/ItemManager.h"
#include "items/data/RecoverItemData.h"
#include "progression/StageManager.h"
#include "progression/ui/team/EnterSceneUIControl.h"
#include "rooms/PVERoomDBInfoContainer.h"
#include "rooms/RoomControl.h"
#include "rooms/data/RoomInfo.h"
#include "shops/ui/BuyEnergyPopupUIControl.h"

namespace room_test {
namespace coop_list {
namespace {

using Game::CoGameRoomListPanel;
using Game::PVERoomDBInfoUI;
using Game::StageManager;

constexpr const char* kCoopActivity = "ACT_COOP_1";
// This scene lies outside the co-operative activity's group, which the filter check needs, and it
// has a boss row, which the HP bar test needs.
constexpr const char* kOtherGroupScene = "Gboss1";

// A room server that takes the link and drops it at once.
class DroppingServer {
public:
    // The port is left at 0, so the system picks a free one. If binding or listening fails, no
    // thread starts and the port stays 0.
    DroppingServer() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof(address);
        if (::bind(fd_, reinterpret_cast<sockaddr*>(&address), size) != 0 || ::listen(fd_, 4) != 0) return;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &size);
        // getsockname has replaced the 0 with the port the system picked; it comes in network byte
        // order and is turned round here.
        port_ = ntohs(address.sin_port);
        // The thread starts last, when the socket listens and the port is known. It waits in
        // accept and ends when accept fails, which the destructor brings about.
        thread_ = std::thread([this] {
            while (!stop_) {
                const int link = ::accept(fd_, nullptr, nullptr);
                if (link < 0) return;
                // Counted as soon as the link is taken, before it is dropped, so a test can tell
                // one attempt to connect from several.
                ++accepted;
                // The client has a working link for a moment, so it meets a lost link and not a
                // refused one.
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                ::close(link);
            }
        });
    }
    ~DroppingServer() {
        // The flag is set first, then shutting the socket down wakes the thread from accept, and
        // only then is it joined; joining earlier could wait for ever. After a failed setup there
        // is no thread to join.
        stop_ = true;
        ::shutdown(fd_, SHUT_RDWR);
        ::close(fd_);
        if (thread_.joinable()) thread_.join();
    }
    std::string Address() const { return "127.0.0.1:" + std::to_string(port_); }
    // Written by the server's thread and read by the test, hence atomic.
    std::atomic<int> accepted{0};

private:
    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// Most tests work against the development server's real answers. Where exact rooms are needed, the
// list query is held, its reply overwritten and then released, so the page draws a known list.
class CoopRoomListTest : public RoomTest {
protected:
    // The page as the lobby's co-op button opens it, its first room list answered.
    CoGameRoomListPanel* OpenPage() {
        if (!InLobby() || !Screen().Press("Canvas/LobbyMain/FeatureButtons/OnCoActivity")) return nullptr;
        CoGameRoomListPanel* page = nullptr;
        // `page` is written at every look and returned without a check of the wait, so null means
        // that the last look found no panel.
        StepUntilReal(
            [&] {
                page = PanelOf<CoGameRoomListPanel>();
                return page && page->gameObject().activeInHierarchy() && Game::WWWManager::Instance()->Pending() == 0;
            },
            10);
        return page;
    }
    // Opening the page already asks for the list, so tests compare this with a count taken earlier
    // instead of a fixed number.
    std::size_t ListQueries() const { return Received(StageManager::QueryPVERoomListRoute).size(); }
    // A boss room of the reply the test writes.
    static Json Room(const std::string& id, const std::string& master, const std::string& scene, eng::DateTime end,
                     int joined = 1, bool canJoin = true) {
        // The keys are those of the server's reply, as the client parses this like a real one.
        // NowHP is the same for every room because no list check depends on it.
        return {{"_id", id},
                {"Master", master},
                {"MasterName", "Master " + master},
                {"Scene", scene},
                {"NowHP", 500},
                {"JoinPeople", joined},
                {"CanJoin", canJoin},
                {"EndTime", DateText(end)}};
    }
    // Answers the held room list query with the rooms and the battle records.
    void ReleaseList(const Json& rooms, const Json& fought) {
        // The query must have reached the server before there is a reply to rewrite, so each call
        // has to follow an action that asks for the list.
        ASSERT_TRUE(StepUntilReal([&] { return !HeldReplies().empty(); }, 10));
        // The body is replaced while the reply is still held; after the release the client would
        // get the server's own list.
        for (auto& held : HeldReplies())
            if (held.reply) *held.reply = Json{{"theInfoList", rooms}, {"theBattleRecords", fought}};
        std::vector<std::size_t> all;
        for (std::size_t i = 0; i < HeldReplies().size(); ++i)
            all.push_back(i);
        ReleaseHeld(all);
        Step(2);
    }
    static std::vector<std::string> Listed(const CoGameRoomListPanel& page) {
        std::vector<std::string> ids;
        // Reads the container's order, which is the order of the list itself and does not depend
        // on whether a room's row is visible.
        for (const auto& room : page.PVERoomDBInfoContainer->Infos)
            ids.push_back(room->_id);
        return ids;
    }
    // The row showing the room (hidden ones too).
    static PVERoomDBInfoUI* Row(const std::string& id) {
        // A visible row wins. A hidden one is only the fallback, which lets a test find the row of
        // a room that has ended and check that it is switched off.
        PVERoomDBInfoUI* hidden = nullptr;
        for (auto* row : eng::Engine::Current().FindObjectsOfType<PVERoomDBInfoUI>(true)) {
            if (!row->GetPVERoomDBInfo() || row->GetPVERoomDBInfo()->_id != id) continue;
            if (row->gameObject().activeInHierarchy()) return row;
            hidden = row;
        }
        return hidden;
    }
    static int BoxesSaying(const std::string& key) {
        int count = 0;
        // Only visible boxes count, and the text is compared in its localized form, so the key
        // must match the whole message.
        for (auto* box : eng::Engine::Current().FindObjectsOfType<Game::MessageBoxControl>())
            if (box->gameObject().activeInHierarchy() && box->ContentText &&
                box->ContentText->text == Game::LocalizationText::Get(key))
                ++count;
        return count;
    }
    // Sets the held battle points.
    void SetBattlePoints(int count) {
        auto record = Account().ItemManager->GetRecoverItemMap_byID(Game::PublicVariableStaticData::BPStaticID());
        ASSERT_NE(record, nullptr);
        record->Count = count;
        // No point regenerates during the test.
        record->LastAddTime = Game::TimeHelper::NowTime();
    }
    // The create flow up to the role choice's confirm, for the co-operative activity.
    void CreateAndConfirm(CoGameRoomListPanel& page) {
        // Set directly because selecting the activity on the page would send another list query.
        page.NowActivity = Game::ActivityStaticData::GetStaticData(kCoopActivity);
        page.OnCreateRoom();
        Game::CreateCoGamePanel* create = nullptr;
        // Each panel appears some frames after the call that opens it, so both are waited for. A
        // wait that fails ends only this helper, and the test goes on with its own checks.
        ASSERT_TRUE(StepUntilReal(
            [&] {
                const auto shown = eng::Engine::Current().FindObjectsOfType<Game::CreateCoGamePanel>();
                create = shown.empty() ? nullptr : shown.front();
                return create != nullptr;
            },
            10));
        create->OnCreate();
        Game::EnterSceneUIControl* entry = nullptr;
        ASSERT_TRUE(StepUntilReal(
            [&] {
                entry = PanelOf<Game::EnterSceneUIControl>();
                return entry && entry->gameObject().activeInHierarchy();
            },
            10));
        // The confirm is the last step here. What follows depends on the battle points and the
        // room server, which the test has to set up before the call.
        entry->OnEnterScene();
    }
};

TEST_F(CoopRoomListTest, TheRoomsListOwnThenFoughtThenOthersWithTheirTimesCountsAndAGroupFilter) {
    // Held before the page opens, so that its very first query is caught as well.
    HoldReplies(StageManager::QueryPVERoomListRoute);
    CoGameRoomListPanel* page = OpenPage();
    ASSERT_NE(page, nullptr);
    SetClocks(At(3, 1, 10));
    const eng::DateTime now = Game::TimeHelper::NowTime();
    // The clock stands at 10:00:00, so the rooms end at 11:05:07, and OVER at 10:00:30.
    const eng::DateTime end = now.AddSeconds(3600 + 5 * 60 + 7);
    // The reply mixes the kinds on purpose: A is this client's own room, B becomes a fought one
    // through the battle records, and C, G and OVER belong to others.
    const Json rooms = {Room("C", "777", kCoopScene, end), Room("B", "778", kCoopScene, end, 2),
                        Room("A", OwnID(), kCoopScene, end, 1, false), Room("G", "779", kOtherGroupScene, end),
                        Room("OVER", "780", kCoopScene, now.AddSeconds(30))};
    ReleaseList(rooms, Json::array({"B"}));
    // The next frame a quarter of a second before 10:00:00, 1 h 5 min 7 s (and a little) before the rooms' end.
    SetClocks(At(3, 1, 9, 59, 59).AddSeconds(0.5));
    Step(2, 0.1f);
    const auto listed = Listed(*page);
    ASSERT_EQ(listed.size(), 5u);
    // Only the first two places are checked, since the order among the other rooms is not part of
    // the rule.
    EXPECT_EQ(std::vector<std::string>(listed.begin(), listed.begin() + 2), (std::vector<std::string>{"A", "B"}));
    PVERoomDBInfoUI* own = Row("A");
    PVERoomDBInfoUI* fought = Row("B");
    ASSERT_NE(own, nullptr);
    ASSERT_NE(fought, nullptr);
    // Of the 1 h 5 min 7 s left, the row shows the minutes and seconds without the hour.
    EXPECT_EQ(own->EndTime->text, "05:07");
    EXPECT_EQ(fought->NowParticipate->text, "2 / 5");
    EXPECT_EQ(fought->JoinButtonKey->text, Game::LocalizationText::Get("UI_Room_JoinAgain"));
    EXPECT_EQ(Row("C")->JoinButtonKey->text, Game::LocalizationText::Get("UI_Room_Join"));
    // A was sent with CanJoin false and is this client's own, so it has the button to open it. B
    // belongs to another member and gets none.
    EXPECT_TRUE(own->CanJoinBtn->activeSelf()) << "the owner may open a closed room";
    EXPECT_FALSE(fought->CanJoinBtn->activeSelf());

    // A row whose end has passed goes at once.
    SetClocks(At(3, 1, 10, 1, 0));
    // At 10:01:00 the end of OVER is 30 s past. No new list is released, so the row must hide
    // itself by the clock.
    Step(2);
    EXPECT_FALSE(Row("OVER")->gameObject().activeSelf());

    // The co-operative activity lists only the rooms of its group; turning its toggle off keeps it selected.
    const auto coop = Game::ActivityStaticData::GetStaticData(kCoopActivity);
    // Selecting an activity asks for the list again, and that query is the one the next release
    // answers.
    page->OnActivitySelect(coop, true);
    ReleaseList(rooms, Json::array({"B"}));
    const auto filtered = Listed(*page);
    EXPECT_EQ(std::count(filtered.begin(), filtered.end(), "G"), 0);
    // A, B, C and OVER remain. The reply held all five rooms, so the client does the filtering,
    // and a passed end hides the row but keeps the room in the list.
    EXPECT_EQ(filtered.size(), 4u);
    const std::size_t queries = ListQueries();
    page->OnActivitySelect(coop, false);
    Step(2);
    EXPECT_EQ(page->NowActivity, coop);
    EXPECT_EQ(ListQueries(), queries) << "deselecting asks nothing";
}

TEST_F(CoopRoomListTest, OpeningTheOwnRoomToOthersHidesItsButtonForGood) {
    ASSERT_TRUE(InLobby());
    bool created = false;
    // The room is made through the manager and not the page, so the page opened afterwards gets it
    // in its first list.
    Account().StageManager->CreatePVERoom(kCoopScene, [&](auto error, auto room) { created = !error && room; });
    ASSERT_TRUE(StepUntilReal([&] { return created; }, 10));
    CoGameRoomListPanel* page = OpenPage();
    ASSERT_NE(page, nullptr);
    ASSERT_FALSE(page->PVERoomDBInfoContainer->Infos.empty());
    // Own rooms come first in the list, so the front entry is the one just created.
    const std::string id = page->PVERoomDBInfoContainer->Infos.front()->_id;
    PVERoomDBInfoUI* row = Row(id);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(row->CanJoinBtn->activeSelf());
    row->OnSetRoomCanJoin();
    ASSERT_TRUE(StepUntilReal([&] { return !row->CanJoinBtn->activeSelf(); }, 10));
    EXPECT_EQ(Received(StageManager::SetRoomCanJoinRoute).size(), 1u);
    // No new list was queried, so the button can stay hidden only if opening the room also changed
    // the record the row holds.
    row->SetPVERoomDBInfo(row->GetPVERoomDBInfo());
    EXPECT_FALSE(row->CanJoinBtn->activeSelf()) << "refilled from the same record";
}

TEST_F(CoopRoomListTest, JoiningARoomTheServerNoLongerKnowsShowsTheBoxAndQueriesAgain) {
    CoGameRoomListPanel* page = OpenPage();
    ASSERT_NE(page, nullptr);
    // The box is answered with yes by itself, which is what sets off the second list query. The
    // count is taken before the join so that exactly one more can be expected.
    gc_test::AnswerBoxes(Game::MessageBoxControl::AutoAnswerMode::Yes);
    const std::size_t queries = ListQueries();
    page->OnJoinRoom("no-such-room");
    ASSERT_TRUE(StepUntilReal([&] { return ListQueries() == queries + 1; }, 10)) << "OK queries the list again";
    EXPECT_EQ(Received(StageManager::QueryPVERoomRoute).size(), 1u);
    EXPECT_FALSE(Game::EnterSceneUIControl::IsShow());
}

TEST_F(CoopRoomListTest, WithoutBattlePointsTheConfirmOpensThePurchaseAndCreatesNothing) {
    CoGameRoomListPanel* page = OpenPage();
    ASSERT_NE(page, nullptr);
    SetBattlePoints(0);
    CreateAndConfirm(*page);
    ASSERT_TRUE(StepUntilReal(
        [] { return !eng::Engine::Current().FindObjectsOfType<Game::BuyEnergyPopupUIControl>().empty(); }, 10))
        << "the purchase popup";
    // A request sent late would still show up within this time; without it the empty checks could
    // pass too early.
    StepFor(0.3);
    EXPECT_TRUE(Received(StageManager::CreatePVERoomRoute).empty());
    EXPECT_TRUE(Received(Game::MatchRoomManager::GetServerIPRoute).empty());
    EXPECT_EQ(Game::RoomNetworkManager::Instance(), nullptr) << "no room-server link";
}

TEST_F(CoopRoomListTest, ACreatedBossRoomIsMadeOnTheRoomServerAndStartedAtOnce) {
    CoGameRoomListPanel* page = OpenPage();
    ASSERT_NE(page, nullptr);
    SetBattlePoints(5);
    CreateAndConfirm(*page);
    // The start leaves the lobby (and the page) for the battle.
    ASSERT_TRUE(StepUntilReal([] { return Game::RoomNetworkManager::GetRoomControl() != nullptr; }, 15))
        << "the boss room was created and started without waiting for anyone";
    ASSERT_EQ(Received(StageManager::CreatePVERoomRoute).size(), 1u);
    // The id comes from the room on the room server. Asking the game server for the same id shows
    // that both speak of one boss room.
    const std::string boss = Game::RoomNetworkManager::GetRoomControl()->RoomInfo->BossID;
    ASSERT_FALSE(boss.empty());
    bool known = false;
    // Kept apart from `known`, so that an answer without the room ends the wait and fails the
    // check below, not the wait itself.
    bool answered = false;
    Account().StageManager->QueryPVERoom(boss, [&](auto error, auto room) {
        known = !error && room && room->_id == boss;
        answered = true;
    });
    ASSERT_TRUE(StepUntilReal([&] { return answered; }, 10));
    EXPECT_TRUE(known) << "the room-server room is the game server's new boss room";
}

TEST_F(CoopRoomListTest, ALinkLostBeforeTheStartShowsOneDisconnectBoxAndNothingMore) {
    CoGameRoomListPanel* page = OpenPage();
    ASSERT_NE(page, nullptr);
    SetBattlePoints(5);
    DroppingServer dropping;
    // Must be set before the confirm, as the create flow connects to the room server at this
    // address.
    session.server.SetRoomServerAddress(dropping.Address());
    CreateAndConfirm(*page);
    ASSERT_TRUE(StepUntilReal([] { return BoxesSaying("UI_Room_Disconnect") > 0; }, 15));
    // A second box or another attempt to connect would need a moment to appear, so the counts are
    // taken a second after the first box.
    StepFor(1.0);
    EXPECT_EQ(BoxesSaying("UI_Room_Disconnect"), 1);
    EXPECT_EQ(dropping.accepted.load(), 1) << "no second link";
    EXPECT_EQ(Game::RoomNetworkManager::GetRoomControl(), nullptr);
}

// The HP bar divides by the boss character's maximum, by the largest boss HP for a scene without a boss row.
TEST_F(CoopRoomListTest, TheHPBarDividesByTheBossRowsMaximumOrTheLargestBossHP) {
    ASSERT_TRUE(loggedIn);
    std::int64_t max = 0;
    ASSERT_TRUE(Game::GuildBossInfo::FindBossMaxHP(kOtherGroupScene, max));
    ASSERT_GT(max, 0);
    Game::PVEBossInfo room;
    // Whole-number division can round down: a maximum of 10 would give 2, a share of 0.2. The
    // expected value is therefore worked out from NowHP and not written as 0.25.
    room.NowHP = max / 4;
    room.Scene = kOtherGroupScene;
    EXPECT_FLOAT_EQ(PVERoomDBInfoUI::HPShare(room), static_cast<float>(room.NowHP) / static_cast<float>(max));
    room.Scene = kCoopScene; // no boss row
    room.NowHP = Game::PVEBossInfo::sMaxHP / 2;
    EXPECT_FLOAT_EQ(PVERoomDBInfoUI::HPShare(room), 0.5f);
}

} // namespace
} // namespace coop_list
} // namespace room_test
