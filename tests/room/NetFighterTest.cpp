// Networked fighters on a link whose connection only records: their ids and spawn snapshots, the binding of a
// peer's monster, the hand-over of a monster, and the movement watch and steering on the test's manual clock.
#include "NetFighterFixture.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "combat/CharacterStatusControl.h"
#include "combat/FSMAIControl.h"
#include "combat/FighterFixture.h"
#include "combat/data/StatusStaticData.h"
#include "content/LocalizationText.h"
#include "core/ui/FloatingUpMessage.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/base/FileUtil.h"
#include "engine/base/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "net/json/JsonSerializer.h"
#include "net/socket/IConnection.h"
#include "rooms/GNetCharacter.h"
#include "rooms/GNetMoveCharacter.h"
#include "rooms/GNetSkillCharacter.h"
#include "rooms/GNetStatusCharacter.h"
#include "rooms/NetFighterComponents.h"
#include "rooms/NetworkControl.h"
#include "rooms/PVEBattlePolicy.h"
#include "rooms/RoomBattlePolicy.h"
#include "rooms/RoomControl.h"
#include "rooms/RoomNetworkManager.h"
#include "rooms/data/NetCharacterInfo.h"
#include "rooms/data/NetPlayerInfo.h"
#include "stage/BattleStageControl.h"
#include "support/SourceDir.h"
#include "support/client/RecordingConnection.h"

namespace net_fighter_test {
namespace {

using Game::ENetCharacterType;

// A key table without a short key for the fighter data.
class NetFighterWithoutDataKeyTest : public NetFighterTest {
protected:
    // Leaves out the base SetUp, so the "Data,da" table is not read here. The test asserts that
    // GetKey("Data") gives the name back unchanged before it relies on that.
    void SetUp() override {}
};

TEST_F(NetFighterTest, TheTemplateListsItsFourComponentsInTheirIndexOrderLinkedToEachOther) {
    // Bind skips InitCharacterControl for a null fighter, so the links checked below come from the
    // template and Init alone.
    GNetCharacter* character = Bind(nullptr, true, false);
    NetworkControl* net = character->NetControl();
    // Asserted rather than expected: the lines below index the vector by component constant, and a
    // shorter list would be read past its end.
    ASSERT_EQ(net->NetComponents.size(), static_cast<std::size_t>(Game::NetFighterComponents::Count));
    EXPECT_EQ(net->NetComponents[Game::NetFighterComponents::Character].Get(),
              static_cast<Game::NetComponent*>(character));
    EXPECT_EQ(net->NetComponents[Game::NetFighterComponents::Skill].Get(),
              static_cast<Game::NetComponent*>(character->NetSkillCharacter.Get()));
    EXPECT_EQ(net->NetComponents[Game::NetFighterComponents::Status].Get(),
              static_cast<Game::NetComponent*>(character->NetStatusCharacter.Get()));
    EXPECT_EQ(net->NetComponents[Game::NetFighterComponents::Move].Get(),
              static_cast<Game::NetComponent*>(Move(character)));
    EXPECT_EQ(Move(character)->NetCharacter.Get(), character);
}

TEST_F(NetFighterTest, IdsCountOnAcrossKindsAndEachAnnouncementCarriesTheDescriptionWithTheDataUnderItsKey) {
    CharacterControl* player = MakeReadyFighter("Player");
    CharacterControl* monster = MakeReadyFighter("Grunt");
    // The camp is set before the spawn because the announcement is already composed within
    // SpawnMonster; IsEnemy is checked on the description read back below.
    monster->Camp = Game::CampEnum::ENEMY_CAMP;
    ASSERT_NE(control->InitPlayerCharacter(player), nullptr);
    control->SpawnMonster(monster);

    // No Step has run since the two spawns, so both announcements must have been recorded inside
    // the calls themselves.
    const auto spawns = Sent("SpawnID");
    ASSERT_EQ(spawns.size(), 2u);
    // The id is the link's NetID "A", an underscore and a counter shared by players and monsters:
    // the player takes 1, and the monster goes on with 2 instead of starting its own count.
    EXPECT_EQ(spawns[0].at("SpawnID"), "A_1");
    EXPECT_EQ(spawns[1].at("SpawnID"), "A_2");
    EXPECT_EQ(NetRoleOf(player), ENetCharacterType::LocalPlayer);
    EXPECT_EQ(NetRoleOf(monster), ENetCharacterType::ServerMonster);
    for (const Json& spawn : spawns) {
        // Serial holds one snapshot per component at its component index, so the entry at 0 is the
        // character's description and the one at 3 the movement.
        ASSERT_EQ(spawn.at("Serial").size(), 4u);
        const Json& info = spawn.at("Serial")[0].at("R1");
        EXPECT_TRUE(info.contains("da")) << "the fighter data travels under its short key";
        EXPECT_FALSE(info.contains("Data"));
        EXPECT_EQ(spawn.at("Serial")[3].value("IP", false), true) << "the movement snapshot is forced";
    }
    const Json monsterInfo = spawns[1].at("Serial")[0].at("R1");
    // Reads the monster's description back through the same key table, so "da" has to map to Data
    // again. A key that was shortened on writing but not restored on reading would leave Data
    // null.
    const auto read = Game::JsonSerializer::Deserialize<Game::NetCharacterInfo>(monsterInfo);
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(read->IsMonster);
    EXPECT_TRUE(read->IsEnemy);
    EXPECT_EQ(read->Name, monster->gameObject().name());
    ASSERT_NE(read->Data, nullptr);
    EXPECT_EQ(read->Data->NowHP(), monster->CharacterData->NowHP());
    // Each binding also sent its position, forced.
    EXPECT_EQ(Sent("IP").size(), 2u);
}

// A wave's birth is announced by the room master only, and by nobody once the room server has ended the fight
// (a member made master during the end sequence must not bring the spots' monsters again).
TEST_F(NetFighterTest, ABirthIsAnnouncedByTheMasterOnlyAndNotOnceTheFightIsOver) {
    const struct {
        const char* name;
        bool master;
        bool over;
        bool announced;
    } cases[] = {
        {"the master during the fight", true, false, true},
        {"another member", false, false, false},
        {"the master after the end of the fight", true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one control and one connection, so the record is emptied for each of
        // them. Otherwise the first case's announcement would be counted in the two that expect
        // none.
        connection->sent.clear();
        control->SetRoomMaster(c.master);
        // Written in every case, false included, because the policy object is shared and would
        // carry the value of the case before.
        control->BattlePolicy->_IsGameOver = c.over;
        CharacterControl* monster = MakeReadyFighter("Grunt");
        monster->Camp = Game::CampEnum::ENEMY_CAMP;
        // The birth goes through OnMonsterBorn, where the master and end-of-fight conditions
        // apply. Other tests call SpawnMonster directly and never set a master.
        control->OnMonsterBorn(monster);
        EXPECT_EQ(Sent("SpawnID").size(), c.announced ? 1u : 0u);
        // A refused birth must leave the fighter without a networked object, not merely keep the
        // message back.
        EXPECT_EQ(monster->GNetCharacter.Get() != nullptr, c.announced);
    }
}

TEST_F(NetFighterTest, APlayersFighterGetsTheStartStatusSentBeforeItsAnnouncementThenItsPositionUnforcedAndForced) {
    struct Case {
        const char* name;
        bool monster;
        // The kinds of message expected, in sending order; the comparison below is exact, so an
        // extra or swapped one of these kinds fails the case.
        std::vector<std::string> sent;
    };
    const Case cases[] = {
        {"a player's fighter", false, {"Buff", "SpawnID", "move", "forced move"}},
        {"a monster", true, {"SpawnID", "move", "forced move"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        connection->sent.clear();
        CharacterControl* fighter = MakeReadyFighter(c.monster ? "Grunt" : "Player");
        if (c.monster)
            control->SpawnMonster(fighter);
        else
            control->InitPlayerCharacter(fighter);
        ASSERT_NE(fighter->GNetCharacter.Get(), nullptr);
        std::vector<std::string> kinds;
        // Sorts messages by their top-level keys and passes over those with none of the three. The
        // positions inside an announcement are nested under Serial, so an announcement does not
        // count as a move as well.
        for (const Json& message : connection->sent) {
            if (message.contains("Buff")) kinds.push_back("Buff");
            if (message.contains("SpawnID")) kinds.push_back("SpawnID");
            if (message.contains("P")) kinds.push_back(message.value("IP", false) ? "forced move" : "move");
        }
        EXPECT_EQ(kinds, c.sent);
        EXPECT_EQ(fighter->CharacterStatusControl->ContainStatusID(Game::PVEBattlePolicy::StartBuff), !c.monster);
        // The announcement's status snapshot is how the peers get it: the status went out before the object.
        const Json snapshot = Sent("SpawnID").at(0).at("Serial").at(Game::NetFighterComponents::Status);
        // The snapshot carries its own component index and object id, the same addressing as the
        // separate status message checked further down.
        EXPECT_EQ(snapshot.at("CI"), Game::NetFighterComponents::Status);
        EXPECT_EQ(snapshot.at("ID"), fighter->GNetCharacter->NetObjectID());
        // Asserted because the player's case reads element 0 next; a monster's list is empty, and
        // its case ends at the continue.
        ASSERT_EQ(snapshot.at("Buffs").size(), c.monster ? 0u : 1u);
        if (c.monster) continue;
        EXPECT_EQ(snapshot.at("Buffs")[0].at("StatusStaticID"), Game::PVEBattlePolicy::StartBuff);
        EXPECT_GT(snapshot.at("Buffs")[0].at("EndTime").get<double>(), 0) << "the seconds left";
        // "Buff" is the message for a single status, "Buffs" the list within a snapshot. The
        // player's start status has to appear in both.
        const Json status = Sent("Buff").at(0);
        EXPECT_EQ(status.at("CI"), Game::NetFighterComponents::Status);
        EXPECT_EQ(status.at("ID"), fighter->GNetCharacter->NetObjectID());
        EXPECT_EQ(status.at("Buff").at("StatusStaticID"), Game::PVEBattlePolicy::StartBuff);
    }
}

// Rules that write down the fighters whose visible role changed.
class VisibleRules : public Game::RoomBattlePolicy {
public:
    // Keeps the id and not the pointer, so an entry stays readable after the networked object has
    // been destroyed.
    void OnChangeVisible(GNetCharacter& inCharacter) override { changed.push_back(inCharacter.NetObjectID()); }
    std::vector<std::string> changed;
};

TEST_F(NetFighterTest, ATeamSwitchTellsTheRoomWhichFighterTheNewlyVisibleOneReplacesWithItsHp) {
    auto rules = std::make_shared<VisibleRules>();
    // Installed before the fighters are announced. The test holds on to the shared pointer to read
    // the record, since the control knows the rules only as their base type.
    control->BattlePolicy = rules;
    CharacterControl* main = MakeReadyFighter("Main");
    CharacterControl* partner = MakeReadyFighter("Partner");
    stage->MainPlayerControl.Reset(main);
    stage->HelperControl.Reset(partner);
    // Both stage slots must be filled before this call: it announces the main fighter and the
    // helper, hence two SpawnID messages, but just one NewID.
    control->StartProcessNetMainPlayer();
    ASSERT_EQ(Sent("SpawnID").size(), 2u);
    ASSERT_EQ(Sent("NewID").size(), 1u);
    // Gives the partner a recognisable HP. The switch is then expected to send [main's id, 640]:
    // the id of the fighter replaced, with the HP of the one that takes over.
    partner->CharacterData->DirectSetHP(640);

    stage->ChangeControlPlayer();
    ASSERT_EQ(stage->MainPlayerControl.Get(), partner);
    const auto changes = Sent("CRole");
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].at("ID"), partner->GNetCharacter->NetObjectID());
    EXPECT_EQ(changes[0].at("CI"), Game::NetFighterComponents::Skill);
    EXPECT_EQ(changes[0].at("CRole"), Json::array({main->GNetCharacter->NetObjectID(), 640}));
    EXPECT_EQ(rules->changed, std::vector<std::string>{partner->GNetCharacter->NetObjectID()});

    // Once the own fighters' objects are gone the stage no longer reports switches to the room.
    const eng::Ref<CharacterControl> kept(main);
    // Only the object of the fighter that was switched out is destroyed; that alone has to clear
    // the stage's callback, though the partner's object still exists. The Step lets the requested
    // destruction take place.
    eng::Destroy(&main->GNetCharacter->gameObject());
    Step();
    EXPECT_FALSE(stage->ChangeCharacterCallback);
    EXPECT_TRUE(kept) << "an own fighter outlives its networked object";
}

TEST_F(NetFighterTest, DestroyingTheNetworkedObjectActsByItsRole) {
    struct Case {
        const char* name;
        bool owned;
        bool monster;
        // Whether the fighter itself is destroyed along with its networked object.
        bool fighterGoes;
        bool aiOn;
    };
    const Case cases[] = {
        {"a player of this client", true, false, false, false},
        {"a monster run here", true, true, false, false},
        {"a remote player", false, false, true, false},
        {"a remote monster", false, true, false, true},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CharacterControl* fighter = MakeReadyFighter("Fighter" + std::to_string(n));
        auto* ai = fighter->gameObject().AddComponent<Game::FSMAIControl>();
        // Switched off beforehand, so an AI found running at the end was started by the teardown
        // and not left over from the setup.
        ai->SetEnabled(false);
        // The name uses n before the increment and the id uses it after, so "Fighter0" is bound as
        // "A_1", "Fighter1" as "A_2" and "Fighter2" as "B_3".
        const std::string id = std::string(c.owned ? "A_" : "B_") + std::to_string(++n);
        GNetCharacter* character = Bind(fighter, c.owned, c.monster, id);
        // An empty lambda is enough: the std::function then tests as true, and turns false only if
        // the teardown clears it. It is set anew per case because the first one does clear it.
        stage->ChangeCharacterCallback = [](CharacterControl*, CharacterControl*) {};
        connection->sent.clear();
        // The reference turns false once the fighter is destroyed, which a raw pointer could not
        // show.
        const eng::Ref<CharacterControl> kept(fighter);

        eng::Destroy(&character->gameObject());
        Step();
        EXPECT_EQ(!kept, c.fighterGoes);
        EXPECT_EQ(Sent("DestoryID").size(), c.owned ? 1u : 0u) << "only the owner tells the room";
        // True for every case but the first: neither a monster nor a remote player may cut off the
        // stage's reports.
        EXPECT_EQ(static_cast<bool>(stage->ChangeCharacterCallback), c.monster || !c.owned)
            << "a player of this client stops the stage's switch reports";
        // The remote player's fighter is gone by now, and its AI component with it, so the raw
        // pointers below must not be followed.
        if (c.fighterGoes) continue;
        EXPECT_EQ(fighter->GNetCharacter.Get(), nullptr);
        EXPECT_EQ(ai->enabled(), c.aiOn) << "a remote monster runs on with its own AI";
    }
}

TEST_F(NetFighterTest, TheRoomsEndKeepsTheOwnFightersAndTheRemoteMonstersWithoutAIAndTakesTheRemotePlayers) {
    struct Member {
        const char* name;
        bool owned;
        bool monster;
        bool fighterGoes;
        // Whether the networked object survives the end of the room; of the four, just the remote
        // monster's does.
        bool objectStays;
    };
    const Member members[] = {
        {"a player of this client", true, false, false, false},
        {"a monster run here", true, true, false, false},
        {"a remote player", false, false, true, false},
        {"a remote monster", false, true, false, true},
    };
    std::vector<eng::Ref<CharacterControl>> fighters;
    std::vector<eng::Ref<GNetCharacter>> links;
    std::vector<Game::FSMAIControl*> ais;
    int n = 0;
    // All four members are set up before the room ends, because the teardown happens once for the
    // whole room and cannot be repeated per case.
    for (const Member& m : members) {
        CharacterControl* fighter = MakeReadyFighter(std::string("Fighter") + std::to_string(n));
        auto* ai = fighter->gameObject().AddComponent<Game::FSMAIControl>();
        ai->SetEnabled(false);
        GNetCharacter* character =
            Bind(fighter, m.owned, m.monster, std::string(m.owned ? "A_" : "B_") + std::to_string(++n));
        // A remote monster bound from its owner's announcement outlives its owner.
        if (!m.owned && m.monster) character->NetControl()->IsDestroyByServer = false;
        fighters.emplace_back(fighter);
        links.emplace_back(character);
        // Raw pointers to components on the fighters' own objects; they are followed below only
        // where the fighter's reference still holds.
        ais.push_back(ai);
    }

    // Ends the room as a whole instead of destroying one object. The remote monster keeps its
    // networked object here, so its AI stays off, whereas destroying that object by itself
    // switches the AI on.
    Game::RoomNetworkManager::DestoryInstance();
    Step();
    for (std::size_t i = 0; i < std::size(members); ++i) {
        SCOPED_TRACE(members[i].name);
        EXPECT_EQ(!fighters[i], members[i].fighterGoes);
        EXPECT_EQ(static_cast<bool>(links[i]), members[i].objectStays);
        if (fighters[i]) {
            EXPECT_FALSE(ais[i]->enabled()) << "no AI is switched on by the room's end";
        }
    }
}

TEST_F(NetFighterTest, ADeathToastNamesARoomMemberWithTheCountAndNothingForAnIdThatIsNoMember) {
    // The table has a header row and "@" between key and text. {0} takes the member's name and {1}
    // the count, so "Cleo" and 2 give "Cleo fell 2 times".
    Game::LocalizationText::InitStaticData(Game::LocalizationText::CurrentLanguage(),
                                           "KEY@VALUE\nUI_Test_Dead@{0} fell {1} times\n", true);
    control->NetPlayerInfoMap = std::make_shared<std::map<std::string, std::shared_ptr<Game::NetPlayerInfo>>>();
    auto member = std::make_shared<Game::NetPlayerInfo>();
    member->Name = "Cleo";
    (*control->NetPlayerInfoMap)["B"] = member;
    // Searches the scene anew at each call and skips toasts without a text component, so it gives
    // what is on show at that moment.
    const auto toasts = [] {
        std::vector<std::string> out;
        for (auto* toast : eng::Engine::Current().FindObjectsOfType<Game::FloatingUpMessage>())
            if (toast->Message) out.push_back(toast->Message->text);
        return out;
    };
    // The unknown id comes first: the scene must still hold no toast with text after it, and the
    // later comparison with exactly one toast then covers the known member alone.
    GNetCharacter::ShowDeadMessage("UI_Test_Dead", "Z", 2);
    Step();
    EXPECT_TRUE(toasts().empty());
    GNetCharacter::ShowDeadMessage("UI_Test_Dead", "B", 2);
    Step();
    EXPECT_EQ(toasts(), std::vector<std::string>{"Cleo fell 2 times"});
}

TEST_F(NetFighterWithoutDataKeyTest, TheDescriptionTravelsWithoutDataAndNoRemoteFighterIsMade) {
    // The test means something only while "Data" has no short key, so that is made sure of first.
    ASSERT_EQ(Game::JsonSerializer::GetKey("Data"), "Data");
    CharacterControl* player = MakeReadyFighter("Player");
    control->InitPlayerCharacter(player);
    const auto spawns = Sent("SpawnID");
    ASSERT_EQ(spawns.size(), 1u);
    const Json info = spawns[0].at("Serial")[0].at("R1");
    // Both spellings are checked: without a short key the data is dropped, not sent under its long
    // name.
    EXPECT_FALSE(info.contains("Data"));
    EXPECT_FALSE(info.contains("da"));

    // The same announcement from a peer leaves an object without a fighter.
    Json announcement = spawns[0];
    // Turns the recorded announcement into a peer's by changing the object id and the owner's
    // NetID together; the rest stays as this client wrote it.
    announcement["SpawnID"] = "B_1";
    announcement["NID"] = "B";
    // Counted before the message arrives, with the local player included, so a fighter made from
    // the announcement would show as one more.
    const std::size_t fighters = eng::Engine::Current().FindObjectsOfType<CharacterControl>().size();
    Receive(announcement);
    // Several frames, so that a fighter created with a delay would be noticed too.
    Step(10);
    GNetCharacter* remote = Game::RoomControl::GetCharacterByObjectID(std::string("B_1"));
    ASSERT_NE(remote, nullptr);
    EXPECT_EQ(remote->CharacterControl.Get(), nullptr);
    EXPECT_EQ(eng::Engine::Current().FindObjectsOfType<CharacterControl>().size(), fighters);
}

TEST_F(NetFighterTest, APeersMonsterBindsTheLocalOneOfItsNameOnceItExistsAndStopsItsAI) {
    CharacterControl* owner = MakeReadyFighter("Grunt");
    owner->Camp = Game::CampEnum::ENEMY_CAMP;
    control->SpawnMonster(owner);
    Json announcement = Sent("SpawnID").at(0);
    // The first Grunt served only to produce a real announcement. It has to be gone before the
    // message comes in, or the remote object could find a monster of that name at once.
    eng::Destroy(&owner->gameObject());
    Step();
    announcement["SpawnID"] = "B_1";
    announcement["NID"] = "B";
    Receive(announcement);
    Step(3);
    GNetCharacter* remote = Game::RoomControl::GetCharacterByObjectID(std::string("B_1"));
    ASSERT_NE(remote, nullptr);
    EXPECT_EQ(remote->CharacterControl.Get(), nullptr) << "no local monster of that name yet";
    // This is what lets the object outlast its owner's leaving, which is tested at the end.
    EXPECT_FALSE(remote->NetControl()->IsDestroyByServer);

    // The local level makes the same monster under the same name.
    CharacterControl* local = MakeReadyFighter("Grunt");
    // The AI is not switched off here, unlike in the other tests, because the binding itself must
    // do that.
    auto* ai = local->gameObject().AddComponent<Game::FSMAIControl>();
    stage->AddCharacter(local);
    // The binding is not made by AddCharacter directly; the remote object finds the monster in a
    // later frame, so the test steps until it has, up to a limit.
    ASSERT_TRUE(StepUntil([&] { return remote->CharacterControl.Get() != nullptr; }, 10));
    EXPECT_EQ(remote->CharacterControl.Get(), local);
    EXPECT_EQ(local->GNetCharacter.Get(), remote);
    EXPECT_EQ(NetRoleOf(local), ENetCharacterType::RemoteMonster);
    EXPECT_FALSE(ai->enabled());

    // Its owner leaving keeps the monster and gives it its AI back.
    Receive(Json{{"DisNetID", "B"}});
    Step();
    EXPECT_NE(Game::RoomControl::GetCharacterByObjectID(std::string("B_1")), nullptr);
    // The owner's leaving left the networked object in place, so the test destroys it itself. The
    // AI is checked after this, as the monster passes back to local control when the object goes.
    eng::Destroy(&remote->gameObject());
    Step();
    EXPECT_TRUE(ai->enabled());
    EXPECT_EQ(local->GNetCharacter.Get(), nullptr);
    EXPECT_FALSE(local->IsDestroyRequested());
}

TEST_F(NetFighterTest, AHandOverRestartsALivingMonstersAIAndSendsItsPositionForcedADeadOneOnlyGetsTheUpdate) {
    struct Case {
        const char* name;
        bool dead;
        bool aiOn;
    };
    for (const Case c : {Case{"a living monster", false, true}, Case{"a dead monster", true, false}}) {
        SCOPED_TRACE(c.name);
        CharacterControl* monster = MakeReadyFighter("Grunt");
        auto* ai = monster->gameObject().AddComponent<Game::FSMAIControl>();
        ai->SetEnabled(false);
        // The two cases need different ids, since the first monster and its object are still there
        // when the second is bound.
        GNetCharacter* remote = Bind(monster, false, true, std::string("B_") + (c.dead ? "2" : "1"));
        if (c.dead) monster->CharacterData->DirectSetHP(0);
        // Emptied after the binding and the HP change, so the single update counted below comes
        // from the hand-over.
        connection->sent.clear();

        // Role, AI and message are all checked without a Step, so the hand-over must be complete
        // when the call returns. Living or dead, the monster gets one forced update; the AI is
        // what differs.
        remote->SetToBeServerMonster(true);
        EXPECT_EQ(NetRoleOf(monster), ENetCharacterType::ServerMonster);
        EXPECT_EQ(ai->enabled(), c.aiOn);
        const auto updates = Sent("P");
        ASSERT_EQ(updates.size(), 1u);
        EXPECT_EQ(updates[0].value("IP", false), true);
        EXPECT_EQ(updates[0].at("ID"), remote->NetObjectID());
        EXPECT_EQ(updates[0].at("CI"), Game::NetFighterComponents::Move);

        // Given up again: this client stops running it.
        if (!c.dead) {
            remote->SetToBeServerMonster(false);
            EXPECT_EQ(NetRoleOf(monster), ENetCharacterType::RemoteMonster);
            EXPECT_FALSE(ai->enabled());
        }
    }
}

// ---- movement ----

TEST_F(NetFighterTest, TheOwnersWatchSendsOnChangeOnlyAndAStopCarriesNoHeadingButTheFacing) {
    CharacterControl* fighter = MakeReadyFighter("Walker");
    // Faces along +x, the direction walked below, so heading and facing agree at 90 and the update
    // can leave R out.
    fighter->Rotation(eng::Quaternion::Euler(0, 90, 0), true);
    GNetCharacter* own = Bind(fighter, true, false, "A_1");
    // The forced update gives the watch a last sent state to compare with; it is the one message
    // counted after the second of standing still.
    Move(own)->SyncMoveToServer(true);
    Run(1);
    EXPECT_EQ(Sent("D").size(), 1u) << "standing still sends nothing after the forced update";

    // Starting to walk is a change; once the walk has settled, what was last sent predicts it.
    Run(1, [&] { fighter->Move({1, 0, 0}); });
    const auto starting = Sent("D");
    // Entry 0 is the forced update and entry 1 the first one sent by the watch. More may follow
    // while the speed is still settling, so the number is a lower bound.
    ASSERT_GE(starting.size(), 2u);
    EXPECT_EQ(starting[1].at("D"), 90);
    EXPECT_FALSE(starting[1].contains("R")) << "facing along the heading";
    // Sends the settled walk as the new base of the prediction, and the record is emptied after
    // it. Any message in the next three seconds would then mean that the walk left the prediction.
    Move(own)->SyncMoveToServer(false);
    connection->sent.clear();
    const float from = fighter->transform().position().x;
    Run(3, [&] { fighter->Move({1, 0, 0}); });
    // Guards the next check: a fighter that never moved would send nothing either.
    EXPECT_GT(fighter->transform().position().x - from, 3.0f) << "the fighter walked";
    EXPECT_TRUE(Sent("D").empty()) << "a straight walk at a steady speed stays on the prediction";

    fighter->Move({});
    Run(1);
    const auto stopped = Sent("D");
    ASSERT_EQ(stopped.size(), 1u);
    // -1 stands for no heading. A receiver could not tell the facing from that, so R has to be
    // present, in whole degrees cut off as the cast below does.
    EXPECT_EQ(stopped[0].at("D"), -1);
    ASSERT_TRUE(stopped[0].contains("R"));
    EXPECT_EQ(stopped[0].at("R"), static_cast<int>(fighter->transform().eulerAngles().y));
    EXPECT_FALSE(stopped[0].contains("IP"));
    const Json p = stopped[0].at("P");
    ASSERT_TRUE(p.is_array() && p.size() == 2u && p[0].is_string());
    const std::string x = p[0].get<std::string>();
    // The dot must be the last character but one: "5.0" has length 3 and its dot at 1. Text
    // without a dot fails, as find then returns npos.
    EXPECT_EQ(x.find('.'), x.size() - 2) << "one decimal";
    // Rounding to one decimal moves the value by at most 0.05, which is the tolerance.
    EXPECT_NEAR(std::stof(x), fighter->transform().position().x, 0.05f);
}

TEST_F(NetFighterTest, ACastPostponesTheNextChangeDrivenUpdateByTheGap) {
    CharacterControl* fighter = MakeReadyFighter("Caster");
    GNetCharacter* own = Bind(fighter, true, false, "A_1");
    Move(own)->SyncMoveToServer(true);
    Run(1);
    connection->sent.clear();

    Move(own)->ResetSyncTime();
    const double cast = eng::Time::time();
    // Turning on the spot is a change that the watch would report, so the time until its message
    // shows how long the cast holds it back.
    fighter->Rotation(eng::Quaternion::Euler(0, 60, 0), true);
    double sentAt = -1;
    // At most 30 frames of 1/30 s, one second in all, ending at the first position message. If
    // none comes, sentAt stays -1 and the assertion below fails.
    for (int i = 0; i < 30 && sentAt < 0; ++i) {
        Step(1, 1.0f / 30);
        if (!Sent("P").empty()) sentAt = eng::Time::time();
    }
    ASSERT_GE(sentAt, 0) << "the turn is sent after the gap";
    // The small allowance is for the frame times, which add up with rounding errors.
    EXPECT_GE(sentAt - cast, GNetMoveCharacter::CacheTime - 1e-3);
    EXPECT_EQ(Sent("P").at(0).at("R"), 60);
}

TEST_F(NetFighterTest, ReceivedUpdatesSteerTheCopyFacingRAndPullOnlyAPlayerThatLagsPastTheRootOfThree) {
    struct Case {
        const char* name;
        bool monster;
        float from;
        bool pulled;
    };
    // The target is x 5 and the root of three about 1.73. Starting at 0 the gap is 5 and a player
    // is pulled; starting at 4 it is 1 and steering is enough. The monster has the same gap of 5
    // but is not pulled.
    const Case cases[] = {{"a player far off", false, 0, true},
                          {"a player within the root of three", false, 4, false},
                          {"a monster far off", true, 0, false}};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CharacterControl* fighter = MakeReadyFighter("Copy" + std::to_string(n));
        fighter->transform().SetPosition({c.from, 0, 0});
        GNetCharacter* remote = Bind(fighter, false, c.monster, "B_" + std::to_string(++n));
        // Standing at x 5, facing 180 though the last heading was 90.
        Move(remote)->OnCommand(Json{{"P", {"5.0", "0.0"}}, {"D", 90}, {"R", 180}, {"M", 1}});
        // This update has no R, so the facing must remain the 180 of the one before and not fall
        // back to its heading of 90.
        Move(remote)->OnCommand(Json{{"P", {"5.0", "0.0"}}, {"D", -1}});
        Step(1, 1.0f / 30);
        // Movement within a single frame. A third of the gap of 5 is about 1.67, above the bound
        // of 1, while steering would need 15 units a second to cover 0.5 in 1/30 s.
        const float moved = fighter->transform().position().x - c.from;
        if (c.pulled)
            EXPECT_GT(moved, 1.0f) << "pulled by a third of the gap";
        else
            EXPECT_LT(moved, 0.5f) << "only steered at its own speed";
        EXPECT_NEAR(fighter->m_Rotation.EulerAngles().y, 180, 0.5f);
        EXPECT_EQ(fighter->NowWalkType, Game::EWalkType::WalkType_Forward);
    }
}

TEST_F(NetFighterTest, TheRemoteCopyStartsAtTheLastPointReceivedBeforeItExisted) {
    GNetCharacter* remote = Bind(nullptr, false, false, "B_1");
    // The first point comes in through OnDeserialize, as a snapshot does, and the later one
    // through OnCommand as an update. The fighter must start at the later one, (6, 1), not at (3,
    // 4).
    Move(remote)->OnDeserialize(Json{{"P", {"3.0", "4.0"}}, {"D", -1}, {"R", 0}, {"IP", true}});
    Run(0.5f);
    Move(remote)->OnCommand(Json{{"P", {"6.0", "1.0"}}, {"D", 90}});
    // The last update has a heading of 90, so a prediction that ran without a fighter would have
    // moved on from x 6 during this second.
    Run(1);
    CharacterControl* fighter = MakeReadyFighter("Late");
    remote->InitCharacterControl(fighter);
    remote->OnRemoteReady();
    const eng::Vector3 at = fighter->transform().position();
    EXPECT_NEAR(at.x, 6, 1e-4f) << "without a fighter the prediction does not move";
    EXPECT_NEAR(at.z, 1, 1e-4f);
}

TEST_F(NetFighterTest, AnUnreadablePositionIsLoggedAndTheUpdateDropped) {
    CharacterControl* fighter = MakeReadyFighter("Copy");
    GNetCharacter* remote = Bind(fighter, false, false, "B_1");
    Move(remote)->OnCommand(Json{{"P", {"1.0", "2.0"}}, {"D", 90}});
    // A copy taken after a readable update, so the comparison below shows whether a rejected one
    // changed the start point.
    const eng::Vector3 before = Move(remote)->RemoteSmoothMoveHelper.BeginPosition;
    // Four ways to be unreadable: an element that is no number, an array with one element, a
    // single string in place of the array, and "nan", which number parsing may accept although it
    // is no usable coordinate.
    for (const Json& p : {Json{"x", "1.0"}, Json{"1.0"}, Json("1.0,2.0"), Json{"nan", "1"}}) {
        SCOPED_TRACE(p.dump());
        // Made anew for each payload, so an error logged for one cannot satisfy the check of the
        // next.
        eng::log::Capture log;
        Move(remote)->OnCommand(Json{{"P", p}, {"D", 0}});
        EXPECT_TRUE(log.HasError("movement"));
        EXPECT_EQ(Move(remote)->RemoteSmoothMoveHelper.BeginPosition.x, before.x);
        EXPECT_EQ(Move(remote)->RemoteSmoothMoveHelper.BeginPosition.z, before.z);
    }
}

} // namespace
} // namespace net_fighter_test
