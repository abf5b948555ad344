// A room battle played: the whole client on the battle play fixture with the room server in-process (stepped on
// the test's clock, a fake game server knowing the sessions), the client in a co-operative room through the
// lobby phase, and a scripted RoomPeer as the other member that announces its fighter and a monster, moves, and
// leaves. Fixed ticks, seeded; the outcome is read back from the stage.
#include "RoomTestSupport.h"

#include "account/AccountData.h"
#include "account/AccountInfo.h"
#include "account/AccountManager.h"
#include "character/CharacterData.h"
#include "character/RoleData.h"
#include "combat/CharacterControl.h"
#include "combat/FSMAIControl.h"
#include "core/GameControl.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "net/http/WWWManager.h"
#include "presentation/BloodControl.h"
#include "rooms/GNetCharacter.h"
#include "rooms/LobbyControl.h"
#include "rooms/NetCharacterInfo.h"
#include "rooms/NetPlayerInfo.h"
#include "rooms/NetworkControl.h"
#include "rooms/PVEBattlePolicy.h"
#include "rooms/RoomControl.h"
#include "rooms/RoomInfo.h"
#include "rooms/RoomNetworkManager.h"
#include "rooms/ServerInfo.h"
#include "stage/BattleStageControl.h"
#include "stage/LevelDesignControl.h"
#include "support/client/BattleBars.h"
#include "support/client/BattlePlayTest.h"

namespace room_test {
namespace room_play {
namespace {

using Game::CharacterControl;
using Game::GNetCharacter;
using Game::RoomControl;
using Game::RoomNetworkManager;

constexpr const char* kOwn = "70001";
constexpr const char* kPeer = "70002";
// The co-operative level design: no start prompt, one wave of two monsters.
constexpr const char* kDesign = "LD_COOP_1";

class RoomPlayTest : public gc_test::BattlePlayTest {
protected:
    RoomPlayTest() {
        LoadContentOnce();
        savedTimeOut_ = Net::PollingConnection::s_TimeOut;
        room::RoomServerOptions options;
        options.stepped = true;
        options.clock = [this] { return now; };
        options.gameServer = game;
        server = std::make_unique<room::RoomServer>(std::move(options));
        EXPECT_TRUE(server->Start());
        // The member the client speaks for in the room.
        account = std::make_unique<Game::AccountManager>();
        account->AccountData = std::make_shared<Game::AccountData>();
        account->AccountData->Info = std::make_shared<Game::AccountInfo>();
        account->AccountData->Info->_id = kOwn;
        account->AccountData->Info->Name = "Own Player";
        savedSession_ = Game::WWWManager::GetSessionID({});
        Game::WWWManager::SetSessionID({}, SessionOf(kOwn));
        game->sessions[kOwn] = SessionOf(kOwn);
        game->sessions[kPeer] = SessionOf(kPeer);
    }
    ~RoomPlayTest() override {
        RoomNetworkManager::DestoryInstance();
        Tick(1);
        peer.reset();
        server->Stop();
        Net::PollingConnection::s_TimeOut = savedTimeOut_;
        Game::WWWManager::SetSessionID({}, savedSession_);
    }

    // One fixed tick of the client, then a pass of the server and of the peer.
    void Round(int ticks = 1) {
        for (int i = 0; i < ticks; ++i) {
            server->Poll();
            Tick(1);
            server->Poll();
            if (peer) peer->PollLink();
        }
    }
    bool RoundUntil(const std::function<bool()>& condition, int maxTicks = 300) {
        for (int i = 0; i < maxTicks; ++i) {
            if (condition()) return true;
            Round();
        }
        return condition();
    }
    // The first message the peer received since the last call that carries the key; null when none came.
    Json PeerTake(const std::string& key, int maxTicks = 300) {
        Json found;
        RoundUntil(
            [&] {
                for (auto it = peer->received.begin(); it != peer->received.end(); ++it)
                    if (it->contains(key)) {
                        found = *it;
                        peer->received.erase(it);
                        return true;
                    }
                return false;
            },
            maxTicks);
        return found;
    }

    // The peer makes a co-operative room and the client joins it and readies; the peer starts the room on the
    // co-operative level design and the client enters the stage of the room's scene with the link in the battle
    // phase.
    bool InRoomBattle() {
        peer = std::make_unique<RoomPeer>(server->Port());
        peer->Send(CreateMessage(kPeer));
        const Json created = PeerTake("CreateR");
        if (!created.is_object()) return false;
        const std::string roomId = created["CreateR"]["ID"];
        link = eng::GameObject::Create("RoomNetwork")->AddComponent<RoomNetworkManager>();
        link->Account = account.get();
        Game::ServerInfo where;
        where.IP = "127.0.0.1";
        where.Port = server->Port();
        bool connected = false;
        link->StartConnect(where, nullptr, [&](bool ok) { connected = ok; });
        if (!connected || !RoundUntil([&] { return !link->NetID.empty(); })) return false;
        link->LobbyControl->Join(kCoopScene, roomId);
        if (!RoundUntil([&] { return RoomNetworkManager::IsInLobbyRoom(); })) return false;
        link->LobbyControl->PlayerReady();
        Round(5);
        peer->Send({{"StartR", kDesign}, {"PVERID", ""}});
        peer->Send({{"CanStartR", true}});
        Round(5);
        link->LobbyControl->ResponseRoomStart(true);
        if (!PeerTake("StartR").is_object()) return false;
        if (!RoundUntil([&] { return RoomNetworkManager::GetRoomControl() != nullptr; })) return false;
        peerId = kPeer;
        return EnterStage(kCoopScene) &&
               RoundUntil([] { return RoomControl::Instance() && RoomControl::Instance()->BattlePolicy; });
    }
    RoomControl& Control() { return *RoomControl::Instance(); }
    // The peer's announcement of a fighter: the client's own announcement under the peer's id, with the name.
    Json PeerAnnouncement(const Json& ownSpawn, int counter, const std::string& name, bool monster) {
        Json message = ownSpawn;
        message["SpawnID"] = peerId + "_" + std::to_string(counter);
        message["NID"] = peerId;
        Json& info = message["Serial"][0]["R1"];
        info["Name"] = name;
        info["IsMonster"] = monster ? 1 : 0;
        info["ScoreID"] = monster ? "" : peerId;
        message["Serial"][3] = Json{{"P", {"3.0", "0.0"}}, {"D", -1}, {"R", 0}, {"M", 0}, {"IP", true}};
        return message;
    }
    // The peer's object of that counter, looked up without the log of a missing one.
    GNetCharacter* Remote(int counter) {
        const auto found = Control().NetworkControlMap.find(peerId + "_" + std::to_string(counter));
        if (found == Control().NetworkControlMap.end() || !found->second) return nullptr;
        return found->second->gameObject().GetComponent<GNetCharacter>();
    }

    std::int64_t now = 1'000'000;
    std::shared_ptr<FakeGameServer> game = std::make_shared<FakeGameServer>();
    std::unique_ptr<room::RoomServer> server;
    std::unique_ptr<RoomPeer> peer;
    RoomNetworkManager* link = nullptr;
    std::unique_ptr<Game::AccountManager> account;
    std::string peerId;

private:
    int savedTimeOut_ = 18;
    std::string savedSession_;
};

TEST_F(RoomPlayTest, APeersFighterAppearsMovesAndGoesAndItsMonsterBindsTheLocalOneAndRunsOnWithItsAI) {
    ASSERT_TRUE(InRoomBattle());
    ASSERT_NE(Hud(), nullptr);
    gc_test::AddBarCanvas(*Stage(), *Hud());
    ASSERT_NE(std::dynamic_pointer_cast<Game::PVEBattlePolicy>(Control().BattlePolicy), nullptr);
    // The co-operative rules bound the own main fighter and told the room.
    const Json ownSpawn = PeerTake("SpawnID");
    ASSERT_TRUE(ownSpawn.is_object());
    EXPECT_EQ(ownSpawn["SpawnID"], link->NetID + "_1");
    EXPECT_TRUE(PeerTake("NewID").is_object());
    ASSERT_NE(MainPlayer(), nullptr);
    EXPECT_EQ(NetRoleOf(MainPlayer()), Game::ENetCharacterType::LocalPlayer);

    // The peer's player appears with its name on its bar and its HP.
    peer->Send(PeerAnnouncement(ownSpawn, 1, "Peer Player", false));
    ASSERT_TRUE(RoundUntil([&] { return Remote(1) && Remote(1)->CharacterControl; }));
    const eng::Ref<CharacterControl> copy = Remote(1)->CharacterControl;
    EXPECT_EQ(NetRoleOf(copy.Get()), Game::ENetCharacterType::RemotePlayer);
    ASSERT_NE(copy->BloodUI.Get(), nullptr);
    EXPECT_EQ(copy->BloodUI->CharacterName, "Peer Player");
    EXPECT_EQ(copy->CharacterData->NowHP(), MainPlayer()->CharacterData->NowHP());
    EXPECT_NEAR(copy->transform().position().x, 3, 0.5f) << "it stands at the announced point";
    EXPECT_TRUE(copy->IsNetNoBeHit()) << "co-operative players pass through each other's hits";

    // A second description changes the record only.
    const std::size_t fighters = Stage()->CharacterMap.Items().size();
    Json again{{"CI", 0}, {"ID", peerId + "_1"}, {"R1", ownSpawn["Serial"][0]["R1"]}};
    again["R1"]["Name"] = "Renamed";
    // The room server relays no "R1" command, so the message is handed to the client's controller as relayed.
    Control().OnDataReceive(*link->Connection(), again);
    EXPECT_EQ(Remote(1)->Name(), "Renamed");
    Round(10);
    EXPECT_EQ(Stage()->CharacterMap.Items().size(), fighters);
    EXPECT_EQ(Remote(1)->CharacterControl.Get(), copy.Get());

    // It walks: the copy follows the update.
    peer->Send({{"CI", 3}, {"ID", peerId + "_1"}, {"P", {"3.0", "0.0"}}, {"D", 90}, {"M", 1}});
    Round(30);
    EXPECT_GT(copy->transform().position().x, 4.0f);

    // The level's monster, and the peer's announcement of the same monster: the local one is bound, its AI off.
    // (The co-operative start message is the room's to send; the test starts the first wave in its place.)
    Stage()->LevelDesignControl->StartFirstWave();
    CharacterControl* monster = nullptr;
    ASSERT_TRUE(RoundUntil([&] {
        for (CharacterControl* fighter : Stage()->CharacterMap.Items())
            if (fighter->IsMonster && fighter->gameObject().activeInHierarchy()) monster = fighter;
        return monster != nullptr;
    }));
    EXPECT_EQ(monster->GNetCharacter.Get(), nullptr) << "not the master: the monster is not networked from here";
    peer->Send(PeerAnnouncement(ownSpawn, 2, monster->gameObject().name(), true));
    ASSERT_TRUE(RoundUntil([&] { return monster->GNetCharacter.Get() != nullptr; }));
    EXPECT_EQ(NetRoleOf(monster), Game::ENetCharacterType::RemoteMonster);
    Game::FSMAIControl* ai = monster->gameObject().GetComponentInChildren<Game::FSMAIControl>(true);
    ASSERT_NE(ai, nullptr);
    EXPECT_FALSE(ai->enabled());

    // The peer leaves: its player goes, the monster stays, and the new master runs it.
    peer->Close();
    ASSERT_TRUE(RoundUntil([&] { return !copy; }, 600)) << "the room server reported the leave";
    EXPECT_EQ(Remote(1), nullptr);
    EXPECT_FALSE(monster->IsDestroyRequested());
    ASSERT_TRUE(RoundUntil([&] { return Control().IsRoomMaster; }, 600));
    EXPECT_EQ(NetRoleOf(monster), Game::ENetCharacterType::ServerMonster);
    EXPECT_TRUE(ai->enabled());
}

TEST_F(RoomPlayTest, AnAIMembersFighterIsMadeHereWithItsNameAnnouncedAndLosesItsAIAtTheEndOnlyOnTheMaster) {
    ASSERT_TRUE(InRoomBattle());
    gc_test::AddBarCanvas(*Stage(), *Hud());
    ASSERT_TRUE(PeerTake("SpawnID").is_object()) << "the own main fighter";
    ASSERT_TRUE(PeerTake("NewID").is_object());
    EXPECT_TRUE(std::dynamic_pointer_cast<Game::PVEBattlePolicy>(Control().BattlePolicy)->IsAIPlayersReady)
        << "without AI members the callback ran at once";
    // An AI member of the room with one role, and an AI account that is no member any more.
    const auto aiAccount = [](const std::string& id) {
        auto made = std::make_shared<Game::AccountData>();
        made->Info = std::make_shared<Game::AccountInfo>();
        made->Info->_id = id;
        made->Info->Name = "Bot";
        auto role = std::make_shared<Game::RoleData>();
        role->_id = id + "-1001";
        role->StaticID = "1001";
        role->Level = 10;
        made->RoleMap["1001"] = role;
        return made;
    };
    auto member = std::make_shared<Game::NetPlayerInfo>();
    member->Name = "Bot";
    member->RoleIDs = {"1001"};
    (*Control().NetPlayerInfoMap)["90001"] = member;
    (*Control().AIAccountDataMap)["90001"] = aiAccount("90001");
    (*Control().AIAccountDataMap)["90009"] = aiAccount("90009");

    bool ready = false;
    Control().PrcoessAIPlayers([&] { ready = true; });
    ASSERT_TRUE(RoundUntil([&] { return ready; }));
    EXPECT_EQ(Control().AIAccountDataMap->count("90009"), 0u);
    ASSERT_EQ(Control().AIPlayers.size(), 1u);
    GNetCharacter* bot = Control().AIPlayers[0].Get();
    ASSERT_NE(bot, nullptr);
    CharacterControl* fighter = bot->CharacterControl.Get();
    ASSERT_NE(fighter, nullptr);
    EXPECT_EQ(NetRoleOf(fighter), Game::ENetCharacterType::LocalPlayer);
    EXPECT_TRUE(bot->Info->IsAI);
    EXPECT_EQ(bot->Info->ScoreID, "90001");
    EXPECT_EQ(bot->Name(), "Bot");
    ASSERT_NE(fighter->BloodUI.Get(), nullptr);
    EXPECT_EQ(fighter->BloodUI->CharacterName, "Bot");
    const Json spawn = PeerTake("SpawnID");
    ASSERT_TRUE(spawn.is_object());
    EXPECT_EQ(spawn["SpawnID"], link->NetID + "_2");

    auto* ai = fighter->gameObject().GetOrAddComponent<Game::FSMAIControl>();
    Control().StopAllAI();
    Round();
    EXPECT_EQ(fighter->gameObject().GetComponent<Game::FSMAIControl>(), ai) << "not the master";
    Control().IsRoomMaster = true;
    Control().StopAllAI();
    Round();
    EXPECT_EQ(fighter->gameObject().GetComponent<Game::FSMAIControl>(), nullptr);
}

} // namespace
} // namespace room_play
} // namespace room_test
