// The client's room link and its lobby phase against the room server in-process (stepped on the test's clock, a
// fake game server knowing the accounts' sessions), with scripted RoomPeers as the other members.
#include "RoomTestSupport.h"

#include <stdexcept>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/model/AccountManager.h"
#include "challenges/PVELobbyControlContext.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "net/http/WWWManager.h"
#include "net/json/JsonSerializer.h"
#include "net/socket/IConnection.h"
#include "progression/data/SceneStaticData.h"
#include "rooms/ILobbyControlContext.h"
#include "rooms/LobbyControl.h"
#include "rooms/RoomControl.h"
#include "rooms/RoomNetworkManager.h"
#include "rooms/data/NetPlayerInfo.h"
#include "rooms/data/RoomInfo.h"
#include "rooms/data/ServerInfo.h"
#include "support/EngineTest.h"
#include "support/client/RecordingConnection.h"

namespace room_test {
namespace {

using Game::RoomNetworkManager;
using Game::GNET::LobbyControl;
using gc_test::RecordingConnection;

// A screen context that writes down every event in order, with the controller's state at OnDisconnect.
class RecordingContext final : public Game::GNET::ILobbyControlContext {
public:
    LobbyControl* GetLobbyControl() const override { return control; }
    // The controller is kept as a bare pointer and the context owns nothing. Tests read it to see
    // a controller attach on connect and drop back to null once that controller is gone.
    void SetLobbyControl(LobbyControl* inControl) override { control = inControl; }
    void OnNetConnect() override { events.push_back("Connect"); }
    void OnNetRefreshList() override { events.push_back("Refresh"); }
    void OnNetCreateRoom() override { events.push_back("Create"); }
    void OnNetJoinRoom() override { events.push_back("Join"); }
    void OnNetLeaveRoom() override { events.push_back("Leave"); }
    void OnDisconnect() override {
        events.push_back("Disconnect");
        // The event is written down before the throw, so a test can still prove that the
        // disconnect was heard by a screen that failed while handling it.
        if (throwOnDisconnect) throw std::runtime_error("the screen is gone");
    }
    void OnNetJoinError() override { events.push_back("JoinError"); }
    void OnNetStartRoom() override { events.push_back("Start"); }
    void OnSetRoomMaster() override { events.push_back("Master"); }
    void OnStartEnterRoomScene() override { events.push_back("EnterScene"); }
    void OnAskStartRoom() override { events.push_back("Ask"); }
    // The flag goes into the event's text, so one comparison of the event list checks both that
    // the answer came and what it was.
    void OnNetResponseRoomStart(bool canStart) override { events.push_back(canStart ? "Answer:yes" : "Answer:no"); }

    // Counts exact matches over the whole list, never clearing it. A test that wants only later
    // events must compare with an earlier count or clear the list itself.
    std::size_t Count(const std::string& event) const {
        return static_cast<std::size_t>(std::count(events.begin(), events.end(), event));
    }

    LobbyControl* control = nullptr;
    std::vector<std::string> events;
    bool throwOnDisconnect = false;
};

// One id serves as the account's key, as the key of its session in the fake game server and, in
// the message tests, as the link's NetID.
constexpr const char* kAccount = "70001";

// Runs client, server and peers on one thread: nothing on the server moves unless a test polls it,
// and the server's time stands still unless a test changes now. Waiting therefore means pumping,
// never just sleeping.
class RoomLinkTest : public gc_test::EngineTest {
protected:
    void SetUp() override {
        LoadContentOnce();
        // The timeout and the session id are process-wide. Connecting a room link turns the
        // timeout negative, so both are saved here and put back in TearDown, or later tests would
        // inherit them.
        savedTimeOut_ = Net::PollingConnection::s_TimeOut;
        savedSession_ = Game::WWWManager::GetSessionID({});
        room::RoomServerOptions options;
        options.stepped = true;
        // The server reads now through this pointer each time it asks for the time, so adding 1000
        // to now moves it one second on without any real waiting.
        options.clock = [this] { return now; };
        options.gameServer = game;
        server = std::make_unique<room::RoomServer>(std::move(options));
        ASSERT_TRUE(server->Start());
        account = std::make_unique<Game::AccountManager>();
        account->AccountData = std::make_shared<Game::AccountData>();
        account->AccountData->Info = std::make_shared<Game::AccountInfo>();
        account->AccountData->Info->_id = kAccount;
        account->AccountData->Info->Name = "Linked";
        account->AccountData->Info->Level = 12;
        // The client's session and the one the game server knows must be the same for a create to
        // be accepted. The refused-create test changes only the second of the two.
        Game::WWWManager::SetSessionID({}, SessionOf(kAccount));
        game->sessions[kAccount] = SessionOf(kAccount);
    }
    void TearDown() override {
        // The link goes first, while the server, the account and the connection's other end still
        // exist. The step after it gives the engine a frame to finish the destruction.
        RoomNetworkManager::DestoryInstance();
        Step();
        // Each peer holds a callback that polls the server, so the peers are dropped before the
        // server stops.
        peers.clear();
        server->Stop();
        Net::PollingConnection::s_TimeOut = savedTimeOut_;
        Game::WWWManager::SetSessionID({}, savedSession_);
        // Some tests pause the game with a time scale of 0, and the scale is shared by the whole
        // process.
        eng::Time::SetTimeScale(1);
    }

    // The port is asked of the running server rather than fixed, so this is valid only after SetUp
    // has started it. Domain stays unset, which leaves the IP text to be used.
    Game::ServerInfo ThisServer() const {
        Game::ServerInfo info;
        info.IP = "127.0.0.1";
        info.Port = server->Port();
        return info;
    }
    // A new link object connected (or not) with a fresh recording context.
    RoomNetworkManager* NewLink(std::shared_ptr<RecordingContext>& context, bool* connected = nullptr,
                                const Game::ServerInfo* where = nullptr) {
        // The caller's pointer shares the context, so the recorded events can still be read after
        // the link has been destroyed.
        context = std::make_shared<RecordingContext>();
        auto* link = eng::GameObject::Create("RoomNetwork")->AddComponent<RoomNetworkManager>();
        link->Account = account.get();
        bool outcome = false;
        // Kept apart from the outcome, because a callback that never ran and one that reported a
        // failure would both leave outcome false.
        bool called = false;
        // The callback writes to locals of this method by reference. That holds only while
        // StartConnect calls it before returning, which the check after it confirms.
        link->StartConnect(where ? *where : ThisServer(), context, [&](bool ok) {
            called = true;
            outcome = ok;
        });
        EXPECT_TRUE(called) << "the callback has run when StartConnect returns";
        if (connected) *connected = outcome;
        // The game object owns the component, so callers get a bare pointer that must not be used
        // once the link has been destroyed and the engine has stepped.
        return link;
    }
    // One frame of the client and one pass of the server and of every peer.
    void Pump() {
        // The server goes first, so whatever it sends in this pass can be read by the client's
        // frame and by the peers in the same pump.
        server->Poll();
        Step();
        for (auto& peer : peers)
            peer->PollLink();
    }
    // The condition is tested before the deadline and before any pump: one that already holds
    // costs no frame, and one met by the last pump still counts. The limit is real time, not now,
    // so waiting here never moves the server's idle check on.
    bool PumpUntil(const std::function<bool()>& condition, int timeoutMs = 10000) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (!condition()) {
            if (std::chrono::steady_clock::now() >= end) return false;
            Pump();
            // A short rest keeps the loop from spinning at full speed while bytes travel through
            // the sockets.
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return true;
    }
    void PumpFor(int ms) {
        // The condition never holds, so this always runs to its deadline and the false result is
        // dropped. Tests use it to show that nothing more happens, such as a second disconnect.
        PumpUntil([] { return false; }, ms);
    }
    RoomPeer& Peer(const std::string& aid) {
        // The session is registered before the peer connects, so the game server already knows the
        // account when the peer asks to join.
        game->sessions[aid] = SessionOf(aid);
        // The peer gets a way to poll the server because the stepped server would otherwise not
        // move while the peer waits for a message on the same thread.
        peers.push_back(std::make_unique<RoomPeer>(server->Port(), [this] { server->Poll(); }));
        // The reference stays good when more peers are added: the vector may move its pointers,
        // but not the peers they point to.
        return *peers.back();
    }
    // A link in a room it created on the co-operative scene.
    RoomNetworkManager* InCreatedRoom(std::shared_ptr<RecordingContext>& context) {
        bool connected = false;
        RoomNetworkManager* link = NewLink(context, &connected);
        EXPECT_TRUE(connected);
        // The create waits for the NetID, the first thing the server tells a new link.
        EXPECT_TRUE(PumpUntil([&] { return !link->NetID.empty(); }));
        // Null when the room was not made, so that the caller's assertion stops the test before it uses the room.
        if (!link->LobbyControl) return nullptr;
        link->LobbyControl->CreateRoom(kCoopScene, false);
        const bool created =
            PumpUntil([&] { return RoomNetworkManager::IsInLobbyRoom() && context->Count("Create") == 1; });
        // The flag is tested first on purpose. After a failed wait the link may have closed and
        // been destroyed, so it must not be read then.
        return created && link->LobbyControl ? link : nullptr;
    }

    // Milliseconds on the server's clock. The start value matters little, as tests only add to it.
    std::int64_t now = 1'000'000;
    std::shared_ptr<FakeGameServer> game = std::make_shared<FakeGameServer>();
    std::unique_ptr<room::RoomServer> server;
    std::unique_ptr<Game::AccountManager> account;
    std::vector<std::unique_ptr<RoomPeer>> peers;

private:
    // The initial value is only a placeholder until SetUp stores the real one.
    int savedTimeOut_ = 18;
    std::string savedSession_;
};

TEST_F(RoomLinkTest, ALinkHearsItsNetIdCreatesARoomAndSeesAnotherMemberArrive) {
    std::shared_ptr<RecordingContext> context;
    bool connected = false;
    RoomNetworkManager* link = NewLink(context, &connected);
    ASSERT_TRUE(connected);
    EXPECT_EQ(RoomNetworkManager::Instance(), link);
    EXPECT_LT(Net::PollingConnection::s_TimeOut, 0) << "the idle check is off once a room link connects";
    ASSERT_NE(link->LobbyControl, nullptr);
    // The context was handed the same controller the link owns, so a screen and the link act on
    // one object.
    EXPECT_EQ(context->control, link->LobbyControl.get());
    ASSERT_TRUE(PumpUntil([&] { return !link->NetID.empty(); }));
    EXPECT_GE(context->Count("Connect"), 1u);
    EXPECT_FALSE(RoomNetworkManager::IsInLobbyRoom()) << "no room before the room server confirmed one";

    link->LobbyControl->CreateRoom(kCoopScene, false);
    ASSERT_TRUE(PumpUntil([&] { return context->Count("Create") == 1; }));
    // The reference is good for the rest of the test because the link keeps its controller for as
    // long as it stays in the lobby phase.
    LobbyControl& lobby = *link->LobbyControl;
    EXPECT_TRUE(lobby.IsRoomMaster);
    EXPECT_TRUE(RoomNetworkManager::IsInLobbyRoom());
    EXPECT_EQ(lobby.RoomInfo->SceneID, kCoopScene);
    const auto own = lobby.GetPlayerInfo();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->Name, "Linked");
    // The own entry keeps its session, while the entry of the other member further down must have
    // none: a session is never shown to another client.
    EXPECT_EQ(own->Session, SessionOf(kAccount));

    RoomPeer& other = Peer("70002");
    // A JSON object means that the message arrived, and the assertion stops the test before it
    // sends a join on a link that was not set up.
    ASSERT_TRUE(other.WaitFor("NetID").is_object());
    other.Send(JoinMessage("70002", lobby.RoomInfo->ID));
    ASSERT_TRUE(other.WaitFor("JoinR").is_object());
    ASSERT_TRUE(PumpUntil([&] { return lobby.NetPlayerInfoMap->count("70002") == 1; }));
    EXPECT_FALSE(lobby.NetPlayerInfoMap->at("70002")->Session.has_value());
    EXPECT_GE(context->Count("Refresh"), 1u);

    // The other member leaves: its entry goes, the list is redrawn.
    const std::size_t refreshes = context->Count("Refresh");
    other.Send({{"Close", 1}});
    ASSERT_TRUE(PumpUntil([&] { return lobby.NetPlayerInfoMap->count("70002") == 0; }));
    // Compared with the count taken just before the close, since the arrival had already caused
    // refreshes of its own.
    EXPECT_GT(context->Count("Refresh"), refreshes);
    EXPECT_TRUE(lobby.IsRoomMaster);
}

TEST_F(RoomLinkTest, ASecondLinkDestroysTheFirstWhoseContextHearsTheDisconnect) {
    std::shared_ptr<RecordingContext> first;
    ASSERT_NE(InCreatedRoom(first), nullptr);
    ASSERT_EQ(first->Count("Disconnect"), 0u);

    RoomNetworkManager::DestoryInstance();
    // Checked without a pump in between: the context hears the disconnect during the call itself,
    // not on a later frame.
    EXPECT_EQ(first->Count("Disconnect"), 1u);
    EXPECT_EQ(RoomNetworkManager::Instance(), nullptr);
    std::shared_ptr<RecordingContext> second;
    bool connected = false;
    RoomNetworkManager* link = NewLink(second, &connected);
    ASSERT_TRUE(connected);
    EXPECT_EQ(RoomNetworkManager::Instance(), link);
    // The first link said it leaves: the room server drops it and its room.
    ASSERT_TRUE(PumpUntil([&] { return server->LinkCount() == 1 && server->RoomCount() == 0; }));
    // Both links' contexts get more frames here, so a late second report to the first, or a stray
    // one to the second, would show up in the counts.
    PumpFor(50);
    EXPECT_EQ(first->Count("Disconnect"), 1u) << "reported once";
    EXPECT_EQ(second->Count("Disconnect"), 0u);
}

TEST_F(RoomLinkTest, TheHeartbeatKeepsAPausedGamesLinkThroughTheServersIdleCheck) {
    std::shared_ptr<RecordingContext> context;
    RoomNetworkManager* link = InCreatedRoom(context);
    ASSERT_NE(link, nullptr) << "the link made no room";
    // The silent peer is the control: it lives through the same 40 seconds without sending, which
    // proves that the idle check really ran and that the heartbeat is what saved the link.
    RoomPeer& silent = Peer("70003");
    ASSERT_TRUE(silent.WaitFor("NetID").is_object());
    eng::Time::SetTimeScale(0);
    // 40 s pass on the server's clock and on the client's unscaled clock, one second a frame.
    for (int second = 0; second < 40; ++second) {
        // Each turn moves the server 1000 ms and the client's unscaled clock 1.0 s, so 40 turns
        // keep both clocks in step even though the scaled clock is stopped.
        now += 1000;
        server->Poll();
        Step(1, 1.0f);
        silent.PollLink();
        // The second poll lets the server take in a beat sent in this frame before its clock moves
        // on again. Without it each beat would count a second late.
        server->Poll();
    }
    PumpFor(50);
    EXPECT_TRUE(silent.closed) << "a member that sends nothing is closed by the idle check";
    EXPECT_EQ(context->Count("Disconnect"), 0u);
    EXPECT_EQ(RoomNetworkManager::Instance(), link);
    EXPECT_TRUE(RoomNetworkManager::IsInLobbyRoom());
}

TEST_F(RoomLinkTest, AServerThatCannotBeReachedOrAnEndPointWithoutAddressIsAFailedConnect) {
    // A port nobody listens on: a server that was stopped.
    int closedPort = 0;
    {
        room::RoomServerOptions options;
        options.stepped = true;
        options.gameServer = game;
        room::RoomServer gone(std::move(options));
        ASSERT_TRUE(gone.Start());
        // The port is read while the server still runs, then freed by stopping it, so connecting
        // to it is refused rather than answered by something else.
        closedPort = gone.Port();
        gone.Stop();
    }
    Game::ServerInfo unreachable;
    unreachable.IP = "127.0.0.1";
    unreachable.Port = closedPort;
    Game::ServerInfo noAddress;
    noAddress.IP = "room.server"; // neither a domain nor an address
    // The port is the live server's, so only the missing address can make this connect fail. The
    // same holds for the unresolvable domain below.
    noAddress.Port = server->Port();
    Game::ServerInfo unresolvable;
    // The invalid top-level domain is reserved and never resolves, so the case does not depend on
    // the network the test runs on.
    unresolvable.Domain = "no-such-host.invalid";
    unresolvable.Port = server->Port();
    for (const Game::ServerInfo* where : {&unreachable, &noAddress, &unresolvable}) {
        SCOPED_TRACE(where->IP.value_or(where->Domain));
        eng::log::Capture logs;
        std::shared_ptr<RecordingContext> context;
        // Starts true so that the false checked below must have been written by NewLink.
        bool connected = true;
        RoomNetworkManager* link = NewLink(context, &connected, where);
        EXPECT_FALSE(connected);
        // The whole list is compared: a failed connect reports one disconnect and never a connect.
        EXPECT_EQ(context->events, std::vector<std::string>{"Disconnect"});
        EXPECT_EQ(link->LobbyControl, nullptr);
        EXPECT_EQ(link->Connection(), nullptr);
        // The failed link still exists, so it is destroyed here to give the next case a clean
        // instance.
        RoomNetworkManager::DestoryInstance();
        Step();
    }
}

// The room server refuses a create by closing the link: the context hears the disconnect, no join error.
TEST_F(RoomLinkTest, ARefusedCreateEndsTheLinkWithoutAJoinError) {
    struct Case {
        const char* name;
        std::string scene;
        std::string heldSession; // the session the game server knows for the account
    };
    // Each case breaks one thing only. The first has the right session and a bad scene, the second
    // a good scene and a session that differs from the one the client sends.
    for (const Case& c : {Case{"an unknown scene", "no-such-scene", SessionOf(kAccount)},
                          Case{"a session the game server does not know", kCoopScene, "another"}}) {
        SCOPED_TRACE(c.name);
        game->sessions[kAccount] = c.heldSession;
        std::shared_ptr<RecordingContext> context;
        bool connected = false;
        RoomNetworkManager* link = NewLink(context, &connected);
        ASSERT_TRUE(connected);
        ASSERT_TRUE(PumpUntil([&] { return !link->NetID.empty(); }));
        link->LobbyControl->CreateRoom(c.scene, false);
        // From here on the link may have been destroyed, so the checks below go through the
        // context, the static instance and the server.
        ASSERT_TRUE(PumpUntil([&] { return context->Count("Disconnect") == 1; }));
        PumpFor(50);
        EXPECT_EQ(context->Count("JoinError"), 0u);
        EXPECT_EQ(context->Count("Create"), 0u);
        EXPECT_EQ(context->Count("Disconnect"), 1u);
        EXPECT_EQ(RoomNetworkManager::Instance(), nullptr);
        EXPECT_EQ(server->RoomCount(), 0u);
    }
}

// The heartbeat's clock is the unscaled one: a paused game still beats on its first frame, then every 3 s.
TEST_F(RoomLinkTest, TheHeartbeatGoesOutOnTheFirstFrameThenEveryThreeUnscaledSeconds) {
    // This link never connects to the server. It gets a recording connection instead, so the beats
    // can be counted exactly frame by frame.
    auto* link = eng::GameObject::Create("RoomNetwork")->AddComponent<RoomNetworkManager>();
    auto owned = std::make_unique<RecordingConnection>();
    // The link takes ownership in the next call; the bare pointer is kept to read what was sent,
    // and is good as long as the link holds the connection.
    RecordingConnection* connection = owned.get();
    link->SetConnection(std::move(owned));
    eng::Time::SetTimeScale(0);
    std::vector<std::size_t> beats;
    for (int frame = 0; frame < 10; ++frame) {
        Step(1, 1.0f);
        // This is a running total, not the beats of this frame alone.
        beats.push_back(connection->Sent("HB").size());
    }
    // Each frame is 1 s. The first beat goes out on frame 0 and the next ones on frames 3, 6 and
    // 9, so the total is 1 for frames 0 to 2, 2 for 3 to 5, 3 for 6 to 8 and 4 on frame 9.
    EXPECT_EQ(beats, (std::vector<std::size_t>{1, 1, 1, 2, 2, 2, 3, 3, 3, 4}));
    EXPECT_EQ(connection->Sent("HB").front(), (Json{{"HB", 1}}));
    EXPECT_EQ(connection->polls, 10) << "one poll a frame";
}

// A screen whose clean-up throws does not stop the destruction: the instance is cleared, the close message goes
// out with its polls, and the controller goes before the connection it names.
TEST_F(RoomLinkTest, ADestructionWhoseLobbyCleanUpThrowsStillClearsTheInstanceAndCloses) {
    auto* link = eng::GameObject::Create("RoomNetwork")->AddComponent<RoomNetworkManager>();
    ASSERT_EQ(RoomNetworkManager::Instance(), link);
    auto owned = std::make_unique<RecordingConnection>();
    RecordingConnection* connection = owned.get();
    link->SetConnection(std::move(owned));
    auto context = std::make_shared<RecordingContext>();
    context->throwOnDisconnect = true;
    // The controller is built by hand around the same connection that the link owns. It names that
    // connection by a bare pointer, so it must be gone before the connection is.
    link->LobbyControl = std::make_shared<LobbyControl>(context, connection, link, account.get());
    RoomNetworkManager::DestoryInstance();
    EXPECT_EQ(context->events, std::vector<std::string>{"Disconnect"});
    EXPECT_EQ(RoomNetworkManager::Instance(), nullptr);
    EXPECT_EQ(link->LobbyControl, nullptr);
    EXPECT_EQ(connection->sent, (std::vector<Json>{{{"Close", 1}}}));
    EXPECT_EQ(connection->polls, RoomNetworkManager::ClosePolls);
    EXPECT_TRUE(connection->closed);
    // Everything read through link and connection comes before these frames, in which the engine
    // finishes the destruction. The context is held by the test and can be read afterwards.
    Step(2);
    EXPECT_EQ(context->control, nullptr) << "the controller is gone with the link";
}

TEST_F(RoomLinkTest, ADomainThatResolvesIsPreferredToTheIpText) {
    Game::ServerInfo info;
    info.Domain = "localhost";
    // The IP text cannot be used, so a valid point can only have come from the domain.
    info.IP = "not an address";
    info.Port = 4321;
    const auto point = info.CreateIPPoint();
    ASSERT_TRUE(point.has_value());
    // Which loopback address localhost gives depends on the machine, so both the IPv4 and the IPv6
    // form are accepted.
    EXPECT_TRUE(point->Address == "127.0.0.1" || point->Address == "::1") << point->Address;
    EXPECT_EQ(point->Port, 4321);
    info.Domain = "no-such-host.invalid";
    info.IP = "10.1.2.3";
    ASSERT_TRUE(info.CreateIPPoint().has_value());
    EXPECT_EQ(info.CreateIPPoint()->Address, "10.1.2.3") << "a failed lookup falls back to the IP text";
}

TEST_F(RoomLinkTest, TheEndOfAnOrdinarySceneKeepsALobbyPhaseLink) {
    std::shared_ptr<RecordingContext> context;
    RoomNetworkManager* link = InCreatedRoom(context);
    ASSERT_NE(link, nullptr) << "the link made no room";
    RoomNetworkManager::OnOverBattleScene();
    Step();
    EXPECT_EQ(RoomNetworkManager::Instance(), link);
    EXPECT_EQ(context->Count("Disconnect"), 0u);
}

TEST_F(RoomLinkTest, AJoinToAnUnknownRoomIsRefusedThenTheLinkClosesOnce) {
    std::shared_ptr<RecordingContext> context;
    bool connected = false;
    RoomNetworkManager* link = NewLink(context, &connected);
    ASSERT_TRUE(connected);
    int callbacks = 0;
    std::vector<std::string> eventsAtCallback;
    link->LobbyControl->DisconnectCallback = [&] {
        ++callbacks;
        // A copy of the list is taken when the callback runs, because the list as it stands at the
        // end could not show what came before the callback.
        eventsAtCallback = context->events;
    };
    ASSERT_TRUE(PumpUntil([&] { return !link->NetID.empty(); }));
    link->LobbyControl->Join({}, "no-such-room");
    ASSERT_TRUE(PumpUntil([&] { return context->Count("Disconnect") == 1; }));
    PumpFor(50);
    EXPECT_EQ(context->Count("JoinError"), 1u);
    EXPECT_EQ(callbacks, 1);
    // Calling back() on an empty vector is undefined, so a callback that never ran must stop the
    // test here.
    ASSERT_FALSE(eventsAtCallback.empty());
    EXPECT_EQ(eventsAtCallback.back(), "Disconnect") << "the callback runs after the context heard the disconnect";
    EXPECT_EQ(RoomNetworkManager::Instance(), nullptr);
}

TEST_F(RoomLinkTest, TheStartSignalHandsTheRoomToTheBattleControllerWithTheSameMaps) {
    std::shared_ptr<RecordingContext> context;
    RoomNetworkManager* link = InCreatedRoom(context);
    ASSERT_NE(link, nullptr) << "the link made no room";
    // These copies keep the two maps alive across the handover. The later comparisons are of
    // pointers, so they pass only if the battle controller took over the very same maps and not
    // equal copies.
    auto members = link->LobbyControl->NetPlayerInfoMap;
    auto ais = link->LobbyControl->AIAccountDataMap;
    Net::IConnection* connection = link->Connection();
    LobbyControl* lobby = link->LobbyControl.get();
    // The signal is fed straight to the controller, with no server involved. The link drops this
    // controller while handling it, so lobby is not used again below.
    lobby->OnDataReceive(*connection, Json{{"StartR", "LD_304_B"}, {"PVERID", "boss-1"}, {"AutoMatch", true}});
    EXPECT_EQ(context->events.back(), "EnterScene");
    EXPECT_EQ(link->LobbyControl, nullptr);
    EXPECT_EQ(link->NowLevelDesign, "LD_304_B");
    Game::RoomControl* battle = RoomNetworkManager::GetRoomControl();
    ASSERT_NE(battle, nullptr);
    EXPECT_EQ(battle->NetPlayerInfoMap, members);
    EXPECT_EQ(battle->AIAccountDataMap, ais);
    EXPECT_EQ(battle->PVERoomID, "boss-1");
    // The connection now names the battle controller, so messages that arrive later go to it.
    EXPECT_EQ(connection->Context(), battle);
    EXPECT_FALSE(RoomNetworkManager::IsInLobbyRoom());
    // The link goes on in the battle phase: it still polls and hears a close.
    PumpFor(50);
    EXPECT_EQ(RoomNetworkManager::Instance(), link);
}

TEST_F(RoomLinkTest, ALobbyRoundLogsNoSession) {
    // Debug is the most talkative level used here, so a session written only in detailed messages
    // would be caught too.
    eng::log::SetLevel(eng::log::Level::Debug);
    eng::log::Capture logs;
    std::shared_ptr<RecordingContext> context;
    RoomNetworkManager* link = InCreatedRoom(context);
    ASSERT_NE(link, nullptr) << "the link made no room";
    link->LobbyControl->PlayerReady();
    link->LobbyControl->ChangeRoles({"1002", "1003"});
    PumpFor(100);
    RoomNetworkManager::DestoryInstance();
    Step();
    // The level is shared by the whole process, so it goes back before the checks, where a failed
    // assertion would leave the test early.
    eng::log::SetLevel(eng::log::Level::Info);
    // Without any entries the loop below would pass while proving nothing.
    ASSERT_FALSE(logs.Entries().empty());
    for (const auto& entry : logs.Entries())
        EXPECT_EQ(entry.message.find(SessionOf(kAccount)), std::string::npos) << entry.message;
}

// ---- the controller's messages over a connection that records them ----

class LobbyMessagesTest : public RoomLinkTest {
protected:
    void SetUp() override {
        // The base part still starts a server, but these tests never connect to it: the controller
        // is driven by hand and writes to the recording connection.
        RoomLinkTest::SetUp();
        context = std::make_shared<RecordingContext>();
        link = eng::GameObject::Create("RoomNetwork")->AddComponent<RoomNetworkManager>();
        link->Account = account.get();
        link->NetID = kAccount;
        lobby = std::make_shared<LobbyControl>(context, &connection, link, account.get());
    }
    void TearDown() override {
        // The controller holds bare pointers to the link, the connection and the account, so it
        // goes before the base class destroys the link.
        lobby.reset();
        RoomLinkTest::TearDown();
    }

public:
    // Public, like the members below, because the checks of the receive table reach them through a
    // reference to this class, which protected access would not allow from a test's derived class.
    void Receive(const Json& message) { lobby->OnDataReceive(connection, message); }
    void EnterCreatedRoom() {
        Receive({{"CreateR", {{"ID", "R1"}, {"SceneID", kCoopScene}}}});
        // Entering the room leaves messages and events of its own. Both lists are emptied so that
        // a test sees only what its next step causes, but the connection's poll count is left as
        // it is.
        connection.sent.clear();
        context->events.clear();
    }

    RecordingConnection connection;
    std::shared_ptr<RecordingContext> context;
    RoomNetworkManager* link = nullptr;
    std::shared_ptr<LobbyControl> lobby;
};

TEST_F(LobbyMessagesTest, CreateAndJoinCarryTheirMembersInOrderWithTheVersion) {
    const std::string version(Game::RoomServerVersion::Value());
    lobby->CreateRoom(kCoopScene, true);
    lobby->CreatePVERoom("boss-7", "1101", false);
    lobby->Join({}, "R9");
    ASSERT_EQ(connection.sent.size(), 3u);
    // Lists a message's keys in the order in which they are stored, so the comparisons below check
    // order as well as presence.
    auto keys = [](const Json& message) {
        std::vector<std::string> out;
        for (const auto& [key, value] : message.items())
            out.push_back(key);
        return out;
    };
    EXPECT_EQ(keys(connection.sent[0]), (std::vector<std::string>{"CreateR", "AID", "Data", "VKY", "AutoMatch"}));
    EXPECT_EQ(connection.sent[0]["CreateR"], kCoopScene);
    EXPECT_EQ(connection.sent[0]["AutoMatch"], true);
    EXPECT_EQ(keys(connection.sent[1]),
              (std::vector<std::string>{"CreatePVER", "Scene", "AID", "Data", "VKY", "AutoMatch"}));
    EXPECT_EQ(connection.sent[1]["Scene"], "1101");
    EXPECT_EQ(keys(connection.sent[2]), (std::vector<std::string>{"JoinR", "AID", "VKY", "Data"}));
    for (const auto& message : connection.sent) {
        EXPECT_EQ(message["VKY"], version);
        EXPECT_EQ(message["AID"], kAccount);
        const auto record = Game::JsonSerializer::Deserialize<Game::NetPlayerInfo>(message["Data"]);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->Session, SessionOf(kAccount)) << "the room server reports with the own session";
    }
}

TEST_F(LobbyMessagesTest, AJoinByIdBuildsTheKingSceneRecordThenTheRoomsAndSendsTheRoles) {
    // A join by id does not know the room's scene yet, so the record starts with the first king
    // fight scene until the server's reply brings the real one.
    lobby->Join({}, "R9");
    ASSERT_NE(lobby->RoomInfo, nullptr);
    const auto king = Game::SceneStaticData::GetStaticDataByType(Game::SceneStaticData::eType::KingFight, "");
    // Guards the call to front() below, which is undefined on an empty list.
    ASSERT_FALSE(king.empty()) << "the demo tables hold a king fight scene";
    EXPECT_EQ(lobby->RoomInfo->SceneID, king.front()->ID);
    // Drops the join request itself, so the single message expected later is the one caused by the
    // reply.
    connection.sent.clear();
    Receive({{"JoinR", {{"ID", "R9"}, {"SceneID", kCoopScene}}}});
    EXPECT_EQ(lobby->RoomInfo->SceneID, kCoopScene);
    EXPECT_FALSE(lobby->IsRoomMaster);
    ASSERT_NE(lobby->GetPlayerInfo(), nullptr);
    ASSERT_EQ(connection.sent.size(), 1u);
    EXPECT_TRUE(connection.sent[0].contains("Roles"));
    EXPECT_EQ(context->events, (std::vector<std::string>{"Refresh", "Join"}));
}

TEST_F(LobbyMessagesTest, LeaveSendsCloseThenRemoveAndPollsAtMostFourTimes) {
    EnterCreatedRoom();
    lobby->LeaveRoom();
    EXPECT_EQ(connection.sent, (std::vector<Json>{{{"Close", 1}}, {{"RRemove", 1}}}));
    // EnterCreatedRoom does not reset the poll count, so the four polls are the total since the
    // test began.
    EXPECT_EQ(connection.polls, 4);
    EXPECT_TRUE(connection.closed);
}

// One message at a time against a controller in a room it created; what the context heard and what changed.
TEST_F(LobbyMessagesTest, TheReceiveTable) {
    struct Case {
        const char* name;
        // Fed to the controller as one message. A row with several keys shows how they act
        // together: a question that also carries an answer gives only Ask, and an answer sent as
        // the text "true" counts as yes.
        Json message;
        std::vector<std::string> events;
        std::function<void(LobbyMessagesTest&)> check;
    };
    const std::vector<Case> cases = {
        {"a removal of this client",
         {{"RRemove", kAccount}},
         {"Leave"},
         [](LobbyMessagesTest& t) {
             EXPECT_EQ(t.lobby->RoomInfo, nullptr);
             EXPECT_FALSE(t.lobby->IsRoomMaster);
             EXPECT_TRUE(t.lobby->NetPlayerInfoMap->empty());
         }},
        {"a removal of an unknown member",
         {{"RRemove", "nobody"}},
         {"Refresh"},
         [](LobbyMessagesTest& t) { EXPECT_EQ(t.lobby->NetPlayerInfoMap->size(), 1u); }},
        {"the question with an answer", {{"AskStartR", 1}, {"CanStartR", false}}, {"Ask"}, {}},
        {"an answer alone", {{"CanStartR", "true"}}, {"Answer:yes"}, {}},
        {"a refused join",
         {{"JoinErr", 1}},
         {"JoinError"},
         [](LobbyMessagesTest& t) {
             EXPECT_EQ(t.connection.sent, (std::vector<Json>{{{"Close", 1}}}));
         }},
        {"another member made master",
         {{"Master", "70009"}},
         {},
         [](LobbyMessagesTest& t) { EXPECT_TRUE(t.lobby->IsRoomMaster) << "a master stays master"; }},
        {"a start without its boss-room id stops there",
         {{"StartR", "LD"}, {"AutoMatch", true}},
         {},
         [](LobbyMessagesTest& t) {
             // The keys are handled in order: StartR fails for want of its PVERID, and the
             // AutoMatch after it never reaches the room.
             EXPECT_FALSE(t.lobby->RoomInfo->AutoMatch) << "the keys after the failing one are not handled";
             EXPECT_EQ(t.link->RoomControl.Get(), nullptr);
         }},
        {"roles of a member not in the room", {{"Roles", {"1"}}, {"ID", "70009"}}, {}, {}},
        {"a record of another member loses its session",
         {{"Data", {{"AID", "70009"}, {"Name", "Other"}, {"Session", "stolen"}}}},
         {"Refresh"},
         [](LobbyMessagesTest& t) { EXPECT_FALSE(t.lobby->NetPlayerInfoMap->at("70009")->Session.has_value()); }},
        {"the AI members",
         {{"AIData", {{"Datas", {{{"Info", {{"_id", "90001"}, {"Name", "Bot"}}}}}}}}},
         {},
         [](LobbyMessagesTest& t) { EXPECT_EQ(t.lobby->AIAccountDataMap->count("90001"), 1u); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case changes the room, so it starts from a new controller. Events recorded while
        // the old one is replaced are cleared by EnterCreatedRoom.
        lobby = std::make_shared<LobbyControl>(context, &connection, link, account.get());
        EnterCreatedRoom();
        Receive(c.message);
        EXPECT_EQ(context->events, c.events);
        // Rows whose events say enough leave the function empty, and calling an empty
        // std::function throws.
        if (c.check) c.check(*this);
    }
}

TEST_F(LobbyMessagesTest, AStartSignalIsReadWithTheKeysAfterItInTheSameMessage) {
    EnterCreatedRoom();
    // PVERID is present though empty, which is enough for the start to go on; the receive table
    // shows that leaving it out stops the message at StartR.
    Receive({{"StartR", "LD_COOP_2"},
             {"PVERID", ""},
             {"Master", kAccount},
             {"AutoMatch", true},
             {"AIData", {{"Datas", {{{"Info", {{"_id", "90001"}, {"Name", "Bot"}}}}}}}}});
    // EnterScene comes before Master, as in the message: the keys after the start are still
    // handled by the lobby controller after the handover.
    EXPECT_EQ(context->events, (std::vector<std::string>{"EnterScene", "Master"}));
    Game::RoomControl* battle = link->RoomControl.Get();
    ASSERT_NE(battle, nullptr) << "the start signal handed the room over";
    ASSERT_NE(battle->AIAccountDataMap, nullptr);
    EXPECT_EQ(battle->AIAccountDataMap->count("90001"), 1u)
        << "the AI members that came with the start reach the battle";
    // The fixture holds its own share of the controller, so the room record can still be read
    // after the start.
    ASSERT_NE(lobby->RoomInfo, nullptr);
    EXPECT_TRUE(lobby->RoomInfo->AutoMatch);
    EXPECT_EQ(lobby->AIReplies, 1u);
}

TEST_F(LobbyMessagesTest, AutoMatchBeforeARoomIsIgnoredAndTheNetIdMayComeTwice) {
    Receive({{"AutoMatch", true}});
    // The flag belongs to a room's record; with no room it is dropped and no record is made for
    // it.
    EXPECT_EQ(lobby->RoomInfo, nullptr);
    Receive({{"NetID", "provisional-1"}});
    Receive({{"NetID", kAccount}});
    // Every NetID counts as a connect, and the later id replaces the provisional one.
    EXPECT_EQ(context->Count("Connect"), 2u);
    EXPECT_EQ(link->NetID, kAccount);
    Receive({{"Master", kAccount}});
    EXPECT_EQ(context->events.back(), "Master");
    EXPECT_TRUE(lobby->IsRoomMaster);
}

TEST_F(LobbyMessagesTest, TheCooperativeContextStartsOnlyWhenEveryMemberIsReadyAndPostsNoGuildBossRoom) {
    auto coop = std::make_shared<Game::GNET::PVELobbyControlContext>();
    // Replaces the fixture's controller with one on the real co-operative context, which records
    // nothing, so the checks ask the context directly.
    lobby = std::make_shared<LobbyControl>(coop, &connection, link, account.get());
    EXPECT_EQ(coop->GetLobbyControl(), lobby.get());
    EXPECT_FALSE(Game::GNET::PVELobbyControlContext::CreateNoMessageContext()->isNeedErrorMessageBox);
    // A join rather than a create, so this client is a member but not yet master, and the two
    // conditions for a start can be met one at a time.
    Receive({{"JoinR", {{"ID", "R1"}, {"SceneID", kCoopScene}}}});
    lobby->GetPlayerInfo()->IsReady = true;
    EXPECT_FALSE(coop->IsCanStart()) << "only the room master starts";
    Receive({{"Master", kAccount}});
    EXPECT_TRUE(coop->IsCanStart());
    // A record of an unknown id adds a member, and it arrives not ready, which takes back the
    // permission just given.
    Receive({{"Data", {{"AID", "70009"}, {"Name", "Other"}}}});
    EXPECT_FALSE(coop->IsCanStart()) << "a member that is not ready";
    lobby->NetPlayerInfoMap->at("70009")->IsReady = true;
    EXPECT_TRUE(coop->IsCanStart());

    // A guild boss room is not posted to the room chat, and the callback does not run.
    lobby->RoomInfo->SceneID = "Gboss1"; // the first demo guild boss
    ASSERT_TRUE(lobby->RoomInfo->IsGuildBoss());
    bool posted = false;
    coop->ProcessSentChat([&] { posted = true; });
    // Three frames give a callback that was put off the chance to run, so the check does not pass
    // merely because it came too early.
    Step(3);
    EXPECT_FALSE(posted);
}

} // namespace
} // namespace room_test
