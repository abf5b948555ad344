// A room battle played: the whole client logged in to the known account of the in-process development server,
// with the room server in-process too (stepped on the test's clock, a fake game server knowing the sessions), the
// client in a co-operative room through the lobby phase, and a scripted RoomPeer as the other member that announces
// its fighter and a monster, moves, sends a quick message and leaves. Fixed ticks, seeded; the outcome is read back
// from the stage.
#include "RoomTestSupport.h"

#include <algorithm>
#include <chrono>
#include <set>
#include <thread>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/model/AccountManager.h"
#include "activities/ui/widgets/DayActivitySceneUI.h"
#include "challenges/AbyssManager.h"
#include "challenges/WorldBossManager.h"
#include "challenges/data/AbyssPlayerData.h"
#include "challenges/data/PVP1V1Result.h"
#include "challenges/data/WorldBossData.h"
#include "challenges/data/WorldBossInfo.h"
#include "challenges/ui/AbyssPanel.h"
#include "challenges/ui/AbyssResultPanel.h"
#include "challenges/ui/CoGameResultPanel.h"
#include "challenges/ui/KingResultPanel.h"
#include "challenges/ui/PVP1V1Panel.h"
#include "challenges/ui/PVP1V1ResultPanel.h"
#include "challenges/ui/PVP1V1StartPanel.h"
#include "challenges/ui/PVPKingPanel.h"
#include "challenges/ui/WaitingBox.h"
#include "character/data/CharacterData.h"
#include "character/data/CharacterStaticData.h"
#include "character/data/RoleData.h"
#include "combat/CharacterControl.h"
#include "combat/CharacterStatusControl.h"
#include "combat/DamageInfo.h"
#include "combat/FSMAIControl.h"
#include "content/LocalizationText.h"
#include "core/model/GameControl.h"
#include "core/ui/MessageBoxControl.h"
#include "core/ui/PanelLookup.h"
#include "devserver/RoomServerHandler.h"
#include "devserver/StageHandler.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "guilds/data/GuildBossContainer.h"
#include "guilds/data/GuildBossData.h"
#include "guilds/data/GuildBossInfo.h"
#include "guilds/data/PVEBossInfo.h"
#include "guilds/ui/GuildBossResultPanel.h"
#include "items/ItemManager.h"
#include "items/data/ItemStaticData.h"
#include "net/http/WWWManager.h"
#include "presentation/BattleHUDControl.h"
#include "presentation/BloodControl.h"
#include "presentation/CharacterAnimatorControl.h"
#include "progression/StageControl.h"
#include "progression/StageManager.h"
#include "progression/ui/EndGameFailUIControl.h"
#include "progression/ui/team/EnterSceneUIControl.h"
#include "room/RoomSettings.h"
#include "rooms/GNetCharacter.h"
#include "rooms/KingBattlePanel.h"
#include "rooms/KingResult.h"
#include "rooms/LobbyControl.h"
#include "rooms/MatchRoomManager.h"
#include "rooms/NetBattleMessagePanel.h"
#include "rooms/NetworkControl.h"
#include "rooms/PVEBattlePolicy.h"
#include "rooms/PVEResult.h"
#include "rooms/PVP1V1BattlePolicy.h"
#include "rooms/PVPBattlePolicy.h"
#include "rooms/RoomControl.h"
#include "rooms/RoomNetLevelDesignPolicy.h"
#include "rooms/RoomNetworkManager.h"
#include "rooms/data/NetCharacterInfo.h"
#include "rooms/data/NetPlayerInfo.h"
#include "rooms/data/RoomInfo.h"
#include "rooms/data/ServerInfo.h"
#include "social/data/PVERankDataList.h"
#include "social/ui/widgets/RankItemUI.h"
#include "stage/BattleStageControl.h"
#include "stage/ILevelDesignPolicy.h"
#include "stage/LevelDesignControl.h"
#include "support/RoomKey.h"
#include "support/ScreenDriver.h"
#include "support/client/BattleBars.h"
#include "support/client/DevPeer.h"
#include "support/client/KnownAccountPlayTest.h"

namespace room_test {
namespace room_play {
namespace {

using Game::CharacterControl;
using Game::GNetCharacter;
using Game::RoomControl;
using Game::RoomNetworkManager;

constexpr const char* kPeer = "70002";
// The co-operative scene the room battles play and its level design: no start prompt, a wave of two slimes, then
// the final wave of a king and a slime.
constexpr const char* kPlayScene = "306";
constexpr const char* kDesign = "LD_COOP_2";

class RoomPlayTest : public gc_test::KnownAccountPlayTest {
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
        // Every account's fighters pass: the logged-in account's own (with its equipment), the peers' copies of it,
        // an AI member's.
        game->roles = {{"1001", {99, 1'000'000}}, {"1002", {99, 1'000'000}}};
        // The room server's game server knows the logged-in account's session, and the peer's.
        ownId = Info()._id.value_or("");
        game->sessions[ownId] = Game::WWWManager::GetSessionID({});
        game->sessions[kPeer] = SessionOf(kPeer);
    }
    ~RoomPlayTest() override {
        RoomNetworkManager::DestoryInstance();
        Tick(1);
        peer.reset();
        second.reset();
        server->Stop();
        Net::PollingConnection::s_TimeOut = savedTimeOut_;
    }

    // One fixed tick of the client, then a pass of the server and of the peer.
    void Round(int ticks = 1) {
        for (int i = 0; i < ticks; ++i) {
            server->Poll();
            Tick(1);
            server->Poll();
            if (peer) peer->PollLink();
            if (second) second->PollLink();
        }
    }
    // Rounds until the condition holds, for at most the given ticks (on real time instead when `realTimeWaits`).
    bool RoundUntil(const std::function<bool()>& condition, int maxTicks = 300) {
        if (realTimeWaits) return RoundUntilReal(condition);
        for (int i = 0; i < maxTicks; ++i) {
            if (condition()) return true;
            Round();
        }
        return condition();
    }
    // Rounds until the condition holds, for at most the given real seconds (a development server's answer).
    bool RoundUntilReal(const std::function<bool()>& condition, double seconds = 30) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Round();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // A boss room of the co-operative scene on the development server, where the account has dealt the damage;
    // its id, empty when it could not be made.
    std::string BossRoomWithDamage(int damage) {
        std::shared_ptr<Game::PVEBossInfo> made;
        bool answered = false;
        Account().StageManager->CreatePVERoom(kPlayScene, [&](auto, std::shared_ptr<Game::PVEBossInfo> room) {
            made = std::move(room);
            answered = true;
        });
        if (!StepUntilReal([&] { return answered; }, 30) || !made) return {};
        Account().StageManager->GM_GaveBossDamage(damage, kPlayScene, made->_id);
        if (!StepUntilReal([&] { return !Received(Game::StageManager::GM_GaveBossDamageRoute).empty(); }, 30))
            return {};
        return made->_id;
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

    // The peer makes a co-operative room and the client joins it and readies (and the second peer, when there is
    // one, joins too); the peer starts the room on the co-operative level design and the client enters the stage of
    // the room's scene with the link in the battle phase.
    // A king or one-against-one room (`peerReady`): the peer is ready for the fight at once, so that the start
    // comes as soon as the client's rules are made (the loading panel goes with the start).
    bool InRoomBattle(const std::string& bossRoom = {}, const std::string& scene = kPlayScene,
                      const std::string& design = kDesign, bool peerReady = false) {
        if (!loggedIn) return false;
        peer = std::make_unique<RoomPeer>(server->Port());
        Json create = CreateMessage(peerAid, scene);
        create["Data"]["Session"] = peerSession;
        peer->Send(create);
        const Json created = PeerTake("CreateR");
        if (!created.is_object()) return false;
        const std::string roomId = created["CreateR"]["ID"];
        link = eng::GameObject::Create("RoomNetwork")->AddComponent<RoomNetworkManager>();
        link->Account = &Account();
        Game::ServerInfo where;
        where.IP = "127.0.0.1";
        where.Port = server->Port();
        bool connected = false;
        link->StartConnect(where, nullptr, [&](bool ok) { connected = ok; });
        if (!connected || !RoundUntil([&] { return !link->NetID.empty(); })) return false;
        link->LobbyControl->Join(scene, roomId);
        if (!RoundUntil([&] { return RoomNetworkManager::IsInLobbyRoom(); })) return false;
        if (!secondAid.empty()) {
            second = std::make_unique<RoomPeer>(server->Port());
            Json join = JoinMessage(secondAid, roomId);
            join["Data"]["Session"] = secondSession;
            second->Send(join);
            if (!RoundUntil([&] { return Has(*second, "JoinR"); })) return false;
        }
        link->LobbyControl->PlayerReady();
        Round(5);
        peer->Send({{"StartR", design}, {"PVERID", bossRoom}});
        peer->Send({{"CanStartR", true}});
        Round(5);
        link->LobbyControl->ResponseRoomStart(true);
        if (second) {
            if (!RoundUntil([&] { return Has(*second, "AskStartR"); })) return false;
            second->Send({{"CanStartR", true}});
        }
        if (!PeerTake("StartR").is_object()) return false;
        if (peerReady) {
            peer->Send({{"GReady", 1}});
            if (second) second->Send({{"GReady", 1}});
        }
        if (!RoundUntil([&] { return RoomNetworkManager::GetRoomControl() != nullptr; })) return false;
        peerId = peerAid;
        return EnterStage(scene) &&
               RoundUntil([] { return RoomControl::Instance() && RoomControl::Instance()->BattlePolicy; });
    }
    RoomControl& Control() { return *RoomControl::Instance(); }
    // The first peer announces its player (counter 1) and a slime of the first wave (counter 2), from the client's
    // own main fighter's announcement, which it returns (null when that never came).
    Json AnnouncePeerFighters() {
        const Json ownSpawn = PeerTake("SpawnID");
        if (!ownSpawn.is_object()) return nullptr;
        peer->Send(PeerAnnouncement(ownSpawn, 1, "Peer Player", false));
        peer->Send(PeerAnnouncement(ownSpawn, 2, "CoopSlime_A", true));
        return ownSpawn;
    }
    // The peer (the slime's master) reports the fighter's hits with the skill on the target until the server's HP
    // of the target is 0; false when it did not fall.
    bool PeerFells(const std::string& source, const std::string& target, const std::string& skill) {
        for (int hit = 1; hit <= 400; ++hit) {
            if (hit % 100 == 0) now += 1'000; // the flood limit counts the messages of each second
            peer->Send(SkillHit(source, target, skill));
            Json hp;
            do {
                hp = PeerTake("HP");
            } while (hp.is_object() && hp["ID"] != target);
            if (!hp.is_object()) return false;
            if (hp["HP"] == 0) return true;
        }
        return false;
    }
    // The first normal attack of the fighter of the announcement.
    static std::string NormalSkillOf(const Json& spawn) {
        const auto row = Game::CharacterStaticData::GetStaticData(spawn["Serial"][0]["R1"].value("CharID", ""));
        return row && !row->NormalSkillList().empty() ? row->NormalSkillList().front() : std::string();
    }
    // The local member's fighter fells the final wave's king, which the peer announces: the room is won.
    void FellThePeersMonster(const Json& ownSpawn) {
        peer->Send(PeerAnnouncement(ownSpawn, 3, "CoopSlimeKing", true, {}, "2002"));
        Round(5);
        EXPECT_TRUE(PeerFells(ownSpawn["SpawnID"].get<std::string>(), peerId + "_3", NormalSkillOf(ownSpawn)));
    }
    static bool Has(const RoomPeer& member, const std::string& key) {
        return std::any_of(member.received.begin(), member.received.end(),
                           [&](const Json& message) { return message.contains(key); });
    }
    // A peer's announcement of a fighter: the client's own announcement under the peer's id (the first peer's
    // unless another owner is named), with the name.
    Json PeerAnnouncement(const Json& ownSpawn, int counter, const std::string& name, bool monster,
                          std::string owner = {}, const std::string& character = "2001") {
        if (owner.empty()) owner = peerId;
        Json message = ownSpawn;
        message["SpawnID"] = owner + "_" + std::to_string(counter);
        message["NID"] = owner;
        Json& info = message["Serial"][0]["R1"];
        info["Name"] = name;
        info["IsMonster"] = monster ? 1 : 0;
        info["ScoreID"] = monster ? "" : owner;
        // A monster is one of the level's born spots (the room server writes its data); a peer of the development
        // server fights with a fighter of its own role.
        if (monster) info["CharID"] = character;
        if (!monster && plainPeerFighters) info["da"] = Game::JsonSerializer::SerializeToJson(*FighterDataOf("1002"));
        message["Serial"][3] = Json{{"P", {"3.0", "0.0"}}, {"D", -1}, {"R", 0}, {"M", 0}, {"IP", true}};
        return message;
    }
    // A peer's object of that counter (the first peer's unless another owner is named), looked up without the log
    // of a missing one.
    GNetCharacter* Remote(int counter, const std::string& owner = {}) {
        const auto found =
            Control().NetworkControlMap.find((owner.empty() ? peerId : owner) + "_" + std::to_string(counter));
        if (found == Control().NetworkControlMap.end() || !found->second) return nullptr;
        return found->second->gameObject().GetComponent<GNetCharacter>();
    }

    // Moves the room server's clock on in 2 s steps, both members' heartbeats keeping their links.
    void Advance(std::int64_t ms) {
        for (; ms > 0; ms -= 2'000) {
            now += std::min<std::int64_t>(ms, 2'000);
            Control().SendMessage({{"HB", 1}});
            peer->Send({{"HB", 1}});
            if (second) second->Send({{"HB", 1}});
            Round();
        }
    }

    std::int64_t now = 1'000'000;
    std::shared_ptr<FakeGameServer> game = std::make_shared<FakeGameServer>();
    std::unique_ptr<room::RoomServer> server;
    std::unique_ptr<RoomPeer> peer;
    // The first peer's account and session as the room server's game server knows them.
    std::string peerAid = kPeer;
    std::string peerSession = SessionOf(kPeer);
    // A second peer that joins before the start, when its account is set.
    std::unique_ptr<RoomPeer> second;
    std::string secondAid;
    std::string secondSession;
    // The room server's game server answers on a thread of its own: every wait is on real time.
    bool realTimeWaits = false;
    // The peers' fighters are of their own accounts' role, not copies of the client's.
    bool plainPeerFighters = false;
    RoomNetworkManager* link = nullptr;
    std::string ownId;
    std::string peerId;

private:
    int savedTimeOut_ = 18;
};

TEST_F(RoomPlayTest, APeersFighterAppearsMovesAndGoesAndItsMonsterBindsTheLocalOneAndRunsOnWithItsAI) {
    const std::string bossRoom = BossRoomWithDamage(300);
    ASSERT_FALSE(bossRoom.empty());
    ASSERT_TRUE(InRoomBattle(bossRoom));
    ASSERT_NE(Hud(), nullptr);
    // The co-operative room's damage ranking before this fight, from the game server.
    ASSERT_TRUE(RoundUntilReal([&] { return !Control().PVERankDataList->Ranks.empty(); }));
    const auto asked = Received(Game::StageManager::QueryTopThreeScoreRoute);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0]["RoomID"], bossRoom);
    ASSERT_EQ(Control().PVERankDataList->Ranks.size(), 1u);
    EXPECT_EQ(Control().PVERankDataList->Ranks[0]->Damage, 300);

    gc_test::AddBarCanvas(*Stage(), *Hud());
    ASSERT_NE(std::dynamic_pointer_cast<Game::PVEBattlePolicy>(Control().BattlePolicy), nullptr);
    // The co-operative rules bound the own main fighter and told the room.
    const Json ownSpawn = PeerTake("SpawnID");
    ASSERT_TRUE(ownSpawn.is_object());
    EXPECT_EQ(ownSpawn["SpawnID"], link->NetID + "_1");
    EXPECT_TRUE(PeerTake("NewID").is_object());
    ASSERT_NE(MainPlayer(), nullptr);
    EXPECT_EQ(NetRoleOf(MainPlayer()), Game::ENetCharacterType::LocalPlayer);
    EXPECT_TRUE(MainPlayer()->CharacterStatusControl->ContainStatusID(Game::PVEBattlePolicy::StartBuff));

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
    peer->Send(again);
    ASSERT_TRUE(RoundUntil([&] { return Remote(1)->Name() == "Renamed"; })) << "the room server passed it on";
    Round(10);
    EXPECT_EQ(Stage()->CharacterMap.Items().size(), fighters);
    EXPECT_EQ(Remote(1)->CharacterControl.Get(), copy.Get());

    // A quick message of the peer shows on the in-room overlay under the peer's id, whatever id it claims.
    peer->Send({{"BMsg", 2}, {"MsgID", "forged"}});
    Game::NetBattleMessagePanel* messages = nullptr;
    ASSERT_TRUE(RoundUntil([&] {
        Game::KingBattlePanel* overlay = PanelOf<Game::KingBattlePanel>();
        messages = overlay ? overlay->NetBattleMessagePanel.Get() : nullptr;
        return messages && !messages->NetIDMessageDataMap.empty();
    }));
    ASSERT_EQ(messages->NetIDMessageDataMap.count(kPeer), 1u);
    EXPECT_EQ(messages->NetIDMessageDataMap.size(), 1u);
    EXPECT_EQ(messages->NetIDMessageDataMap.at(kPeer).MessageIndex, 2);
    EXPECT_TRUE(messages->NetIDMessageDataMap.at(kPeer).IsShow(eng::Time::time()));
    // This client's own quick message reaches the peer under this account's id.
    Control().SendBattleMessage(3);
    const Json mine = PeerTake("BMsg");
    ASSERT_TRUE(mine.is_object());
    EXPECT_EQ(mine["BMsg"], 3);
    EXPECT_EQ(mine["MsgID"], ownId);
    // The overlay opened at the start with a row per member. The player opens the quick messages by their button
    // and sends one from the menu; the send also draws the bubbles: the peer's beside its row, and this player's.
    Game::KingBattlePanel* overlay = PanelOf<Game::KingBattlePanel>();
    ASSERT_NE(overlay, nullptr);
    std::vector<std::string> rows;
    for (const auto& record : overlay->ScoreRecords)
        rows.push_back(record.ScoreID);
    std::vector<std::string> members{ownId, kPeer};
    std::sort(members.begin(), members.end());
    ASSERT_EQ(rows, members);
    peer->Send({{"BMsg", 1}, {"MsgID", kPeer}});
    ASSERT_TRUE(RoundUntil([&] { return messages->NetIDMessageDataMap.at(kPeer).MessageIndex == 1; }));
    ASSERT_NE(messages->MessageSelectButton.Get(), nullptr);
    ASSERT_TRUE(messages->MessageSelectButton->Press());
    ASSERT_TRUE(messages->MessageSelect->activeInHierarchy());
    auto* firstEntry = messages->MessageTypeList.at(0)->GetComponent<eng::ui::Button>();
    ASSERT_NE(firstEntry, nullptr);
    ASSERT_TRUE(firstEntry->Press());
    EXPECT_FALSE(messages->MessageSelect->activeSelf());
    for (std::size_t row = 0; row < rows.size(); ++row)
        EXPECT_TRUE(messages->MessageUIList.at(row).UIObject->activeSelf()) << rows[row];
    const Json quick = PeerTake("BMsg");
    ASSERT_TRUE(quick.is_object());
    EXPECT_EQ(quick["BMsg"], 0);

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

    // The monster spits at this client's fighter (its bite is a kind the room's start status guards against): the
    // room server computes the hit and fills the HP after it, and that is what this client applies (the peer, who
    // reported it, hears the same HP).
    const std::int64_t hpBefore = MainPlayer()->CharacterData->NowHP();
    peer->Send(SkillHit(peerId + "_2", ownSpawn["SpawnID"], "M_SK1"));
    const Json left = PeerTake("HP");
    ASSERT_TRUE(left.is_object());
    ASSERT_LT(left["HP"].get<std::int64_t>(), hpBefore);
    ASSERT_TRUE(RoundUntil([&] { return MainPlayer()->CharacterData->NowHP() != hpBefore; }));
    EXPECT_EQ(MainPlayer()->CharacterData->NowHP(), left["HP"].get<std::int64_t>());

    // The peer leaves: its player goes, the monster stays, and the new master runs it.
    peer->Close();
    ASSERT_TRUE(RoundUntil([&] { return !copy; }, 600)) << "the room server reported the leave";
    EXPECT_EQ(Remote(1), nullptr);
    const auto toasts = Toasts();
    EXPECT_NE(std::find(toasts.begin(), toasts.end(), std::string("Player ") + kPeer + " left the room"), toasts.end());
    EXPECT_FALSE(monster->IsDestroyRequested());
    ASSERT_TRUE(RoundUntil([&] { return Control().IsRoomMaster; }, 600));
    EXPECT_EQ(NetRoleOf(monster), Game::ENetCharacterType::ServerMonster);
    EXPECT_TRUE(ai->enabled());
}

TEST_F(RoomPlayTest, TheServerEndsTheFightForEveryMemberWithItsOwnResultAndTheClientAppliesIt) {
    ASSERT_TRUE(InRoomBattle());
    gc_test::AddBarCanvas(*Stage(), *Hud());
    const auto policy = std::dynamic_pointer_cast<Game::PVEBattlePolicy>(Control().BattlePolicy);
    ASSERT_NE(policy, nullptr);
    // Every player fighter this client announced (the main one, partners, helpers).
    std::vector<std::string> own;
    Json ownSpawn;
    for (Json spawn = PeerTake("SpawnID"); spawn.is_object(); spawn = PeerTake("SpawnID", 30))
        if (const Json& monster = spawn["Serial"][0]["R1"]["IsMonster"]; !(monster == true || monster == 1)) {
            own.push_back(spawn["SpawnID"]);
            if (!ownSpawn.is_object()) ownSpawn = spawn;
        }
    ASSERT_FALSE(own.empty());
    EXPECT_FALSE(Stage()->IsGameStart) << "the fight waits for the room's start";
    peer->Send(PeerAnnouncement(ownSpawn, 1, "Peer Player", false));
    peer->Send(PeerAnnouncement(ownSpawn, 2, "CoopSlimeKing", true, {}, "2002"));
    ASSERT_TRUE(RoundUntil([&] { return Remote(1) && Remote(1)->CharacterControl; }));
    EXPECT_EQ(policy->KingFightScoreData.ScoreMap.at(peerId).State, Game::KingScoreRecord::EState::Connected);
    peer->Send({{"LLoaded", 1}});
    ASSERT_TRUE(PeerTake("PVEStart").is_object());
    ASSERT_TRUE(RoundUntil([&] { return Stage()->IsGameStart; })) << "the start began the first wave";

    // The peer's king fells every player fighter by the server's HP: the fight is lost for both members.
    own.push_back(peerId + "_1");
    for (const std::string& id : own)
        EXPECT_TRUE(PeerFells(peerId + "_2", id, "M_SK1")) << id;
    ASSERT_TRUE(RoundUntil([&] { return policy->_IsGameOver; }, 600));
    {
        std::lock_guard lock(game->mutex);
        ASSERT_EQ(game->ends.size(), 2u) << "one end-of-fight request per member";
        for (const Json& end : game->ends)
            EXPECT_EQ(end["Session"], game->sessions.at(end["AID"])) << "with the member's own session";
    }
    const Json peerOver = PeerTake("GameOver");
    ASSERT_TRUE(peerOver.is_object());
    EXPECT_EQ(peerOver["GameOver"]["Win"], false);
    // After the result's pause the defeat panel opens and the game server's reply is applied.
    ASSERT_TRUE(RoundUntil([&] { return PanelOf<Game::EndGameFailUIControl>() != nullptr; }, 600));
    ASSERT_NE(policy->Result, nullptr);
    EXPECT_EQ(policy->Result->Error, "");
    ASSERT_NE(policy->Result->Result, nullptr) << "the game server's end-of-stage reply came with the result";
    EXPECT_TRUE(Stage()->IsEndGame);
    // A peer leaving after the end is not marked disconnected.
    peer.reset();
    Round(30);
    EXPECT_EQ(policy->KingFightScoreData.ScoreMap.at(peerId).State, Game::KingScoreRecord::EState::Connected);
}

TEST_F(RoomPlayTest, AWonFightShowsTheCoOperativeResultWithTheAppliedRewardAndItsCloseEndsTheRoom) {
    ASSERT_TRUE(InRoomBattle());
    gc_test::AddBarCanvas(*Stage(), *Hud());
    const auto policy = std::dynamic_pointer_cast<Game::PVEBattlePolicy>(Control().BattlePolicy);
    ASSERT_NE(policy, nullptr);
    // The room's damage ranking holds the player.
    ASSERT_NE(policy->PVERankDataList, nullptr);
    auto ownRank = std::make_shared<Game::PVERankData>();
    ownRank->Player = std::make_shared<Game::AccountInfo>(Info());
    ownRank->Damage = 1234;
    policy->PVERankDataList->Ranks.push_back(ownRank);
    const Json ownSpawn = AnnouncePeerFighters();
    ASSERT_TRUE(ownSpawn.is_object());
    ASSERT_TRUE(RoundUntil([&] { return Remote(1) && Remote(1)->CharacterControl; }));
    peer->Send({{"LLoaded", 1}});
    ASSERT_TRUE(PeerTake("PVEStart").is_object());
    ASSERT_TRUE(RoundUntil([&] { return Stage()->IsGameStart; }));
    FellThePeersMonster(ownSpawn);
    ASSERT_TRUE(RoundUntil([&] { return policy->_IsGameOver; }, 600));
    EXPECT_TRUE(policy->Result && policy->Result->Win);
    // The level's victory show comes first: the player reaches its victory state while the panel is still shut.
    CharacterControl* main = MainPlayer();
    ASSERT_NE(main, nullptr);
    ASSERT_NE(main->CharacterAnimatorControl(), nullptr);
    const auto inVictory = [main] {
        return main->CharacterAnimatorControl()->Animator()->GetCurrentAnimatorStateInfo(0).IsName("Victor.Victor");
    };
    const auto panelShown = [] { return Game::ShownOnTopCanvas<Game::CoGameResultPanel>() != nullptr; };
    ASSERT_TRUE(RoundUntil([&] { return inVictory() || panelShown(); }, 600));
    EXPECT_TRUE(inVictory()) << "the victory show played";
    EXPECT_FALSE(panelShown()) << "the panel waits for the victory show";
    EXPECT_FALSE(Hud()->Visiable());
    Game::CoGameResultPanel* panel = nullptr;
    ASSERT_TRUE(RoundUntil(
        [&] {
            panel = Game::ShownOnTopCanvas<Game::CoGameResultPanel>();
            return panel != nullptr;
        },
        600));
    ASSERT_NE(panel->RewardText, nullptr);
    EXPECT_NE(panel->RewardText->text.find("+" + std::to_string(FakeGameServer::WinMoney)), std::string::npos)
        << panel->RewardText->text;
    // The own row, its name in the panel's colour.
    ASSERT_FALSE(panel->CoGamePlayerInfoUIList.empty());
    const auto& ownRow = panel->CoGamePlayerInfoUIList.front();
    ASSERT_TRUE(ownRow && ownRow->NameText);
    EXPECT_EQ(ownRow->NameText->text, std::string(Game::CoGameResultPanel::OwnNameColorOpen) + Info().Name +
                                          Game::CoGameResultPanel::OwnNameColorClose);
    EXPECT_EQ(PanelOf<Game::EndGameFailUIControl>(), nullptr);
    panel->Close();
    EXPECT_FALSE(panel->gameObject().activeSelf());
}

// The end of an abyss or world-boss room, told straight to the policy of a running room battle whose room is made
// one of that kind.
struct EndingCase {
    const char* name;
    const char* roomScene;
    const char* bossScene; // the account's world-boss reply names this scene; empty: no reply
    bool abyssPanel;
    bool bossPanel;
};

class RoomEndings : public RoomPlayTest, public ::testing::WithParamInterface<EndingCase> {};

TEST_P(RoomEndings, TheModesResultPanelOpensAndTheRecordIsStored) {
    const EndingCase& c = GetParam();
    ASSERT_TRUE(InRoomBattle());
    const auto policy = std::dynamic_pointer_cast<Game::PVEBattlePolicy>(Control().BattlePolicy);
    ASSERT_NE(policy, nullptr);
    ASSERT_NE(Control().RoomInfo, nullptr);
    Control().RoomInfo->SceneID = c.roomScene;
    if (*c.bossScene) {
        auto reply = std::make_shared<Game::WorldBossData>();
        reply->Info->Scene = c.bossScene;
        Account().WorldBossManager->SetWorldBossData(reply);
    }
    // No end-of-stage reply: the record alone.
    policy->OnCommand(
        Json{{"GameOver", {{"Win", true}, {"BossDamage", 4321}, {"Abyss", {{"Layer", 3}, {"BossDamage", 40}}}}}});
    const auto shown = [](auto* panel) { return panel != nullptr && panel->gameObject().activeSelf(); };
    Game::AbyssResultPanel* abyss = nullptr;
    Game::GuildBossResultPanel* boss = nullptr;
    // After the result's pause (a case without a panel waits out the bound).
    RoundUntil(
        [&] {
            abyss = PanelOf<Game::AbyssResultPanel>();
            boss = PanelOf<Game::GuildBossResultPanel>();
            return shown(abyss) || shown(boss);
        },
        600);
    EXPECT_TRUE(Stage()->IsEndGame);
    EXPECT_EQ(shown(abyss), c.abyssPanel);
    EXPECT_EQ(shown(boss), c.bossPanel);
    EXPECT_EQ(Game::ShownOnTopCanvas<Game::CoGameResultPanel>(), nullptr);
    const auto record = Account().AbyssManager->MyPlayerData;
    if (c.abyssPanel && shown(abyss)) {
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->Layer, 3) << "the abyss record is stored";
        EXPECT_EQ(abyss->LayerText->text, "4");
        EXPECT_EQ(abyss->BossDamageText->text, "40%");
        EXPECT_EQ(abyss->RewardText->text, "");
    }
    if (c.bossPanel && shown(boss)) {
        EXPECT_EQ(boss->Damage, 4321);
        EXPECT_EQ(boss->DamageText->text, "0.000%") << "4321 of the fallback 3e9 HP";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RoomEndings,
    ::testing::Values(EndingCase{"AnAbyssRoomWithoutAReply", "331", "", true, false},
                      EndingCase{"AWorldBossRoomOfTheLoadedBoss", "330", kPlayScene, false, true},
                      EndingCase{"AWorldBossRoomWhoseReplyNamesAnotherBoss", "330", "322", false, false}),
    [](const ::testing::TestParamInfo<EndingCase>& param) { return std::string(param.param.name); });

// A won guild boss room shows the race's own result, not the co-operative one: the guild boss form with the race
// the account holds and the fight's damage; its close goes back to the lobby.
TEST_F(RoomPlayTest, AWonGuildBossRoomShowsTheRacesResultAndItsCloseGoesBackToTheLobby) {
    ASSERT_TRUE(InRoomBattle());
    const auto policy = std::dynamic_pointer_cast<Game::PVEBattlePolicy>(Control().BattlePolicy);
    ASSERT_NE(policy, nullptr);
    ASSERT_NE(Control().RoomInfo, nullptr);
    Control().RoomInfo->SceneID = "Gboss1";
    auto race = std::make_shared<Game::GuildBossContainer>();
    race->Data = std::make_shared<Game::GuildBossData>();
    race->Data->Info = std::make_shared<Game::GuildBossInfo>();
    race->Data->Info->Scene = "Gboss1";
    Account().AccountData->GuildBossContainer = race;
    policy->OnCommand(Json{{"GameOver", {{"Win", true}, {"BossDamage", 4321}}}});
    Game::GuildBossResultPanel* boss = nullptr;
    ASSERT_TRUE(RoundUntil(
        [&] {
            boss = PanelOf<Game::GuildBossResultPanel>();
            return boss && boss->gameObject().activeSelf();
        },
        900));
    EXPECT_EQ(Game::ShownOnTopCanvas<Game::CoGameResultPanel>(), nullptr);
    EXPECT_EQ(boss->BossType, Game::GuildBossResultPanel::GuildBossType);
    EXPECT_EQ(boss->GuildBossData, race->Data);
    EXPECT_EQ(boss->Damage, 4321);
    ASSERT_NE(boss->CloseButton, nullptr);
    boss->Close();
    EXPECT_FALSE(boss->gameObject().activeSelf());
    EXPECT_TRUE(RoundUntilReal([this] {
        const Game::StageControl* loader = Game::StageControl::Instance();
        return loader && loader->IsLevelLoaded() && ActiveScene() == "lobby";
    }));
}

// The co-operative result's rows cap a damage at the running level's boss's maximum HP, in the shared ranking.
TEST_F(RoomPlayTest, TheCoOperativeResultCapsADamageAtTheBossesHPAndWritesTheCapBack) {
    ASSERT_TRUE(InRoomBattle());
    CharacterControl* boss = MainPlayer();
    ASSERT_TRUE(boss && boss->CharacterData);
    ASSERT_NE(Stage()->LevelDesignControl, nullptr);
    Stage()->LevelDesignControl->Boss = eng::Ref<CharacterControl>(boss);
    const std::int64_t hp = boss->CharacterData->MaxHP();
    ASSERT_GT(hp, 1);
    auto ranks = std::make_shared<Game::PVERankDataList>();
    for (const std::int64_t damage : {hp + 500, hp - 1}) {
        auto row = std::make_shared<Game::PVERankData>();
        row->Player = std::make_shared<Game::AccountInfo>();
        row->Damage = damage;
        ranks->Ranks.push_back(row);
    }
    Game::CoGameResultPanel* panel = nullptr;
    Game::CoGameResultPanel::OpenOrNull(Game::PanelCanvas::Top, [&](Game::CoGameResultPanel* shown) { panel = shown; });
    ASSERT_TRUE(RoundUntil([&] { return panel != nullptr; }));
    panel->PVERankDataList = ranks;
    // The battle the result belongs to, as ShowPanel hands it over.
    panel->Battle.Reset(Stage());
    panel->RefreshData();
    ASSERT_EQ(panel->CoGamePlayerInfoUIList.size(), 2u);
    EXPECT_EQ(panel->CoGamePlayerInfoUIList[0]->Damage->text, std::to_string(hp));
    EXPECT_EQ(ranks->Ranks[0]->Damage, hp) << "the cap is written back";
    EXPECT_EQ(ranks->Ranks[1]->Damage, hp - 1) << "below the HP it stays";
}

TEST_F(RoomPlayTest, APeerLeavingDuringTheFightIsMarkedDisconnected) {
    ASSERT_TRUE(InRoomBattle());
    const auto policy = std::dynamic_pointer_cast<Game::PVEBattlePolicy>(Control().BattlePolicy);
    ASSERT_NE(policy, nullptr);
    const Json ownSpawn = PeerTake("SpawnID");
    ASSERT_TRUE(ownSpawn.is_object());
    peer->Send(PeerAnnouncement(ownSpawn, 1, "Peer Player", false));
    ASSERT_TRUE(RoundUntil([&] { return Remote(1) && Remote(1)->CharacterControl; }));
    EXPECT_EQ(policy->KingFightScoreData.ScoreMap.at(peerId).State, Game::KingScoreRecord::EState::Connected);
    peer.reset();
    ASSERT_TRUE(RoundUntil([&] { return Remote(1) == nullptr; }));
    EXPECT_EQ(policy->KingFightScoreData.ScoreMap.at(peerId).State, Game::KingScoreRecord::EState::DisConnect);
}

// The same room battle with the in-process development server as the room server's game server: two more accounts
// of it are the peers, every member's live session is checked there and the end of the fight goes there. Its
// answers come back on the game-server link's own thread, so every wait is on real time.
class RoomPlayWithDevserver : public RoomPlayTest {
protected:
    RoomPlayWithDevserver() {
        server->Stop();
        room::RoomServerOptions options;
        options.stepped = true;
        options.clock = [this] { return now; };
        options.settings = room::RoomSettings::Load(eng::Folders::Resources());
        options.settings.roomServerKey = gc_test::kRoomKey;
        options.gameServerAddress = session.server.Address();
        server = std::make_unique<room::RoomServer>(std::move(options));
        EXPECT_TRUE(server->Start());
        realTimeWaits = true;
        gc_test::DevPeer accounts(session.server.Address());
        for (std::string* aid : {&peerAid, &secondAid}) {
            const auto reply = accounts.Login("");
            EXPECT_TRUE(reply.is_object()) << "a new account of the development server";
            if (reply.is_object()) *aid = reply["AID"].get<std::string>();
            // With the role its fighter is of.
            EXPECT_TRUE(
                accounts
                    .SendJson("ItemRewardHandler.GiveReward",
                              {{"AID", *aid}, {"Items", {{{"_StaticID", "6002"}, {"RoleID", "1002"}, {"Count", 1}}}}})
                    .is_object());
        }
        peerSession = accounts.sessions[peerAid];
        secondSession = accounts.sessions[secondAid];
        plainPeerFighters = true;
        // The logged-in account owns the role its room fighter is of (its stage's fighter is the test role "1001").
        bool given = false;
        Account().Request("ItemRewardHandler.GiveReward",
                          Json{{"AID", ownId}, {"Items", {{{"_StaticID", "6001"}, {"RoleID", "1001"}, {"Count", 1}}}}},
                          [&](auto, auto) { given = true; });
        EXPECT_TRUE(RoundUntilReal([&] { return given; }));
    }
};

TEST_F(RoomPlayWithDevserver, TheGameServerEndsTheFightOncePerMemberOnItsOwnSessionAndTheWinPanelShowsTheReward) {
    const int moneyBefore = Info().Money;
    ASSERT_TRUE(InRoomBattle());
    gc_test::AddBarCanvas(*Stage(), *Hud());
    const auto policy = std::dynamic_pointer_cast<Game::PVEBattlePolicy>(Control().BattlePolicy);
    ASSERT_NE(policy, nullptr);
    const Json ownSpawn = AnnouncePeerFighters();
    ASSERT_TRUE(ownSpawn.is_object());
    second->Send(PeerAnnouncement(ownSpawn, 1, "Second Player", false, secondAid));
    ASSERT_TRUE(RoundUntil([&] {
        return Remote(1) && Remote(1)->CharacterControl && Remote(1, secondAid) &&
               Remote(1, secondAid)->CharacterControl;
    }));
    peer->Send({{"LLoaded", 1}});
    second->Send({{"LLoaded", 1}});
    ASSERT_TRUE(PeerTake("PVEStart").is_object());
    ASSERT_TRUE(RoundUntil([&] { return Stage()->IsGameStart; }));

    // The second peer leaves during the fight: marked disconnected, the first stays connected.
    second->Close();
    ASSERT_TRUE(RoundUntil([&] { return Remote(1, secondAid) == nullptr; }));
    EXPECT_EQ(policy->KingFightScoreData.ScoreMap.at(secondAid).State, Game::KingScoreRecord::EState::DisConnect);
    EXPECT_EQ(policy->KingFightScoreData.ScoreMap.at(peerId).State, Game::KingScoreRecord::EState::Connected);

    FellThePeersMonster(ownSpawn);
    ASSERT_TRUE(RoundUntil([&] { return policy->_IsGameOver; }));
    const Json peerOver = PeerTake("GameOver");
    ASSERT_TRUE(peerOver.is_object());
    EXPECT_EQ(peerOver["GameOver"]["Win"], true);
    EXPECT_EQ(peerOver["GameOver"]["Error"], "");
    ASSERT_TRUE(peerOver["GameOver"]["Result"].is_object()) << peerOver.dump();
    EXPECT_EQ(peerOver["GameOver"]["Result"]["ItemList"][0]["Count"], devserver::StageHandler::EndGameMoney);

    // The development server heard one end of the fight per member, each on its own session: the leaver's when it
    // left (a loss), the others' at the end.
    std::vector<std::pair<std::string, std::string>> ended;
    for (const auto& data : Received("RoomServerHandler.PVEEndGame")) {
        EXPECT_EQ(data["RoomKey"], gc_test::kRoomKey);
        EXPECT_EQ(data["Scene"], kPlayScene);
        EXPECT_EQ(data["Result"]["Win"], data["AID"] != secondAid) << data.dump();
        ended.emplace_back(data["AID"], data["Session"]);
    }
    std::vector<std::pair<std::string, std::string>> expected{
        {ownId, Game::WWWManager::GetSessionID({})}, {peerAid, peerSession}, {secondAid, secondSession}};
    std::sort(ended.begin(), ended.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(ended, expected);

    // After the victory show the co-operative panel shows the reward the development server gave, and it is applied.
    Game::CoGameResultPanel* panel = nullptr;
    ASSERT_TRUE(RoundUntil([&] {
        panel = Game::ShownOnTopCanvas<Game::CoGameResultPanel>();
        return panel != nullptr;
    }));
    ASSERT_NE(panel->RewardText, nullptr);
    EXPECT_NE(panel->RewardText->text.find("+" + std::to_string(devserver::StageHandler::EndGameMoney)),
              std::string::npos)
        << panel->RewardText->text;
    EXPECT_EQ(Info().Money, moneyBefore + devserver::StageHandler::EndGameMoney);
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

    // The level of a room battle ends through the room's rules: the player's death is the room's loss, and the
    // defeat screen of a single-player stage does not open.
    Game::ILevelDesignPolicy* level = Stage()->LevelDesignControl->LevelDesignPolicy.get();
    ASSERT_NE(dynamic_cast<Game::RoomNetLevelDesignPolicy*>(level), nullptr);
    level->OnPlayerDead();
    Round(30);
    EXPECT_EQ(Control().BattlePolicy->LevelOverSuccess, std::optional<bool>(false));
    EXPECT_EQ(PanelOf<Game::EndGameFailUIControl>(), nullptr);
}

// A king room of the client and two peers: all ready, the start, the king drawn by the room server among the
// three main fighters and applied here, the fight over at the scene's time limit, one end-of-fight request per
// member, and this member's result applied on the king result panel, whose close ends the room.
TEST_F(RoomPlayTest, AKingRoomRunsFromTheStartToItsEndAndTheAppliedKingResult) {
    secondAid = "70003";
    secondSession = SessionOf(secondAid);
    game->sessions[secondAid] = secondSession;
    ASSERT_TRUE(InRoomBattle({}, "601", "LD_KING_1", true));
    gc_test::AddBarCanvas(*Stage(), *Hud());
    const auto policy = std::dynamic_pointer_cast<Game::PVPBattlePolicy>(Control().BattlePolicy);
    ASSERT_NE(policy, nullptr);
    ASSERT_EQ(Stage()->LevelDesignControl->RandomPlayerBornPositions.size(), 4u) << "the king level's spawn points";
    const Json start = PeerTake("GStart");
    ASSERT_TRUE(start.is_object()) << "every member is ready";
    EXPECT_EQ(start["GStart"], kPeer) << "the master's net id";
    EXPECT_FALSE(Control().IsRoomMaster);
    const Json ownSpawn = PeerTake("SpawnID");
    ASSERT_TRUE(ownSpawn.is_object()) << "the game start bound the own fighter";
    peer->Send(PeerAnnouncement(ownSpawn, 1, "Peer Player", false));
    second->Send(PeerAnnouncement(ownSpawn, 1, "Second Player", false, secondAid));
    ASSERT_TRUE(RoundUntil([&] {
        return Remote(1) && Remote(1)->CharacterControl && Remote(1, secondAid) &&
               Remote(1, secondAid)->CharacterControl;
    }));
    Advance(2'000);
    const Json king = PeerTake("King");
    ASSERT_TRUE(king.is_object());
    ASSERT_TRUE(RoundUntil([&] { return policy->IsKingBattleStarted(); }));
    const bool ownKing = king["ID"] == ownSpawn["SpawnID"];
    const bool secondKing = king["ID"] == secondAid + "_1";
    ASSERT_TRUE(ownKing || secondKing || king["ID"] == std::string(kPeer) + "_1") << king.dump();
    const std::string kingOwner = ownKing ? ownId : secondKing ? secondAid : std::string(kPeer);
    EXPECT_EQ(policy->IsMainPlayerKing(), ownKing);
    EXPECT_EQ(policy->KingFightScoreData.NowKingScoreID, kingOwner);
    EXPECT_TRUE(Stage()->IsGameStart) << "the first king starts the fight";
    EXPECT_EQ(Hud()->Boss.Get(), ownKing ? nullptr : Remote(1, kingOwner)->CharacterControl.Get());

    Advance(180'000);
    ASSERT_TRUE(RoundUntil([&] { return policy->_IsGameOver; }));
    ASSERT_TRUE(RoundUntil([&] { return policy->Result != nullptr; }));
    EXPECT_EQ(policy->Result->Error, "");
    ASSERT_NE(policy->Result->ResultData, nullptr);
    Game::KingResultPanel* panel = nullptr;
    ASSERT_TRUE(RoundUntil([&] {
        panel = Game::ShownOnTopCanvas<Game::KingResultPanel>();
        return panel != nullptr;
    }));
    ASSERT_NE(panel->AddScoreText, nullptr);
    EXPECT_NE(panel->AddScoreText->text.find(std::to_string(policy->Result->RealScore)), std::string::npos)
        << panel->AddScoreText->text;
    // The room server sends the members' requests off its loop: wait until all three are in.
    ASSERT_TRUE(RoundUntil([&] {
        std::lock_guard lock(game->mutex);
        return game->ends.size() >= 3;
    }));
    {
        std::lock_guard lock(game->mutex);
        ASSERT_EQ(game->ends.size(), 3u) << "one end-of-fight request per member";
        std::set<std::string> members;
        for (const Json& end : game->ends) {
            EXPECT_EQ(end["UseItems"], "65");
            members.insert(end.value("AID", ""));
        }
        EXPECT_EQ(members, (std::set<std::string>{ownId, kPeer, secondAid}));
    }
    panel->Close();
    EXPECT_FALSE(panel->gameObject().activeSelf());
}

// A one-against-one room: the start once both are ready and both members' fighters are out, the peer's fighter
// fells this client's, and this member's result ("IsWin" false) opens the result panel after its pause.
TEST_F(RoomPlayTest, AOneAgainstOneRoomEndsWithEachMembersResult) {
    ASSERT_TRUE(InRoomBattle({}, "651", "LD_PVP1V1_1", true));
    gc_test::AddBarCanvas(*Stage(), *Hud());
    const auto policy = std::dynamic_pointer_cast<Game::PVP1V1BattlePolicy>(Control().BattlePolicy);
    ASSERT_NE(policy, nullptr);
    ASSERT_TRUE(PeerTake("GStart").is_object());
    const Json ownSpawn = PeerTake("SpawnID");
    ASSERT_TRUE(ownSpawn.is_object());
    ASSERT_TRUE(PeerTake("NewID").is_object());
    peer->Send(PeerAnnouncement(ownSpawn, 1, "Peer Player", false));
    peer->Send({{"NewID", kPeer}});
    ASSERT_TRUE(PeerTake("PVPStart").is_object());
    ASSERT_TRUE(RoundUntil([&] { return policy->IsFightStarted; }, 600));
    // The start banner named both sides.
    auto* banner = PanelOf<Game::PVP1V1StartPanel>();
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->MyName->text, Info().Name);
    EXPECT_EQ(banner->EnemyName->text, "Player " + std::string(kPeer));
    EXPECT_EQ(Remote(1)->CharacterControl->Camp, Game::CampEnum::ENEMY_CAMP);
    ASSERT_TRUE(PeerFells(peerId + "_1", ownSpawn["SpawnID"].get<std::string>(), NormalSkillOf(ownSpawn)));
    const Json result = PeerTake("IsWin");
    ASSERT_TRUE(result.is_object());
    EXPECT_EQ(result["IsWin"], true) << "the peer's side stands";
    ASSERT_TRUE(RoundUntil([&] { return policy->_IsGameOver; }));
    ASSERT_NE(policy->Result, nullptr);
    EXPECT_FALSE(policy->Result->IsWin);
    Game::PVP1V1ResultPanel* panel = nullptr;
    ASSERT_TRUE(RoundUntil(
        [&] {
            panel = Game::ShownOnTopCanvas<Game::PVP1V1ResultPanel>();
            return panel != nullptr;
        },
        600));
    ASSERT_TRUE(panel->WinObject && panel->LostObject);
    EXPECT_TRUE(panel->LostObject->activeSelf());
    EXPECT_FALSE(panel->WinObject->activeSelf());
    panel->Close();
    EXPECT_FALSE(panel->gameObject().activeSelf());
}

// The abyss page's enter control, as the player presses it in the lobby: the team screen's confirm, then the page's
// own match on the room server the development server names: a solo room of the page's scene, started into its
// fight.
TEST_F(RoomPlayTest, TheAbyssPagesEntryMakesAndStartsASoloRoomOfItsSceneOnTheRoomServer) {
    ASSERT_TRUE(loggedIn);
    session.server.SetRoomServerAddress("127.0.0.1:" + std::to_string(server->Port()));
    Game::StageControl::Instance()->BackLobbyScene("", false, nullptr);
    ASSERT_TRUE(
        TickUntil([this] { return Game::StageControl::Instance()->IsLevelLoaded() && ActiveScene() == "lobby"; }));
    Game::AbyssPanel::ShowPanel({});
    Game::AbyssPanel* page = nullptr;
    ASSERT_TRUE(RoundUntilReal([&] {
        page = PanelOf<Game::AbyssPanel>();
        return page && page->DayActivitySceneUI && page->DayActivitySceneUI->GetSceneStaticData() &&
               Game::WWWManager::Instance()->Pending() == 0;
    }));
    const auto scene = page->DayActivitySceneUI->GetSceneStaticData();
    ASSERT_NE(page->EnterButton, nullptr);
    ASSERT_TRUE(page->EnterButton->Press());
    Game::EnterSceneUIControl* team = nullptr;
    ASSERT_TRUE(RoundUntil([&] {
        team = PanelOf<Game::EnterSceneUIControl>();
        return team && team->gameObject().activeInHierarchy();
    }));
    EXPECT_EQ(RoomNetworkManager::Instance(), nullptr) << "no link before the confirm";
    ASSERT_NE(team->EnterButton, nullptr);
    ASSERT_TRUE(team->EnterButton->Press());

    // The room server started a room of the page's scene, and the client fights in it.
    ASSERT_TRUE(RoundUntilReal([] { return RoomNetworkManager::GetRoomControl() != nullptr; }));
    ASSERT_NE(Control().RoomInfo, nullptr);
    EXPECT_EQ(Control().RoomInfo->SceneID, scene->ID);
    // Once the level is set up, the abyss layer's room fights by the co-operative rules.
    ASSERT_TRUE(RoundUntilReal([] { return RoomControl::Instance() && RoomControl::Instance()->BattlePolicy; }));
    EXPECT_NE(std::dynamic_pointer_cast<Game::PVEBattlePolicy>(Control().BattlePolicy), nullptr);
}

// The king page's matching, as the start's confirm runs it: a room of the king scene made on the room server the
// development server names, this client its master behind the wait box; the wait box's cancel destroys the link
// and shows the disconnect box. Fighting on from a king result reopens the page, which matches again at once and
// keeps retrying a failed room request until one succeeds.
TEST_F(RoomPlayTest, TheKingPagesMatchMakesARoomItsCancelLeavesItAndFightingOnRetries) {
    ASSERT_TRUE(loggedIn);
    Game::StageControl::Instance()->BackLobbyScene("", false, nullptr);
    ASSERT_TRUE(
        TickUntil([this] { return Game::StageControl::Instance()->IsLevelLoaded() && ActiveScene() == "lobby"; }));
    ASSERT_EQ(Account().ItemManager->GetItemCount("65"), 0) << "the known account starts without tickets";
    session.server.SetRoomServerAddress("127.0.0.1:" + std::to_string(server->Port()));
    Game::PVPKingPanel::ShowPanel({});
    Game::PVPKingPanel* page = nullptr;
    ASSERT_TRUE(RoundUntilReal([&] {
        page = PanelOf<Game::PVPKingPanel>();
        return page && page->KingRankDataList && Game::WWWManager::Instance()->Pending() == 0;
    }));
    ASSERT_NE(page->ItemCount, nullptr);
    EXPECT_EQ(page->ItemCount->text.substr(0, 3), " 0/");
    EXPECT_FALSE(page->StartButton->gameObject().activeSelf()) << "no ticket: the block in its place";
    EXPECT_TRUE(page->BlockStartButton->activeSelf());
    bool added = false;
    Account().ItemManager->GMAddItem("65", 3, [&](bool ok) { added = ok; });
    ASSERT_TRUE(RoundUntilReal([&] {
        return added && Game::WWWManager::Instance()->Pending() == 0 && Account().ItemManager->GetItemCount("65") == 3;
    }));
    page->ShowEnterItems();
    EXPECT_EQ(page->ItemCount->text.substr(0, 3), " 3/");
    EXPECT_TRUE(page->StartButton->gameObject().activeSelf());
    EXPECT_FALSE(page->BlockStartButton->activeSelf());
    // The page's creation queried the world ranking; within 60 s each toggle asks once, then shows the held list.
    const std::size_t queried = Received(Game::MatchRoomManager::QueryWorldKingRankDatasRoute).size();
    for (eng::ui::Toggle* toggle :
         {page->PlayerRankToggle.Get(), page->WorldRankToggle.Get(), page->PlayerRankToggle.Get()}) {
        ASSERT_NE(toggle, nullptr);
        toggle->SetIsOn(false);
        toggle->SetIsOn(true);
        ASSERT_TRUE(RoundUntilReal([] { return Game::WWWManager::Instance()->Pending() == 0; }));
    }
    EXPECT_EQ(Received(Game::MatchRoomManager::QueryWorldKingRankDatasRoute).size(), queried + 1);

    page->ProcessMatch(false);
    ASSERT_TRUE(RoundUntilReal([] { return RoomNetworkManager::IsInLobbyRoom(); }));
    const auto* lobby = RoomNetworkManager::Instance()->LobbyControl.get();
    EXPECT_EQ(lobby->RoomInfo->SceneID, Game::SceneStaticData::PVPSceneStaticData->ID) << "a new king room";
    EXPECT_TRUE(lobby->IsRoomMaster);
    EXPECT_EQ(page->LobbyControl(), lobby) << "the page is the room's lobby context";
    auto* waiting = eng::Engine::Current().FindObjectOfType<Game::WaitingBox>();
    ASSERT_TRUE(Game::WaitingBox::IsShow() && waiting);
    EXPECT_EQ(waiting->Title->text.rfind(Game::LocalizationText::Get("UI_Activity_PVP1V1WaitTitle"), 0), 0u);

    // The box's own cancel button ends the match.
    gc_test::ScreenDriver(eng::Engine::Current()).Press(*waiting->CancelButton);
    Round(2);
    EXPECT_EQ(RoomNetworkManager::Instance(), nullptr);
    EXPECT_FALSE(Game::WaitingBox::IsShow());
    auto* box = eng::Engine::Current().FindObjectOfType<Game::MessageBoxControl>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->ContentText->text, Game::LocalizationText::Get("UI_Room_Disconnect"));
    Game::MessageBoxControl::DestroyAllBox();

    // Fighting on: the room server is not known to the development server at first, so the room requests fail and
    // are sent again, until it is.
    session.server.SetRoomServerAddress("");
    page->gameObject().SetActive(false);
    eng::Destroy(&page->gameObject());
    Round(2);
    Game::PVPKingPanel::IsContinueFight = true;
    Game::PVPKingPanel::ShowPanel({});
    ASSERT_TRUE(RoundUntilReal([&] { return Received(Game::MatchRoomManager::MatchPVPRoomRoute).size() >= 4; }));
    EXPECT_FALSE(Game::PVPKingPanel::IsContinueFight) << "taken by the new page";
    EXPECT_EQ(eng::Engine::Current().FindObjectOfType<Game::MessageBoxControl>(), nullptr)
        << "a retrying match shows no box";
    session.server.SetRoomServerAddress("127.0.0.1:" + std::to_string(server->Port()));
    ASSERT_TRUE(RoundUntilReal([] { return RoomNetworkManager::IsInLobbyRoom(); }));
}

// The one-against-one page in the lobby: the ticket count and start state without tickets and with a full stack,
// the own row's score level from the ladder, and its match making a room of the duel scene on the room server.
TEST_F(RoomPlayTest, TheOneAgainstOnePageShowsItsTicketsAndLevelAndMatchesIntoARoom) {
    ASSERT_TRUE(loggedIn);
    Game::StageControl::Instance()->BackLobbyScene("", false, nullptr);
    ASSERT_TRUE(
        TickUntil([this] { return Game::StageControl::Instance()->IsLevelLoaded() && ActiveScene() == "lobby"; }));
    ASSERT_EQ(Account().ItemManager->GetItemCount("70"), 0) << "the known account starts without tickets";
    bool scored = false;
    Account().MatchRoomManager->GMPVP1V1EndGame(2400, {}, [&](auto error) { scored = !error; });
    ASSERT_TRUE(RoundUntilReal([&] { return scored; }));
    session.server.SetRoomServerAddress("127.0.0.1:" + std::to_string(server->Port()));
    Game::PVP1V1Panel::ShowPanel({});
    Game::PVP1V1Panel* page = nullptr;
    ASSERT_TRUE(RoundUntilReal([&] {
        page = PanelOf<Game::PVP1V1Panel>();
        return page && Game::WWWManager::Instance()->Pending() == 0;
    }));
    const int limit = Game::ItemStaticData::GetStaticData("70")->StackLimit();
    EXPECT_EQ(page->ItemCount->text, " 0 /" + std::to_string(limit));
    EXPECT_TRUE(page->TimeTip->gameObject().parent()->activeSelf()) << "the refill tip";
    EXPECT_FALSE(page->StartButton->interactable);
    EXPECT_TRUE(page->HideStartButton->activeSelf());
    EXPECT_EQ(page->PlayerRankUI->SecendValue->text, Game::LocalizationText::Get("UI_Activity_ScoreLevel") + ":8");

    bool added = false;
    Account().ItemManager->GMAddItem("70", limit, [&](bool ok) { added = ok; });
    ASSERT_TRUE(RoundUntilReal([&] {
        return added && Game::WWWManager::Instance()->Pending() == 0 &&
               Account().ItemManager->GetItemCount("70") == limit;
    })) << Account().ItemManager->GetItemCount("70");
    page->ShowEnterItems();
    EXPECT_EQ(page->ItemCount->text, " " + std::to_string(limit) + "/" + std::to_string(limit));
    EXPECT_FALSE(page->TimeTip->gameObject().parent()->activeSelf()) << "a full stack has no refill tip";
    EXPECT_TRUE(page->StartButton->interactable);

    page->ProcessMatch(false);
    ASSERT_TRUE(RoundUntilReal([] { return RoomNetworkManager::IsInLobbyRoom(); }));
    EXPECT_EQ(RoomNetworkManager::Instance()->LobbyControl->RoomInfo->SceneID,
              Game::SceneStaticData::PVP1V1SceneStaticData->ID);
}

} // namespace
} // namespace room_play
} // namespace room_test
