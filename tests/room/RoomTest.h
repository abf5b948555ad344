#pragma once

#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "RoomTestSupport.h"
#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/model/AccountManager.h"
#include "core/ui/MessageBoxControl.h"
#include "devserver/DevStore.h"
#include "engine/base/Folders.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "net/http/WWWManager.h"
#include "quests/data/TeachingStaticData.h"
#include "room/RoomSettings.h"
#include "rooms/ILobbyControlContext.h"
#include "rooms/LobbyControl.h"
#include "rooms/MatchRoomManager.h"
#include "rooms/RoomNetworkManager.h"
#include "rooms/data/EndPointData.h"
#include "support/RoomKey.h"
#include "support/client/DevPeer.h"
#include "support/client/FakeConfirm.h"
#include "support/client/LobbyTest.h"
#include "support/client/RecordingConnection.h"

namespace room_test {

// A member of the room server that is its own account of the development server, with that account's live session,
// on a raw member link.
struct RoomMember {
    std::string aid;
    std::string session;
    std::unique_ptr<RoomPeer> peer;
};

// The whole client logged in to the known account of the in-process development server (LobbyTest), with a room
// server of its own on its own thread that checks members with that development server and reports its rooms to it,
// so the broker routes ("MatchRoomHandler.*") find its rooms. Members are further accounts of the development server
// on raw links; each keeps the journal of what it heard. A room link may also run on a recorded connection, which
// writes down what the client sends and takes what the test hands it as the room server's messages. The client's
// clocks move with PassSeconds and the base's clock setters.
class RoomTest : public gc_test::LobbyTest {
protected:
    RoomTest() {
        savedTimeOut_ = Net::PollingConnection::s_TimeOut;
        room::RoomTables::Load(eng::Folders::Resources());
        room::RoomServerOptions options;
        options.settings = room::RoomSettings::Load(eng::Folders::Resources());
        options.settings.roomServerKey = gc_test::kRoomKey;
        options.gameServerAddress = session.server.Address();
        server = std::make_unique<room::RoomServer>(std::move(options));
        EXPECT_TRUE(server->Start());
        session.server.SetRoomServerAddress(server->Address());
        gc_test::AnswerBoxes(Game::MessageBoxControl::AutoAnswerMode::None);
    }
    ~RoomTest() override {
        // The shipped tutorial table again, for the suites that follow.
        std::ifstream teaching(eng::Folders::Resources() + "/StaticData/Teaching.txt", std::ios::binary);
        std::ostringstream text;
        text << teaching.rdbuf();
        Game::TeachingStaticData::InitStaticData(text.str(), true);
        Game::RoomNetworkManager::DestoryInstance();
        Step();
        members.clear();
        server->Stop();
        Net::PollingConnection::s_TimeOut = savedTimeOut_;
    }

    // Logged in and in the lobby, without the lobby tutorial, whose demo overlay would cover the screens' buttons.
    // Entered once per test; later calls find the lobby as it is.
    bool InLobby() {
        if (inLobby_) return true;
        if (!loggedIn) return false;
        Game::TeachingStaticData::InitStaticData("ID,TriggerType\n", true);
        inLobby_ = EnterLobby();
        return inLobby_;
    }

    static std::string OwnID() { return devserver::DevStore::KnownAccountID; }

    // A new account of the development server logged in on its own, on a new member link.
    RoomMember& NewMember() {
        gc_test::DevPeer accounts(session.server.Address());
        const auto reply = accounts.Login("");
        auto member = std::make_unique<RoomMember>();
        EXPECT_TRUE(reply.is_object()) << "a new account of the development server";
        if (reply.is_object()) {
            member->aid = reply["AID"].get<std::string>();
            member->session = accounts.sessions[member->aid];
        }
        member->peer = std::make_unique<RoomPeer>(server->Port());
        members.push_back(std::move(member));
        return *members.back();
    }
    // The member creates a room of the scene; the room's id, "" when the room server did not confirm it.
    std::string CreateAs(RoomMember& member, const std::string& scene, bool autoMatch = false) {
        Json create = CreateMessage(member.aid, scene);
        create["Data"]["Session"] = member.session;
        create["AutoMatch"] = autoMatch;
        member.peer->Send(create);
        const Json created = member.peer->WaitFor("CreateR", 10000);
        return created.is_object() ? created["CreateR"]["ID"].get<std::string>() : std::string();
    }
    // The member joins the room; whether the room server let it in.
    bool JoinAs(RoomMember& member, const std::string& roomId) {
        Json join = JoinMessage(member.aid, roomId);
        join["Data"]["Session"] = member.session;
        member.peer->Send(join);
        return member.peer->WaitFor("JoinR", 10000).is_object();
    }
    // Whether the development server's broker knows where the room is.
    bool RoomListed(const std::string& id) {
        bool done = false;
        bool found = false;
        Account().MatchRoomManager->GetRoomServerIP(id, [&](auto error, auto endPoint) {
            found = !error && endPoint && endPoint->ID == id;
            done = true;
        });
        StepUntilReal([&] { return done; }, 5);
        return found;
    }
    // What every member heard that carries the key, member by member in arrival order (nothing is taken).
    std::vector<Json> Journal(const std::string& key) const {
        std::vector<Json> out;
        for (const auto& member : members)
            for (const std::string& text : member->peer->everything) {
                Json message = Json::parse(text);
                if (message.contains(key)) out.push_back(std::move(message));
            }
        return out;
    }
    void PollMembers() {
        for (auto& member : members)
            member->peer->Poll();
    }
    // Steps the client on real time, polling the members between frames, until the condition holds.
    bool StepUntilRoom(const std::function<bool()>& condition, double seconds = 10) {
        return StepUntilReal(
            [&] {
                PollMembers();
                return condition();
            },
            seconds);
    }
    // Moves the client's clocks (device, game and unscaled engine time) by `seconds` in frames of `frame`
    // seconds, polling the members between frames.
    void PassSeconds(double seconds, float frame = 0.25f) {
        for (double passed = 0; passed < seconds - 1e-9; passed += frame) {
            Step(1, frame);
            PollMembers();
        }
    }

    // A room link whose connection only records what the client sends, with a lobby controller for the context;
    // the test plays the room server with Receive.
    gc_test::RecordingConnection* RecordedLink(std::shared_ptr<Game::GNET::ILobbyControlContext> context) {
        Game::RoomNetworkManager::DestoryInstance();
        auto* link = eng::GameObject::Create("RoomNetwork")->AddComponent<Game::RoomNetworkManager>();
        link->Account = &Account();
        link->NetID = OwnID();
        auto owned = std::make_unique<gc_test::RecordingConnection>();
        gc_test::RecordingConnection* connection = owned.get();
        link->SetConnection(std::move(owned));
        link->LobbyControl =
            std::make_shared<Game::GNET::LobbyControl>(std::move(context), connection, link, &Account());
        return connection;
    }
    // Hands the message to the recorded link's lobby controller as the room server's.
    static void Receive(const Json& message) {
        Game::RoomNetworkManager* link = Game::RoomNetworkManager::Instance();
        if (!link || !link->LobbyControl || !link->Connection()) return;
        link->LobbyControl->OnDataReceive(*link->Connection(), message);
    }
    // A member record as the room server sends it.
    static Json MemberRecord(const std::string& aid, bool ready = false, bool ai = false, bool master = false) {
        return {{"Data",
                 {{"AID", aid},
                  {"Name", "Player " + aid},
                  {"Level", 7},
                  {"RoleIDs", {"1002"}},
                  {"IsReady", ready},
                  {"IsAI", ai},
                  {"IsMaster", master}}}};
    }

    std::unique_ptr<room::RoomServer> server;
    std::vector<std::unique_ptr<RoomMember>> members;

private:
    int savedTimeOut_ = 0;
    bool inLobby_ = false;
};

} // namespace room_test
