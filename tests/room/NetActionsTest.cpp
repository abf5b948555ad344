// Peers' actions and statuses replayed on networked fighters: the reading order of one command, HP from the room
// server (deaths and revivals through the rules), cast replays, received statuses and the clamps of peer values.
#include "NetFighterFixture.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

#include "character/data/CharacterData.h"
#include "combat/CharacterStatusControl.h"
#include "combat/FSMAIControl.h"
#include "combat/data/StatusData.h"
#include "combat/data/StatusStaticData.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "rooms/GNetSkillCharacter.h"
#include "rooms/GNetStatusCharacter.h"
#include "rooms/NetAISetting.h"
#include "rooms/NetFighterComponents.h"
#include "rooms/RoomNetLevelDesignPolicy.h"

namespace net_actions_test {
namespace {

using net_fighter_test::CharacterControl;
using net_fighter_test::GNetCharacter;
using net_fighter_test::Json;

// Rules that write down what the fighters' components tell them.
class ProbeRules : public Game::RoomBattlePolicy {
public:
    // Hook names in the order they fire, so a test can tell a death through the damage path
    // (OnDamaged, then OnCharacterDead) from a plain HP change, which leaves the list empty.
    std::vector<std::string> calls;
    // Holds the data passed with each OnRevive, index for index with the "OnRevive" entries until
    // a test clears calls, which leaves this list as it is.
    std::vector<Json> revivals;
    // Kept apart from calls, so the level tests can compare the outcome and the number of endings
    // in one step.
    std::vector<bool> levelOvers;
    void OnLevelOver(bool success) override { levelOvers.push_back(success); }
    void OnDamaged(GNetCharacter&, const Game::DamageInfo&) override { calls.push_back("OnDamaged"); }
    void OnCharacterDead(GNetCharacter&) override { calls.push_back("OnCharacterDead"); }
    void OnRevive(GNetCharacter&, const Json& inData) override {
        calls.push_back("OnRevive");
        revivals.push_back(inData);
    }
};

// A component on the fighter that writes down the skill runner's room messages it hears.
class RunnerProbe : public eng::Component {
public:
    // Owns copies of the names, because the string_view given to OnMessage need not outlive the
    // call.
    std::vector<std::string> heard;
    // Records two message names and ignores the rest, so anything else the fighter is told while a
    // command is handled cannot upset the exact list comparisons.
    bool OnMessage(std::string_view name, const eng::MessageArg&) override {
        if (name == "ProcessPetSkill" || name == "ProcessUseHPItem") heard.emplace_back(name);
        return false;
    }
    std::string_view TypeName() const override { return "RunnerProbe"; }
};

class NetActionsTest : public net_fighter_test::NetFighterTest {
protected:
    // Puts the recording rules on the room control before any fighter is bound. The fixture and
    // the control share one object, so what the hooks write down can be read through rules. With
    // fighters of 1000 maximum HP, the table's rate of 0.1 makes each added stack worth 100 HP.
    NetActionsTest() {
        rules = std::make_shared<ProbeRules>();
        control->BattlePolicy = rules;
        // A healing status of five stacks: each stack added heals a tenth of the maximum HP.
        Game::StatusStaticData::InitStaticData("ID,STACK_TYPE,STACK_LEVEL,STACK_COUNT,PERIOD,HealHPRate,IsBuff\n"
                                               "T_HEAL,HEAL,1,5,10,0.1,1\n",
                                               true);
    }
    // A peer's fighter bound to its object, at full HP (1000).
    CharacterControl* PeerFighter(const std::string& id = "B_1", bool monster = false) {
        // The monster flag is set on the fighter before Bind and also passed to it, so that the
        // fighter and its networked object agree. The false argument marks the object as a peer's;
        // the teleport test passes true for its own fighter.
        CharacterControl* fighter = MakeReadyFighter("Peer " + id);
        fighter->IsMonster = monster;
        Bind(fighter, false, monster, id);
        return fighter;
    }
    // Takes the body by value because it stamps the component index and the object id into it; the
    // caller's case table stays unchanged. Receive then delivers it as one incoming message.
    void Command(const std::string& id, int component, Json body) {
        body["CI"] = component;
        body["ID"] = id;
        Receive(body);
    }
    void Skill(const std::string& id, Json body) { Command(id, Game::NetFighterComponents::Skill, std::move(body)); }
    void Status(const std::string& id, Json body) { Command(id, Game::NetFighterComponents::Status, std::move(body)); }
    // EndTime in a record is the number of seconds left, not a point on anyone's clock. The
    // receiver adds its own time on arrival, which is why FromRoomJson is also given the current
    // time.
    static Json HealRecord(int stacks, double secondsLeft = 10) {
        return Json{{"StatusStaticID", "T_HEAL"}, {"StackCount", stacks}, {"EndTime", secondsLeft}};
    }

    std::shared_ptr<ProbeRules> rules;
};

TEST_F(NetActionsTest, OneCommandIsReadInItsOrderDeadEndsBeforeThePetSkillWhichEndsBeforeTheHPItem) {
    struct Case {
        const char* name;
        Json body;
        std::vector<std::string> heard;
    };
    // Each body combines keys whose handling could compete, and heard lists what must still reach
    // the skill runner. For example, PSk with HPIt yields ProcessPetSkill alone, because the
    // command ends there.
    const Case cases[] = {
        {"the pet skill alone", Json{{"PSk", 1}}, {"ProcessPetSkill"}},
        {"the HP item alone", Json{{"HPIt", 1}}, {"ProcessUseHPItem"}},
        {"a death with the pet skill", Json{{"Dead", 1}, {"PSk", 1}}, {}},
        {"the pet skill with the HP item", Json{{"PSk", 1}, {"HPIt", 1}}, {"ProcessPetSkill"}},
    };
    // All cases share this fighter, so the last one runs after the command with "Dead" and still
    // expects the pet skill to be heard.
    CharacterControl* fighter = PeerFighter();
    auto* probe = fighter->gameObject().AddComponent<RunnerProbe>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, messages from the previous case would remain in the list and break the
        // exact comparison.
        probe->heard.clear();
        Skill("B_1", c.body);
        EXPECT_EQ(probe->heard, c.heard);
    }
}

TEST_F(NetActionsTest, HPWithoutAFighterIsHarmlessZeroKillsThroughTheDamagePathAndAboveZeroRevives) {
    // An object whose fighter is not there yet: "HP" does nothing and the rest is dropped.
    Bind(nullptr, false, false, "B_9");
    Skill("B_9", Json{{"HP", 0}, {"PSk", 1}});
    EXPECT_TRUE(rules->calls.empty());

    CharacterControl* fighter = PeerFighter();
    // Zero HP is not just written to the fighter: the rules must hear of the damage first and of
    // the death second.
    Skill("B_1", Json{{"HP", 0}});
    EXPECT_TRUE(fighter->IsDead());
    EXPECT_EQ(rules->calls, (std::vector<std::string>{"OnDamaged", "OnCharacterDead"}));

    rules->calls.clear();
    Skill("B_1", Json{{"HP", 0}});
    EXPECT_TRUE(rules->calls.empty()) << "a dead fighter does not die again";

    // The same key means something else for a dead fighter: a positive value brings it back with
    // exactly that HP. The command carries no revival details, so the rules get an empty object,
    // not null.
    Skill("B_1", Json{{"HP", 400}});
    EXPECT_FALSE(fighter->IsDead());
    EXPECT_EQ(fighter->CharacterData->NowHP(), 400);
    EXPECT_EQ(rules->calls, std::vector<std::string>{"OnRevive"});
    EXPECT_EQ(rules->revivals, std::vector<Json>{Json::object()});

    rules->calls.clear();
    // Going from 400 to 250 lowers the HP, yet OnDamaged must not fire: a positive value on a
    // living fighter is a correction, not a hit.
    Skill("B_1", Json{{"HP", 250}});
    EXPECT_EQ(fighter->CharacterData->NowHP(), 250);
    EXPECT_TRUE(rules->calls.empty()) << "a living fighter only takes the value";
}

TEST_F(NetActionsTest, AHitTakesTheRoomServersHPAndShellClampedIntoRange) {
    struct Case {
        const char* name;
        // The HP the room server reports after the hit, limited to 0 through the maximum. It
        // replaces the fighter's HP, and Damage is not subtracted again: 700 with a Damage of 100
        // leaves 700, 5000 becomes 1000, and -20 becomes 0 and kills.
        std::int64_t preHP;
        int shell;
        std::int64_t hp;
        bool dead;
    };
    // (The fighter holds no shell status, so the shell value is not looked at here.)
    const Case cases[] = {
        {"in range", 700, 30, 700, false},
        {"past the maximum", 5000, 0, 1000, false},
        {"below 0", -20, 0, 0, true},
        {"a negative shell", 600, -8, 600, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new id and fighter for each case, so that a death or a lowered HP does not carry over
        // into the next one.
        const std::string id = "B_" + std::to_string(++n);
        CharacterControl* fighter = PeerFighter(id);
        rules->calls.clear();
        Skill(id, Json{{"Da", {{"Damage", 100}, {"PreHP", c.preHP}, {"SHP", c.shell}}}});
        EXPECT_EQ(fighter->CharacterData->NowHP(), c.hp);
        EXPECT_GE(fighter->CharacterData->ShellValue(), 0);
        EXPECT_EQ(fighter->IsDead(), c.dead);
        EXPECT_EQ(rules->calls.front(), "OnDamaged");
        // A surviving fighter's last call must still be OnDamaged, so no death or revival may
        // follow the hit; for a killed one the death comes last.
        EXPECT_EQ(rules->calls.back(), c.dead ? "OnCharacterDead" : "OnDamaged");
    }
}

TEST_F(NetActionsTest, ARemotePlayersCastFarFromItsPositionSnapsItFirstAMonstersNeverMovesAndNoCastGoesOutAgain) {
    struct Case {
        const char* name;
        bool monster;
        eng::Vector3 castAt;
        eng::Vector3 after;
    };
    // The two player cases enclose the snapping distance: 1.5 already snaps and 1.4 does not. The
    // monster is far beyond it at 5 and still stays where it is.
    const Case cases[] = {
        {"a player 1.5 away", false, {1.5f, 0, 0}, {1.5f, 0, 0}},
        {"a player 1.4 away", false, {1.4f, 0, 0}, {0, 0, 0}},
        {"a monster 5 away", true, {5, 0, 0}, {0, 0, 0}},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string id = "B_" + std::to_string(++n);
        CharacterControl* fighter = PeerFighter(id, c.monster);
        fighter->DirectChangePosition({0, 0, 0});
        // Placing or binding the fighter may itself send something, so the list is emptied just
        // before the cast arrives and what it holds afterwards belongs to the replay.
        connection->sent.clear();
        Skill(id, Json{{"Sk", {{"SkillID", "NO_SUCH_SKILL"}, {"Position", {c.castAt.x, c.castAt.y, c.castAt.z}}}}});
        const eng::Vector3 at = fighter->transform().position();
        EXPECT_NEAR(at.x, c.after.x, 1e-4);
        EXPECT_NEAR(at.z, c.after.z, 1e-4);
        EXPECT_TRUE(Sent("Sk").empty()) << "a replayed cast is not sent again";
    }
}

TEST_F(NetActionsTest, ATeleportGoesOutAtOnceAsAForcedUpdateEvenInsideTheGap) {
    CharacterControl* own = MakeReadyFighter("Own");
    Bind(own, true, false, "A_1");
    // Drops whatever binding sent, so that the count of two below covers the two teleports alone.
    connection->sent.clear();
    own->DirectChangePosition({4, 0, 0});
    own->DirectChangePosition({7, 0, 0}); // within the 0.3 s gap of the first
    const auto sent = Sent("P");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].at("ID"), "A_1");
    // Coordinates travel as texts with one decimal, not as numbers. The braces around two plain
    // strings build a JSON array here, not an object.
    EXPECT_EQ(sent[1].at("P"), (Json{"7.0", "0.0"}));
    // A missing flag reads as false and fails the expectation instead of throwing.
    EXPECT_EQ(sent[1].value("IP", false), true);
}

TEST_F(NetActionsTest, AReceivedStatusAddsOnlyTheStacksItHasBeyondThoseHeldThenReplacesTheRecord) {
    struct Case {
        const char* name;
        int held;
        int stacks;
        std::int64_t hp; // each stack added heals 100 from 100
    };
    // The stacks added are the received count minus the held count, never below zero. For 3 over
    // 2, one stack is added and HP goes from 100 to 200; for 1 over 2, nothing heals, but the kept
    // record drops to one stack.
    const Case cases[] = {
        {"3 over none", 0, 3, 400},
        {"3 over 2", 2, 3, 200},
        {"1 over 2", 2, 1, 100},
        {"2 over 2", 2, 2, 100},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string id = "B_" + std::to_string(++n);
        CharacterControl* fighter = PeerFighter(id);
        for (int i = 0; i < c.held; ++i)
            fighter->CharacterStatusControl->DirectAddStatus(
                Game::StatusData::FromRoomJson(HealRecord(1), eng::Time::time()));
        // Must follow the loop above, because the held stacks heal as well. Setting the HP here
        // leaves the stacks added by the message as the sole cause of a change.
        fighter->CharacterData->DirectSetHP(100);
        Status(id, Json{{"Buff", HealRecord(c.stacks)}});
        EXPECT_EQ(fighter->CharacterData->NowHP(), c.hp);
        // The map is keyed by the stack type from the table, "HEAL", not by the status id
        // "T_HEAL".
        const auto held = fighter->CharacterData->StatusMap.find("HEAL");
        ASSERT_NE(held, fighter->CharacterData->StatusMap.end());
        EXPECT_EQ(held->second->StackCount, c.stacks) << "the received record is the one kept";
    }
}

TEST_F(NetActionsTest, AStatusEndsAsManySecondsAfterArrivalAsTheSenderHadLeftANegativeRemainderIsZero) {
    struct Case {
        const char* name;
        double left;
        double ends;
    };
    const Case cases[] = {{"5 s left", 5, 5}, {"a negative remainder", -30, 0}};
    int n = 0;
    // With the clock still at zero, a remainder and an absolute time would look the same. At about
    // 3 s, a remainder of 5 must end near 8, so storing the received number unchanged would fail.
    Step(90, 1.0f / 30); // the receiver's clock is 3 s on; the sender's does not matter
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string id = "B_" + std::to_string(++n);
        CharacterControl* fighter = PeerFighter(id);
        const double now = eng::Time::time();
        Status(id, Json{{"Buff", HealRecord(1, c.left)}});
        const auto held = fighter->CharacterData->StatusMap.find("HEAL");
        ASSERT_NE(held, fighter->CharacterData->StatusMap.end());
        // A remainder of -30 must give an end of now, not 30 s in the past. The record is still in
        // the map at this point, since no step has run since it arrived.
        EXPECT_NEAR(held->second->EndTime, now + c.ends, 1e-3);
    }
}

TEST_F(NetActionsTest, StatusesReceivedBeforeTheFighterExistsAreAppliedInOrderOnceItIsReady) {
    GNetCharacter* late = Bind(nullptr, false, false, "B_1");
    auto* statuses = late->NetStatusCharacter.Get();
    ASSERT_NE(statuses, nullptr);
    // The snapshot first, then a command: stacks 1 then 3 of one type.
    statuses->OnDeserialize(Json{{"CI", Game::NetFighterComponents::Status},
                                 {"ID", "B_1"},
                                 {"Buffs", Json::array({HealRecord(1), 7, HealRecord(3)})}});
    ASSERT_EQ(statuses->CacheStatuses.size(), 2u) << "non-objects are skipped";

    // The order matters: the fighter is attached, its HP is set to 100, and then OnRemoteReady
    // applies the cached statuses. If attaching already applied them, setting the HP would wipe
    // out their heals and 400 could not be reached.
    CharacterControl* fighter = MakeReadyFighter("Late");
    late->InitCharacterControl(fighter);
    fighter->CharacterData->DirectSetHP(100);
    late->OnRemoteReady();
    EXPECT_TRUE(statuses->CacheStatuses.empty());
    // In order: one stack (heals 100), then two more up to three (heals 200); the other way round would add none.
    EXPECT_EQ(fighter->CharacterData->NowHP(), 400);
    EXPECT_EQ(fighter->CharacterData->StatusMap.find("HEAL")->second->StackCount, 3);
}

TEST_F(NetActionsTest, TheAIChoiceTriesStatusesOverAllEntriesFirstThenTheCharacterByFightValue) {
    using Game::NetRoleAISetting;
    struct Case {
        const char* name;
        std::vector<NetRoleAISetting> entries;
        bool carriesStatus;
        std::string machine;
    };
    // Values are compared within one kind of entry, not between kinds: a carried status wins with
    // 50 against 90. In the third case the King entry of 40 loses to the Normal one of 70, so the
    // AI type does not decide. No match gives an empty text.
    const Case cases[] = {
        {"a status entry of 50 beats a character entry of 90",
         {{"9001", "", 90, Game::EAIType::King, "AI/Boss"}, {"", "T_HEAL", 50, Game::EAIType::King, "AI/Helper"}},
         true,
         "AI/Helper"},
        {"a status the fighter does not carry",
         {{"9001", "", 90, Game::EAIType::King, "AI/Boss"}, {"", "T_HEAL", 50, Game::EAIType::King, "AI/Helper"}},
         false,
         "AI/Boss"},
        {"of two for one character the higher wins",
         {{"9001", "", 40, Game::EAIType::King, "AI/PatrolGrunt"}, {"9001", "", 70, Game::EAIType::Normal, "AI/Boss"}},
         false,
         "AI/Boss"},
        {"no entry for it", {{"1002", "", 90, Game::EAIType::King, "AI/Boss"}}, false, ""},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CharacterControl* fighter = MakeReadyFighter("AI " + std::to_string(++n));
        // Character entries match on this static id, so "9001" fits and "1002" does not.
        fighter->CharacterData->StaticID = "9001";
        if (c.carriesStatus)
            fighter->CharacterStatusControl->DirectAddStatus(
                Game::StatusData::FromRoomJson(HealRecord(1), eng::Time::time()));
        Game::NetAISetting setting;
        setting.NetRoleAISettings = c.entries;
        EXPECT_EQ(setting.GetAIStateContainer(fighter), c.machine);
    }
}

TEST_F(NetActionsTest, TheShippedSettingsChooseByTheRoomStartStatusThenByCharacter) {
    // Reads the shared instance with its shipped entries, whereas the neighbouring tests fill a
    // local NetAISetting and leave this one untouched.
    const auto& entries = Game::NetAISetting::Instance().NetRoleAISettings;
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].BuffID, "33");
    EXPECT_EQ(entries[1].CharacterID, "1002");
    EXPECT_EQ(entries[1].AIType, Game::EAIType::Normal);
    for (const auto& entry : entries)
        EXPECT_TRUE(std::filesystem::exists(gc_test::SourceDir() / "resources" / (entry.AISetting + ".json")))
            << entry.AISetting;
}

TEST_F(NetActionsTest, AChosenEntryWithoutAMachineKeepsTheFightersOwn) {
    CharacterControl* fighter = MakeReadyFighter("Own");
    fighter->CharacterData->StaticID = "9001";
    fighter->AIStateContainer = "AI/MeleeGrunt";
    Game::NetAISetting setting;
    // The entry matches the character, but its last field, the machine, is empty. Being chosen
    // must therefore not overwrite the fighter's own container with nothing.
    setting.NetRoleAISettings = {{"9001", "", 90, Game::EAIType::King, ""}};
    Game::FSMAIControl* runner = setting.SetNewAI(fighter);
    ASSERT_NE(runner, nullptr);
    EXPECT_EQ(runner->AIContainer.Path(), "AI/MeleeGrunt");
    EXPECT_EQ(fighter->FSMAIControl.Get(), runner);
}

TEST_F(NetActionsTest, TheRoomLevelEndsTheRoomLostOnTimeUpAndDeathAndWonOnCompletion) {
    struct Case {
        const char* name;
        // A pointer to a member function, so one loop can run the three endings, each on a fresh
        // level object.
        void (Game::RoomNetLevelDesignPolicy::*end)();
        bool won;
    };
    const Case cases[] = {
        {"time up", &Game::RoomNetLevelDesignPolicy::OnTimeUp, false},
        {"the player's death", &Game::RoomNetLevelDesignPolicy::OnPlayerDead, false},
        {"completion", &Game::RoomNetLevelDesignPolicy::OnWaveCompleted, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rules->levelOvers.clear();
        Game::RoomNetLevelDesignPolicy level(nullptr);
        (level.*c.end)();
        // The braces make a list of one element, not a vector of a given size, so a second call to
        // OnLevelOver would fail as surely as a wrong result.
        EXPECT_EQ(rules->levelOvers, std::vector<bool>{c.won}) << "the room's rules end it, once";
    }
}

} // namespace
} // namespace net_actions_test
