// The room broker end to end: the client's MatchRoomManager against the in-process devserver, which answers from
// the reports of a room server that checks members against it; the client's room link joins and creates through
// the broker's answers.
#include "RoomTestSupport.h"
#include "support/RoomKey.h"

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/model/AccountManager.h"
#include "challenges/ChallengeBattleLinks.h"
#include "challenges/ChallengesInstall.h"
#include "challenges/ui/PVENetMessageBox.h"
#include "content/LocalizationText.h"
#include "core/ClientServices.h"
#include "core/ui/ConnectionUI.h"
#include "devserver/DevStore.h"
#include "net/http/WWWManager.h"
#include "progression/data/SceneStaticData.h"
#include "room/RoomSettings.h"
#include "rooms/KingRankDataList.h"
#include "rooms/LobbyControl.h"
#include "rooms/MatchRoomControl.h"
#include "rooms/MatchRoomManager.h"
#include "rooms/RoomDBInfoContainer.h"
#include "rooms/RoomNetworkManager.h"
#include "rooms/ServerInfos.h"
#include "rooms/data/EndPointData.h"
#include "rooms/data/QueryRoomInfo.h"
#include "rooms/data/RoomInfo.h"
#include "support/client/AccountManagers.h"
#include "support/client/AccountServerTest.h"
#include "support/client/DevPeer.h"
#include "support/client/ScreenScene.h"

namespace room_test {
namespace {

using Game::MatchRoomManager;

// This suite is no client suite: the account model's managers are registered here.
[[maybe_unused]] const bool kManagersRegistered = (gc_test::RegisterAccountManagers(), true);

class RoomBrokerTest : public gc_test::RequestsServerTest {
protected:
    void SetUp() override {
        RequestsServerTest::SetUp();
        // The shipped scene rows, which the room server sizes rooms by (the demo tables have no co-operative one).
        room::RoomTables::Load(eng::Folders::Resources());
        room::RoomServerOptions options;
        options.settings = room::RoomSettings::Load(eng::Folders::Resources());
        options.settings.roomServerKey = gc_test::kRoomKey;
        options.gameServerAddress = session.server.Address();
        server = std::make_unique<room::RoomServer>(std::move(options));
        ASSERT_TRUE(server->Start());
        session.server.SetRoomServerAddress(server->Address());
        ForgetSent();
    }
    void TearDown() override { server->Stop(); }

    MatchRoomManager& Broker() { return *account->MatchRoomManager; }
    template <class Reply> using Answer = std::pair<std::shared_ptr<Game::WWWError>, std::shared_ptr<Reply>>;
    template <class Reply, class Send> Answer<Reply> Ask(Send send) {
        return Await<Answer<Reply>>([&](auto done) {
            send([done](std::shared_ptr<Game::WWWError> error, std::shared_ptr<Reply> reply) {
                done(Answer<Reply>{std::move(error), std::move(reply)});
            });
        });
    }
    // A room of the scene created by the known account (with its live session) over a raw member link; its id once
    // the devserver knows it (it may still refuse this account the room).
    std::string RoomOnTheServer(const std::string& scene = kCoopScene) {
        const std::string aid = devserver::DevStore::KnownAccountID;
        master = std::make_unique<RoomPeer>(server->Port());
        const std::string id = CreateWithSession(*master, aid, Game::WWWManager::GetSessionID(aid), scene);
        if (id.empty()) return {};
        const bool listed = WaitFor([&] {
            master->Poll();
            auto listing = Ask<Game::EndPointData>([&](auto done) { Broker().GetRoomServerIP(id, done); });
            if (listing.first) return listing.first->ID != MatchRoomManager::RoomNotFoundError;
            return listing.second && listing.second->ID == id;
        });
        return listed ? id : std::string();
    }

    std::unique_ptr<room::RoomServer> server;
    std::unique_ptr<RoomPeer> master;
};

TEST_F(RoomBrokerTest, MatchingJoinsALiveLobbyRoomAndOtherwiseCreatesOnTheRoomServer) {
    const auto empty = Ask<Game::EndPointData>([&](auto done) { Broker().MatchPVERoom(kCoopScene, "", done); });
    ASSERT_EQ(empty.first, nullptr);
    ASSERT_NE(empty.second, nullptr);
    EXPECT_EQ(empty.second->ID, "") << "no room yet: create one";
    EXPECT_EQ(empty.second->Port, server->Port());

    const std::string id = RoomOnTheServer();
    ASSERT_FALSE(id.empty());
    const auto match = Ask<Game::EndPointData>([&](auto done) { Broker().MatchPVERoom(kCoopScene, "", done); });
    ASSERT_NE(match.second, nullptr);
    EXPECT_EQ(match.second->ID, id);
    const auto again = Ask<Game::EndPointData>([&](auto done) { Broker().MatchPVERoom(kCoopScene, id, done); });
    ASSERT_NE(again.second, nullptr);
    EXPECT_EQ(again.second->ID, "") << "the room just left is not offered again";
    const auto otherScene = Ask<Game::EndPointData>([&](auto done) { Broker().MatchPVERoom(kSoloScene, "", done); });
    ASSERT_NE(otherScene.second, nullptr);
    EXPECT_EQ(otherScene.second->ID, "");

    Game::QueryRoomInfo query;
    query.SceneId = kCoopScene;
    const auto list = Ask<Game::RoomDBInfoContainer>([&](auto done) { Broker().QueryRoomList(query, done); });
    ASSERT_NE(list.second, nullptr);
    ASSERT_EQ(list.second->Infos.size(), 1u);
    EXPECT_EQ(list.second->Infos[0]->_id, id);
    EXPECT_EQ(list.second->Infos[0]->Master, devserver::DevStore::KnownAccountID);
    EXPECT_EQ(list.second->Infos[0]->Count, 1);
}

TEST_F(RoomBrokerTest, AnUnknownRoomIsRoomNotFoundAndTheRegionsNameTheirNumber) {
    const auto missing = Ask<Game::EndPointData>([&](auto done) { Broker().GetRoomServerIP("no-such-room", done); });
    ASSERT_NE(missing.first, nullptr);
    EXPECT_EQ(missing.first->ID, MatchRoomManager::RoomNotFoundError);
    EXPECT_EQ(missing.second, nullptr);

    const auto regions = Ask<Game::ServerInfos>([&](auto done) { Broker().QueryRegionsInfo(done); });
    ASSERT_NE(regions.second, nullptr);
    ASSERT_EQ(regions.second->InfoList.size(), 1u);
    EXPECT_EQ(regions.second->InfoList[0]->_id, regions.second->InfoList[0]->Region);
    EXPECT_EQ(regions.second->InfoList[0]->Port, server->Port());
}

TEST_F(RoomBrokerTest, EveryRegionRequestCarriesTheBestRegionOfItsSendTime) {
    Ask<Game::EndPointData>([&](auto done) { Broker().GetServerIP(done); });
    Broker().BestRegion = 3;
    Ask<Game::EndPointData>([&](auto done) { Broker().MatchPVPRoom(done); });
    Ask<Game::EndPointData>([&](auto done) { Broker().MatchPVERoom(kCoopScene, "R0", done); });
    ASSERT_EQ(SentTo(MatchRoomManager::GetServerIPRoute).size(), 1u);
    EXPECT_EQ(SentTo(MatchRoomManager::GetServerIPRoute)[0]["Region"], 1);
    EXPECT_EQ(SentTo(MatchRoomManager::MatchPVPRoomRoute).at(0)["Region"], 3);
    const Json pve = SentTo(MatchRoomManager::MatchPVERoomRoute).at(0);
    EXPECT_EQ(pve["Region"], 3);
    EXPECT_EQ(pve["SceneID"], kCoopScene);
    EXPECT_EQ(pve["LastRoom"], "R0");
}

TEST_F(RoomBrokerTest, TheKingRankingSortsThePlayersOwnNamedRowIn) {
    const auto set = Await<std::shared_ptr<Game::WWWError>>(
        [&](auto done) { Broker().GMSetKingScore(250, [done](std::shared_ptr<Game::WWWError> e) { done(e); }); });
    ASSERT_EQ(set, nullptr) << "the known account is a GM account";
    const auto ranking = Ask<Game::KingRankDataList>([&](auto done) { Broker().QueryWorldKingRankDatas(done); });
    ASSERT_EQ(ranking.first, nullptr);
    ASSERT_NE(ranking.second, nullptr);
    EXPECT_EQ(ranking.second, Broker().WorldKingRankDatas);
    const auto& rows = ranking.second->RankList;
    ASSERT_EQ(rows.size(), 1u) << "the own row joins the list";
    EXPECT_EQ(rows[0]->Name, Info().Name);
    EXPECT_EQ(rows[0]->Score, 250);
    EXPECT_EQ(rows[0]->Rank, 1);
    EXPECT_TRUE(std::is_sorted(rows.begin(), rows.end(), [](auto& a, auto& b) { return a->Rank < b->Rank; }));
}

TEST_F(RoomBrokerTest, TheOwnRowIsSortedAmongTheOthersByRank) {
    Game::KingRankDataList list;
    for (int rank : {3, 1, 4}) {
        auto row = std::make_shared<Game::KingRankData>();
        row->Rank = rank;
        list.RankList.push_back(row);
    }
    list.MyData->Rank = 2;
    Broker().ApplyWorldKingRankDatas(list);
    std::vector<int> ranks;
    for (const auto& row : Broker().WorldKingRankDatas->RankList)
        ranks.push_back(row->Rank);
    EXPECT_EQ(ranks, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(Broker().WorldKingRankDatas->RankList[1]->Name, Info().Name);
}

TEST_F(RoomBrokerTest, TheGmRoutesRefuseAnAccountThatIsNoGm) {
    gc_test::DevPeer other(session.server.Address());
    const Json login = other.Login("");
    ASSERT_TRUE(login.is_object());
    const std::string aid = login["AID"];
    for (const char* route : {MatchRoomManager::GMSetKingScoreRoute, MatchRoomManager::GMKingPVPEndGameRoute,
                              MatchRoomManager::GMPVP1V1EndGameRoute}) {
        const std::string reply = other.Send(route, {{"AID", aid}, {"Score", 10}, {"RoleIDs", Json::array()}});
        EXPECT_EQ(reply.rfind("NoRight_", 0), 0u) << route << ": " << reply;
    }
}

// The two flows from a screen: create opens a room on the server the broker names; a join of an unknown id makes
// no link.
TEST_F(RoomBrokerTest, TheCreateFlowOpensARoomAndARefusedJoinMakesNoLink) {
    const auto scene = Game::SceneStaticData::GetStaticData(kCoopScene);
    ASSERT_NE(scene, nullptr);
    Game::MatchRoomControl::ProcessCreateRoom(*account, scene, false);
    ASSERT_TRUE(WaitFor([] { return Game::RoomNetworkManager::IsInLobbyRoom(); }));
    Game::RoomNetworkManager* link = Game::RoomNetworkManager::Instance();
    ASSERT_NE(link, nullptr);
    EXPECT_TRUE(link->LobbyControl->IsRoomMaster);
    EXPECT_EQ(link->LobbyControl->RoomInfo->SceneID, kCoopScene);
    EXPECT_EQ(SentTo(MatchRoomManager::GetServerIPRoute).size(), 1u);
    const std::string id = link->LobbyControl->RoomInfo->ID;

    // The room is listed; then a join of an unknown id destroys the old link first and makes none.
    ASSERT_TRUE(WaitFor([&] {
        auto listing = Ask<Game::EndPointData>([&](auto done) { Broker().GetRoomServerIP(id, done); });
        return listing.second != nullptr;
    }));
    const std::size_t asked = SentTo(MatchRoomManager::GetRoomServerIPRoute).size();
    Game::MatchRoomControl::ProcessJoinRoom(*account, "no-such-room");
    EXPECT_EQ(Game::RoomNetworkManager::Instance(), nullptr) << "every flow destroys the old link first";
    ASSERT_TRUE(WaitFor([&] { return SentTo(MatchRoomManager::GetRoomServerIPRoute).size() > asked; }));
    StepUntilReal([] { return false; }, 1.0);
    EXPECT_EQ(Game::RoomNetworkManager::Instance(), nullptr) << "a refused join makes no link";
}

// The flows as a screen runs them: with the main canvas, so that their boxes show.
class RoomBrokerFlowTest : public RoomBrokerTest {
protected:
    static std::string Box(const char* title, const char* content) {
        return Game::LocalizationText::Get(title) + "|" + Game::LocalizationText::Get(content);
    }
    gc_test::ScreenScene scene{account.get()};
};

// A refused join shows the box of its error; the other member's room stays as it was.
TEST_F(RoomBrokerFlowTest, ARefusedJoinShowsTheBoxOfItsError) {
    const std::string lowRoom = RoomOnTheServer("305"); // a scene whose minimum fight value the account is below
    ASSERT_FALSE(lowRoom.empty());
    Game::MessageBoxControl::DestroyAllBox();
    Step();
    struct Case {
        std::string room;
        std::string box;
    };
    for (const Case& c : {Case{"no-such-room", Box("UI_MsgBox_Msg", "UI_Room_NoRoom")},
                          Case{lowRoom, Box("UI_MsgBox_Msg", "UI_Adventure_FightValueNotEnough")}}) {
        SCOPED_TRACE(c.room);
        const std::size_t asked = SentTo(MatchRoomManager::GetRoomServerIPRoute).size();
        Game::MatchRoomControl::ProcessJoinRoom(*account, c.room);
        ASSERT_TRUE(WaitFor([&] { return !scene.BoxTexts().empty(); }));
        EXPECT_EQ(scene.BoxTexts(), std::vector<std::string>{c.box});
        EXPECT_EQ(SentTo(MatchRoomManager::GetRoomServerIPRoute).size(), asked + 1);
        EXPECT_FALSE(Game::ConnectionUI::IsShow());
        EXPECT_EQ(Game::RoomNetworkManager::Instance(), nullptr);
        Game::MessageBoxControl::DestroyAllBox();
        Step();
    }
    EXPECT_EQ(server->RoomCount(), 1u);
}

// The context a flow opens its room with comes from the challenges' links as their install sets them, and opens the
// room box by the key their screens register: the box opens once the room is entered and the connecting overlay goes.
TEST_F(RoomBrokerFlowTest, TheCreateFlowOpensTheRoomBoxOfTheContextTheChallengesMake) {
    Game::ChallengeBattleLinks::Install(Game::ClientServices::Current());
    Game::RegisterChallengesScreens(Game::ClientServices::Current());
    Game::MatchRoomControl::ProcessCreateRoom(*account, Game::SceneStaticData::GetStaticData(kCoopScene), false);
    ASSERT_TRUE(WaitFor([] { return Game::PVENetMessageBox::IsShow(); })) << "no room box opened";
    EXPECT_FALSE(Game::ConnectionUI::IsShow());
    EXPECT_TRUE(Game::RoomNetworkManager::IsInLobbyRoom());
}

// A create the broker cannot place hides the overlay and says nothing.
TEST_F(RoomBrokerFlowTest, ACreateWithoutARoomServerEndsSilently) {
    session.server.SetRoomServerAddress("");
    Game::MatchRoomControl::ProcessCreateRoom(*account, Game::SceneStaticData::GetStaticData(kCoopScene), false);
    EXPECT_TRUE(Game::ConnectionUI::IsShow()) << "the flow starts with the connecting overlay";
    ASSERT_TRUE(WaitFor([&] { return SentTo(MatchRoomManager::GetServerIPRoute).size() == 1; }));
    StepUntilReal([] { return false; }, 0.3);
    EXPECT_FALSE(Game::ConnectionUI::IsShow());
    EXPECT_TRUE(scene.BoxTexts().empty());
    EXPECT_EQ(Game::RoomNetworkManager::Instance(), nullptr);
}

} // namespace
} // namespace room_test
