// The older room layer on the loopback transport: a host world and client worlds, each a root of one engine with
// its own manager, joined by in-process connection pairs.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "character/data/CharacterData.h"
#include "combat/CharacterControl.h"
#include "combat/CharacterDamageControl.h"
#include "combat/FighterFixture.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/multiplayer/NetworkHash.h"
#include "engine/multiplayer/NetworkIdentity.h"
#include "engine/multiplayer/NetworkReader.h"
#include "engine/multiplayer/NetworkWriter.h"
#include "engine/storage/StoredSettings.h"
#include "engine/ui/Toggle.h"
#include "net/multiplayer/LoopbackTransport.h"
#include "rooms/GNetCharacter.h"
#include "rooms/GameNetworkManager.h"
#include "rooms/NetCharacter.h"
#include "rooms/NetMoveCharacter.h"
#include "rooms/NetRoomUIControl.h"
#include "stage/BattleStageControl.h"

namespace loopback_room_test {

using Game::CharacterControl;
using Game::ENetCharacterType;
using Game::NetCharacter;
using Game::NetMoveCharacter;

TEST(NetworkHashTest, CommandIdsAreThe31HashOfClassKindAndMethodWithWrapAround) {
    // Worked out by hand in 64-bit arithmetic and reduced modulo 2^32: the text is long enough to wrap.
    EXPECT_EQ(eng::mp::NetworkHash("NetCharacter:Cmd:CmdUseSkill"), 1630879894u);
    EXPECT_EQ(eng::mp::NetworkMethodHash("NetCharacter", "Cmd", "CmdUseSkill"), 1630879894u);
    EXPECT_EQ(eng::mp::NetworkHash(""), 0u);
    EXPECT_EQ(eng::mp::NetworkHash("a"), 97u);
}

TEST(NetworkBodyTest, PackedIntegersAndTextsRoundTripAndShortBodiesFailSafely) {
    const std::vector<std::uint32_t> values{0, 127, 128, 16383, 16384, std::numeric_limits<std::uint32_t>::max()};
    eng::mp::NetworkWriter writer;
    for (const std::uint32_t v : values)
        writer.WritePackedUInt32(v);
    writer.WriteString("héllo");
    writer.WriteQuaternion({0.1f, 0.2f, 0.3f, 0.9f});
    EXPECT_EQ(writer.Size(), 1u + 1 + 2 + 2 + 3 + 5 + 1 + 6 + 16);
    eng::mp::NetworkReader reader(writer.Bytes());
    for (const std::uint32_t v : values)
        EXPECT_EQ(reader.ReadPackedUInt32(), v);
    EXPECT_EQ(reader.ReadString(), "héllo");
    EXPECT_FLOAT_EQ(reader.ReadQuaternion().w, 0.9f);
    EXPECT_FALSE(reader.Failed());

    // Cut anywhere, the body reads as zeros and empty texts and says so; a text longer than the body is refused.
    for (std::size_t cut = 0; cut < writer.Size(); cut += 3) {
        std::vector<std::uint8_t> bytes(writer.Bytes().begin(), writer.Bytes().begin() + static_cast<long>(cut));
        eng::mp::NetworkReader shortReader(bytes);
        for (std::size_t i = 0; i < values.size(); ++i)
            shortReader.ReadPackedUInt32();
        shortReader.ReadString();
        shortReader.ReadQuaternion();
        EXPECT_TRUE(shortReader.Failed()) << "cut at " << cut;
    }
    eng::mp::NetworkReader lying({0x7F, 'a'});
    EXPECT_EQ(lying.ReadString(), "");
    EXPECT_TRUE(lying.Failed());
}

class LoopbackRoomTest : public combat_test::FighterTest {
protected:
    struct World {
        Game::GameNetworkManager* Manager = nullptr;
        Net::LoopbackTransport* Transport = nullptr;
    };

    World MakeWorld(const std::string& name) {
        eng::GameObject* root = eng::GameObject::Create(name);
        auto* manager = root->AddComponent<Game::GameNetworkManager>();
        manager->IsForTest = true;
        manager->PlayerTemplate = [](eng::GameObject* parent) -> eng::GameObject* {
            const auto source = eng::Resources::LoadTemplate("GNet/NetPlayer");
            return source ? eng::Instantiate(*source, parent) : nullptr;
        };
        auto transport = std::make_shared<Net::LoopbackTransport>(*manager, *root);
        manager->Transport = transport;
        return {manager, transport.get()};
    }

    // A host and two clients; each holds the three players.
    void StartRoom() {
        host = MakeWorld("Host");
        a = MakeWorld("ClientA");
        b = MakeWorld("ClientB");
        ASSERT_NE(eng::Resources::LoadTemplate("GNet/NetPlayer"), nullptr);
        host.Transport->StartHost();
        a.Transport->StartClient(*host.Transport);
        b.Transport->StartClient(*host.Transport);
        Step(3);
        for (const World* world : {&host, &a, &b})
            ASSERT_EQ(world->Transport->Objects().size(), 3u);
    }

    static NetCharacter* Character(const World& world, std::uint32_t id) {
        eng::mp::NetworkIdentity* object = world.Transport->FindLocalObject(id);
        return object ? object->gameObject().GetComponent<NetCharacter>() : nullptr;
    }
    static NetMoveCharacter* Move(const World& world, std::uint32_t id) {
        eng::mp::NetworkIdentity* object = world.Transport->FindLocalObject(id);
        return object ? object->gameObject().GetComponent<NetMoveCharacter>() : nullptr;
    }
    // Gives the world's copy of the player a fighter of its own (the battle makes them in a real room).
    CharacterControl* Bind(const World& world, std::uint32_t id, const std::string& name) {
        CharacterControl* fighter = MakeReadyFighter(name, "STILL");
        fighter->SetEnabled(false); // its own steps would move and turn it
        Character(world, id)->InitCharacterControl(fighter);
        return fighter;
    }

    ~LoopbackRoomTest() override { NetCharacter::MainCharacter.Reset(); }

    // Instance ids: the host's player 1, then a client's player per join.
    static constexpr std::uint32_t HostPlayer = 1, PlayerA = 2, PlayerB = 3;
    World host, a, b;
};

TEST_F(LoopbackRoomTest, EachWorldKnowsItsOwnPlayerAndTheRolesOfTheOthers) {
    StartRoom();
    struct Case {
        const World* world;
        std::uint32_t id;
        ENetCharacterType role;
    };
    const std::vector<Case> cases{
        {&host, HostPlayer, ENetCharacterType::LocalPlayer}, {&host, PlayerA, ENetCharacterType::RemotePlayer},
        {&a, PlayerA, ENetCharacterType::LocalPlayer},       {&a, HostPlayer, ENetCharacterType::RemotePlayer},
        {&a, PlayerB, ENetCharacterType::RemotePlayer},      {&b, PlayerB, ENetCharacterType::LocalPlayer}};
    for (const Case& c : cases) {
        NetCharacter* character = Character(*c.world, c.id);
        ASSERT_NE(character, nullptr);
        EXPECT_EQ(character->NetCharacterType(), c.role) << "object " << c.id;
    }
    EXPECT_TRUE(Character(a, HostPlayer)->IsRemote());
    EXPECT_FALSE(Character(a, PlayerA)->IsRemote());

    // A monster the host runs: its name and flag arrive in the spawn state; the clients wait for their copy.
    CharacterControl* monster = MakeReadyFighter("Goblin_1", "STILL");
    host.Manager->SpawnMonster(monster);
    Step(3);
    const std::uint32_t monsterId = 4;
    ASSERT_NE(Character(b, monsterId), nullptr);
    EXPECT_EQ(Character(host, monsterId)->NetCharacterType(), ENetCharacterType::ServerMonster);
    EXPECT_EQ(Character(b, monsterId)->NetCharacterType(), ENetCharacterType::RemoteMonster);
    EXPECT_EQ(Character(b, monsterId)->Name(), "Goblin_1");
    EXPECT_EQ(monster->NetCharacter.Get(), Character(host, monsterId));
    host.Manager->SpawnMonster(monster);
    EXPECT_EQ(host.Transport->Objects().size(), 4u) << "a monster with a networked character is not spawned again";
}

struct MoveCase {
    const char* name;
    eng::Vector3 direction;
    float yaw;
    bool sends;
};

class LoopbackMoveTest : public LoopbackRoomTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(LoopbackMoveTest, TheOwnerSendsOnlyChangesPastTheLimits) {
    StartRoom();
    CharacterControl* fighter = Bind(a, PlayerA, "A");
    Bind(host, PlayerA, "A on host");
    Step(2);
    ASSERT_EQ(Move(host, PlayerA)->LastPosition, eng::Vector3{}) << "a standing fighter sends nothing";

    fighter->transform().SetPosition({5, 0, 5});
    fighter->m_MoveDirection = GetParam().direction;
    fighter->transform().SetRotation(eng::Quaternion::Euler(0, GetParam().yaw, 0));
    Step(4);
    const eng::Vector3 expected = GetParam().sends ? eng::Vector3{5, 0, 5} : eng::Vector3{};
    EXPECT_EQ(Move(host, PlayerA)->LastPosition, expected) << "on the host";
    EXPECT_EQ(Move(b, PlayerA)->LastPosition, expected) << "synchronised to the other client";
    if (GetParam().sends) {
        EXPECT_EQ(Move(b, PlayerA)->MoveDirection, GetParam().direction) << "a remote copy adopts the direction";
        // The host's copy is remote: it is put where the owner is.
        EXPECT_EQ(Character(host, PlayerA)->CharacterControl->transform().position(), expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Limits, LoopbackMoveTest,
                         ::testing::Values(MoveCase{"x001", {0.01f, 0, 0}, 0, false},
                                           MoveCase{"x0011", {0.011f, 0, 0}, 0, true},
                                           MoveCase{"z0011", {0, 0, 0.011f}, 0, true},
                                           MoveCase{"turn09", {}, 0.9f, false}, MoveCase{"turn1", {}, 1.0f, true},
                                           MoveCase{"turnBack1", {}, -1.0f, true}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(LoopbackRoomTest, DamageIsNotAppliedToTheOwnPlayerNorFromTheOwnMainPlayer) {
    StartRoom();
    // Every world's copy of A's player has a fighter.
    CharacterControl* aOnHost = Bind(host, PlayerA, "A@host");
    CharacterControl* aOnA = Bind(a, PlayerA, "A@A");
    CharacterControl* aOnB = Bind(b, PlayerA, "A@B");
    const std::int64_t full = aOnA->CharacterData->NowHP();
    const std::string hit = nlohmann::ordered_json{{"Damage", 100}}.dump();

    struct Case {
        const World* attacker;
        std::uint32_t source;
        bool appliedOnHost, appliedOnB;
    };
    // The host's player hits A: the host dealt it, A owns the target, B sees it. Then B's player hits A.
    for (const Case& c : {Case{&host, HostPlayer, false, true}, Case{&b, PlayerB, true, false}}) {
        for (CharacterControl* f : {aOnHost, aOnA, aOnB})
            f->CharacterData->DirectSetHP(full);
        Character(*c.attacker, c.source)->CmdDamage(PlayerA, hit);
        Step(4);
        EXPECT_EQ(aOnA->CharacterData->NowHP(), full) << "source " << c.source << ": the target's owner";
        EXPECT_EQ(aOnHost->CharacterData->NowHP() < full, c.appliedOnHost) << "source " << c.source << " on the host";
        EXPECT_EQ(aOnB->CharacterData->NowHP() < full, c.appliedOnB) << "source " << c.source << " on B";
    }
    // A target the host does not hold is dropped.
    Character(host, HostPlayer)->CmdDamage(99, hit);
    Step(3);
    EXPECT_EQ(aOnB->CharacterData->NowHP(), full);
}

TEST_F(LoopbackRoomTest, ACommandOnAnotherClientsObjectOrFromTheHostSideIsRefused) {
    StartRoom();
    Bind(a, PlayerB, "B@A");
    Bind(host, PlayerB, "B@host");
    // A moves its copy of B's player: the host takes commands only from an object's owner.
    Move(a, PlayerB)->CmdMove({1, 0, 0}, {7, 0, 7}, {}, {});
    Step(3);
    EXPECT_EQ(Move(host, PlayerB)->LastPosition, eng::Vector3{});
    EXPECT_EQ(Move(b, PlayerB)->LastPosition, eng::Vector3{});

    // After the client stopped its copies are gone and nothing more is sent.
    a.Transport->StopClient();
    Step(3);
    EXPECT_TRUE(a.Transport->Objects().empty());
    EXPECT_EQ(host.Transport->Objects().size(), 2u) << "A's player left the host";
    EXPECT_EQ(Character(b, PlayerA), nullptr) << "and the other client";
}

TEST_F(LoopbackRoomTest, FighterDataAndWaveSwitchesGoThroughTheHostToTheOthers) {
    StartRoom();
    NetCharacter* own = Character(a, PlayerA);
    auto data = Data("RUNNER", "9001");
    own->CmdSetCharacterData(NetCharacter::DataText(data), "");
    Step(3);
    ASSERT_NE(Character(host, PlayerA)->CharacterData, nullptr);
    ASSERT_NE(Character(b, PlayerA)->CharacterData, nullptr);
    EXPECT_EQ(Character(b, PlayerA)->CharacterData->StaticID, "9001");
    EXPECT_EQ(Character(b, PlayerA)->SecondCharacterData, nullptr) << "an empty second text sets nothing";

    // The wave switch is recorded and sent; an unreadable reference id is sent as none.
    own->CallCmdEnableWave(false, "Allies", "x");
    ASSERT_EQ(own->SentWaveSwitches.size(), 1u);
    EXPECT_EQ(own->SentWaveSwitches[0], std::make_tuple(false, std::string("Allies"), std::string("x")));
    Step(3);

    // Where the layer is no longer a client the command is not sent (logged).
    host.Transport->StopClient();
    NetCharacter* hostPlayer = Character(host, HostPlayer);
    ASSERT_NE(hostPlayer, nullptr);
    hostPlayer->CmdSetCharacterData(NetCharacter::DataText(data), "");
    Step(3);
    EXPECT_EQ(hostPlayer->CharacterData, nullptr);
    EXPECT_EQ(Character(b, HostPlayer)->CharacterData, nullptr);
}

TEST_F(LoopbackRoomTest, ARoleChangeSwapsTheFightersAndMovesTheNewOneOnlyOnTheOtherClients) {
    StartRoom();
    struct Pair {
        CharacterControl* first;
        CharacterControl* second;
    };
    // A's player with its main and helper fighter on its own client and on B; the helper waits hidden.
    auto pairOn = [this](const World& world, const std::string& name) {
        CharacterControl* first = Bind(world, PlayerA, name);
        CharacterControl* second = MakeReadyFighter(name + "_2", "STILL");
        second->SetEnabled(false);
        second->gameObject().SetActive(false);
        NetCharacter* character = Character(world, PlayerA);
        character->SecondCharacterControl.Reset(second);
        character->SecondCharacterData = second->CharacterData;
        first->transform().SetPosition({3, 0, 4});
        return Pair{first, second};
    };
    const Pair own = pairOn(a, "A@A");
    const Pair seen = pairOn(b, "A@B");

    // Asking for the fighter already shown changes nothing.
    Character(a, PlayerA)->CmdChangeRole(true, 321);
    Step(3);
    EXPECT_EQ(Character(b, PlayerA)->CharacterControl.Get(), seen.first);
    EXPECT_EQ(seen.first->CharacterData->NowHP(), 1000);

    Character(a, PlayerA)->CmdChangeRole(false, 321);
    Step(3);
    // The owner swaps and sets the HP, but shows and moves nothing itself.
    EXPECT_EQ(Character(a, PlayerA)->CharacterControl.Get(), own.second);
    EXPECT_EQ(own.second->CharacterData->NowHP(), 321);
    EXPECT_FALSE(own.second->gameObject().activeSelf());
    EXPECT_TRUE(own.first->gameObject().activeSelf());
    // The other client shows the helper where the main fighter stood and hides the main fighter.
    EXPECT_EQ(Character(b, PlayerA)->CharacterControl.Get(), seen.second);
    EXPECT_EQ(seen.second->CharacterData->NowHP(), 321);
    EXPECT_TRUE(seen.second->gameObject().activeSelf());
    EXPECT_FALSE(seen.first->gameObject().activeSelf());
    EXPECT_EQ(seen.second->transform().position(), (eng::Vector3{3, 0, 4}));
    EXPECT_TRUE(Character(b, PlayerA)->gameObject().IsChildOf(&seen.second->gameObject()));
}

TEST_F(LoopbackRoomTest, ARemoteMonsterWaitsForItsNameAndThenTakesOverTheLocalFighter) {
    StartRoom();
    // The host's own fighter is made before the battle stage, so that the stage's map knows only B's.
    CharacterControl* hosted = MakeReadyFighter("Goblin_1", "STILL");
    host.Manager->SpawnMonster(hosted);
    MakeStage();
    Step(10);
    const std::uint32_t monsterId = 4;
    ASSERT_NE(Character(b, monsterId), nullptr);
    EXPECT_EQ(Character(b, monsterId)->CharacterControl.Get(), nullptr) << "no fighter of that name yet";

    CharacterControl* local = MakeReadyFighter("Goblin_1", "STILL"); // the stage's map takes it by name
    ASSERT_EQ(Game::BattleStageControl::Instance()->CharacterMap.Find("Goblin_1"), local);
    Step(3);
    EXPECT_EQ(Character(b, monsterId)->CharacterControl.Get(), local);
}

TEST_F(LoopbackRoomTest, TheRoomScreenSizesTheRoomByTheFirstOptionOn) {
    const auto source = eng::Resources::LoadTemplate(Game::NetRoomUIControl::Name);
    ASSERT_NE(source, nullptr);
    auto* screen = eng::Instantiate(*source)->GetComponent<Game::NetRoomUIControl>();
    ASSERT_NE(screen, nullptr);
    Step();
    ASSERT_EQ(screen->Options.size(), 3u);
    EXPECT_FALSE(screen->NetRoomInfoItemPrefab->activeSelf()) << "the row template is hidden";
    EXPECT_EQ(eng::StoredSettings::Instance().GetString(Game::NetRoomUIControl::CloudNetworkingIdKey), "0");
    struct Case {
        std::vector<bool> on;
        int count;
    };
    for (const Case& c : {Case{{false, false, false}, 2}, Case{{true, false, false}, 1}, Case{{false, false, true}, 3},
                          Case{{false, true, true}, 2}}) {
        for (std::size_t i = 0; i < 3; ++i)
            screen->Options[i]->SetIsOnWithoutNotify(c.on[i]);
        EXPECT_EQ(screen->GetCreateRoomCount(), c.count);
    }
}

} // namespace loopback_room_test
