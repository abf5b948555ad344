/*
 * Sends hits to fighters and checks what they change: HP, statuses, the animator's reaction,
 * pushes, the stage's counts and the kills told to the platform. A hit comes in by one of two
 * ways: ProcessDamage applies a record the test made, while OnMissileHit builds the record from a
 * missile and its trigger row and returns it. The fixture loads the tables and makes the stage
 * first, and fighters, statuses and missiles then take their rows from those tables. Tests that
 * run a list of cases make a new target for each, so HP, statuses and pushes do not carry over.
 */
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "FighterFixture.h"
#include "combat/CharacterDamageControl.h"
#include "combat/DamageInfo.h"
#include "combat/MissileControl.h"
#include "combat/data/SkillStaticData.h"
#include "combat/data/SkillTriggerStaticData.h"
#include "combat/data/StatusData.h"
#include "combat/data/StatusStaticData.h"
#include "core/ClientServices.h"
#include "core/PlatformBridge.h"
#include "rooms/GNetCharacter.h"
#include "stage/StageMissionControl.h"

namespace {

using Game::CampEnum;
using Game::CharacterControl;
using Game::DamageInfo;

// Fighters of 1000 HP ("HEAVY": weight 100; "HITTER": attack 1000) and the rows the records name:
// skill "FLY" trigger 0 (fly 130), "INT" trigger 0 (fly 90, interrupt 120), "LIGHT" trigger 0 (interrupt 80),
// "BIG" trigger 0 (constant 999); skills in use: "GUARDING" (invincible), "SPENT" (invincible, its use over: a
// using time below the -1 of no fire state), "BUSY" (not invincible); status "SHELL" (a 100-HP shell), "GUARD" row
// "68", "RESIST" (resists type 8).
class DamageRoutineTest : public combat_test::FighterTest {
protected:
    DamageRoutineTest() {
        Game::AttributeStaticData::InitStaticData("ID,MAX_HP,ATTACK,WEIGHT,SPEED,Walk_Speed\n"
                                                  "HEAVY,1000,0,100,6,2\n"
                                                  "HITTER,1000,1000,0,6,2\n",
                                                  true);
        Game::SkillStaticData::InitStaticData("ID,TYPE,INVINCIBILITY,USING_TIME\n"
                                              "FLY,8,0,0\nINT,8,0,0\nLIGHT,8,0,0\nBIG,8,0,0\n"
                                              "GUARDING,8,1,1\nSPENT,8,1,-2\nBUSY,8,0,1\n",
                                              true);
        Game::SkillTriggerStaticData::InitStaticData("SKILL_ID,INDEX,FLY_VALUE,IRT_VALUE,DMG_CONSTANT\n"
                                                     "FLY,0,130,0,10\n"
                                                     "INT,0,90,120,10\n"
                                                     "LIGHT,0,0,80,10\n"
                                                     "BIG,0,0,0,999\n",
                                                     true);
        // STACK_TYPE is the key under which a fighter's StatusMap holds a status, so the tests
        // look for row "68" under "G".
        Game::StatusStaticData::InitStaticData("ID,STACK_TYPE,STACK_COUNT,HPShell,RESISTANCE_TYPE\n"
                                               "SHELL,S,1,100,\n"
                                               "68,G,5,0,\n"
                                               "RESIST,R,1,0,8\n",
                                               true);
        Game::PublicVariableStaticData::InitStaticData("VARIABLE,VALUE,SValue\nReduceStartRate,0.1,\n", true);
        stage = MakeStage();
    }

    // Init gives the fighter the HP of its attribute row, 1000 here. The camp defaults to the
    // enemy's, so a test that needs someone on the player's side has to say so.
    CharacterControl* Ready(const std::string& name, const std::string& attribute,
                            CampEnum camp = CampEnum::ENEMY_CAMP) {
        CharacterControl* fighter = MakeFighter(name);
        fighter->Init(Data(attribute), camp, true);
        return fighter;
    }
    // Puts a status on directly, without a hit. The static row is shared, but the StatusData
    // around it is new for each call, so two fighters do not share one.
    static void Give(CharacterControl* fighter, const std::string& status) {
        auto held = std::make_shared<Game::StatusData>(Game::StatusStaticData::GetStaticData(status));
        fighter->CharacterData->AddStatus(held, nullptr);
    }
    // Makes a record whose Damage is applied as given, without an attack calculation. With no
    // skill named there is no trigger row, so the record brings neither fly nor interrupt. Index 0
    // fits the trigger rows of the fixture, which all have that index.
    static std::shared_ptr<DamageInfo> Record(std::int64_t damage, const std::string& skill = {}) {
        auto record = std::make_shared<DamageInfo>();
        record->Damage = damage;
        record->SourceSkillID = skill;
        record->TriggerIndex = 0;
        return record;
    }
    // A missile of the skill's trigger 0 from `from`, aimed at `target`, not moving.
    Game::MissileControl* Missile(CharacterControl* from, CharacterControl* target, const std::string& skill) {
        // The holder is switched off before the prefab is made beneath it, so the prefab itself is
        // not active in the scene; it serves as the pattern for the missile returned.
        auto* holder = eng::GameObject::Create("Holder");
        holder->SetActive(false);
        auto* prefab = eng::GameObject::Create("Shot", holder)->AddComponent<Game::MissileControl>();
        prefab->Speed = 0;
        Game::MissileControl* missile = Game::MissileControl::CreateMissileControl(prefab, {0, 50, 0}, {}, {1, 1, 1});
        // Init binds the shooter, the aimed target and the row. The tests then call OnMissileHit
        // themselves, and may do so on a fighter other than the target.
        missile->Init(from, target, Game::SkillTriggerStaticData::GetStaticData(skill, 0));
        return missile;
    }

    // Tests that need a main character or a helper set them here before the hit, because the
    // guard, the counts and the platform message depend on who they are.
    Game::BattleStageControl* stage = nullptr;
};

TEST_F(DamageRoutineTest, TheHPChangeGoesThroughTheShellAndVampireHealsTheSource) {
    struct Case {
        const char* name;
        std::int64_t damage;
        bool heal;
        bool shell;
        int vampire;
        std::int64_t hpAfter;     // from 500
        std::int64_t shellStored; // the applied change
        std::int64_t sourceAfter; // from 500
    };
    // The shell takes its part first: 120 on a 100-HP shell leaves 20, so HP goes from 500 to 480
    // and the record stores -20. A hit of 60 is absorbed whole and stores 0, yet its vampire
    // amount of 30 still lifts the source to 530. A Damage of -50 on a hit adds 50.
    const Case cases[] = {
        {"heal 120", 120, true, false, 0, 620, 120, 500},
        {"120 on a 100-HP shell", 120, false, true, 0, 480, -20, 500},
        {"a shell taking all", 60, false, true, 0, 500, 0, 500},
        {"negative harm heals", -50, false, false, 0, 550, 50, 500},
        {"vampire behind a shell", 60, false, true, 30, 500, 0, 530},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CharacterControl* target = Ready("Target", "HEAVY");
        CharacterControl* source = Ready("Source", "HITTER", CampEnum::PLAYER_CAMP);
        // Both start at half of their 1000 HP, so that a heal has room to show: 620 or 530 would
        // be lost against a full bar.
        target->CharacterData->DirectSetHP(500);
        source->CharacterData->DirectSetHP(500);
        if (c.shell) Give(target, "SHELL");
        auto record = Record(c.damage);
        record->IsBUFF = c.heal;
        record->VampireValue = c.vampire;
        // The vampire amount heals the fighter named here, so the record needs its source before
        // it is processed.
        record->SetSourceCharacter(source);
        target->CharacterDamageControl->ProcessDamage(record, true);
        EXPECT_EQ(target->CharacterData->NowHP(), c.hpAfter);
        EXPECT_EQ(record->Shell, c.shellStored);
        EXPECT_EQ(std::llabs(record->DisplayDamage()), std::llabs(c.shellStored));
        EXPECT_EQ(source->CharacterData->NowHP(), c.sourceAfter);
        // The step lets the destruction finish before the next case makes fighters of the same
        // names.
        eng::Destroy(&target->gameObject());
        eng::Destroy(&source->gameObject());
        Step();
    }
}

// Each of the record's four status lists goes to its own fighter, given by its own fighter, whichever of the
// others are empty; a record with none gives nothing.
TEST_F(DamageRoutineTest, EachStatusListOfAHitGoesToItsOwnFighter) {
    enum class Side { None, Target, Source };
    struct Case {
        const char* name;
        // A pointer to member lets each case pick one of the record's four vectors, so a single
        // test body can fill whichever list the case is about.
        std::vector<std::string> DamageInfo::*list; // null: no list filled
        Side to;
        Side from;
    };
    // In the list names the letter before "Add" is the giver and the one after it the receiver:
    // TAddS is given by the target to the source.
    const Case cases[] = {
        {"none", nullptr, Side::None, Side::None},
        {"target's own", &DamageInfo::TAddTStatusIDList, Side::Target, Side::Target},
        {"target gives the source", &DamageInfo::TAddSStatusIDList, Side::Source, Side::Target},
        {"source's own", &DamageInfo::SAddSStatusIDList, Side::Source, Side::Source},
        {"source gives the target", &DamageInfo::SAddTStatusIDList, Side::Target, Side::Source},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CharacterControl* target = Ready("Target", "HEAVY");
        CharacterControl* source = Ready("Source", "HITTER", CampEnum::PLAYER_CAMP);
        auto record = Record(10);
        record->SetSourceCharacter(source);
        // The parentheses are needed because .* binds more loosely than the call to push_back.
        if (c.list) ((*record).*(c.list)).push_back("68");
        target->CharacterDamageControl->ProcessDamage(record, true);
        // Gives null both for a missing key and for a key whose entry is empty, so either counts
        // as not holding the status.
        const auto heldBy = [](CharacterControl* fighter) {
            const auto& map = fighter->CharacterData->StatusMap;
            const auto it = map.find("G");
            return it != map.end() && it->second ? it->second : nullptr;
        };
        // Side::None gives null, which matches neither fighter, so the loop below then expects
        // both to hold nothing.
        const auto side = [&](Side s) { return s == Side::Target ? target : s == Side::Source ? source : nullptr; };
        for (CharacterControl* fighter : {target, source}) {
            const auto held = heldBy(fighter);
            if (fighter != side(c.to)) {
                EXPECT_EQ(held, nullptr) << fighter->gameObject().name();
                continue;
            }
            ASSERT_NE(held, nullptr) << fighter->gameObject().name();
            EXPECT_EQ(held->StatusStaticID, "68");
            // The status remembers its giver, not the attacker: when the target gives the source a
            // status, this is the target.
            EXPECT_EQ(held->SourceCharacter.Get(), side(c.from));
        }
        eng::Destroy(&target->gameObject());
        eng::Destroy(&source->gameObject());
        Step();
    }
}

TEST_F(DamageRoutineTest, AHugeHitStaysAHitAndKills) {
    CharacterControl* target = Ready("Target", "HEAVY");
    // 2 to the power 40 has 32 zero bits at its low end, so a cut to 32 bits anywhere would make
    // it a hit of 0 and leave the target at 1000 HP. HP stops at 0, while the record keeps the
    // whole change.
    auto record = Record(std::int64_t{1} << 40);
    target->CharacterDamageControl->ProcessDamage(record, true);
    EXPECT_EQ(target->CharacterData->NowHP(), 0);
    EXPECT_EQ(record->Shell, -(std::int64_t{1} << 40));
}

TEST_F(DamageRoutineTest, FlyAndInterruptAgainstTheWeightChooseTheReaction) {
    struct Case {
        const char* name;
        std::string skill;
        std::int64_t damage;
        bool heal;
        bool idle;
        float flyPower; // 0: no knock-up
        int hitIndex;   // -1: no flinch
        bool skillStopped;
        bool queueDropped;
        std::size_t pushes;
    };
    // Fly and interrupt are each measured against the weight of 100. Fly 130 exceeds it by 30, and
    // that excess is the knock-up power. Fly 90 does not, so interrupt 120 decides and gives a
    // flinch. Interrupt 80 is below the weight and flinches an idle target but not a busy one. A
    // hit of 0 damage still adds its push, while a heal carrying the same force adds none.
    const Case cases[] = {
        {"fly 130 knocks up", "FLY", 10, false, true, 30, -1, true, false, 1},
        {"fly 90 interrupt 120 flinches", "INT", 10, false, false, 0, 0, true, true, 1},
        {"interrupt 80 flinches when idle", "LIGHT", 10, false, true, 0, 0, true, true, 1},
        {"interrupt 80 does not stop an action", "LIGHT", 10, false, false, 0, -1, false, false, 1},
        {"zero damage pushes, never interrupts", "INT", 0, false, false, 0, -1, false, false, 1},
        {"a heal neither pushes nor reacts", "FLY", 10, true, true, 0, -1, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CharacterControl* target = Ready("Target", "HEAVY");
        Step();
        auto* animator = target->CharacterAnimatorControl();
        // Walking takes the animator out of idle, which stands for a target busy with an action.
        if (!c.idle) {
            target->SetWalkType(Game::EWalkType::WalkType_None);
            animator->Move();
            Step(10, 0.05f);
        }
        // Ends the test if the set-up did not reach the wanted state, since the result for
        // interrupt 80 turns on it.
        ASSERT_EQ(animator->IsIdle(), c.idle);
        auto* skills = target->CharacterSkillControl.Get();
        // Both slots are filled so that a null afterwards shows what the reaction cleared. A
        // knock-up clears the skill in use and leaves the queued one; a flinch clears both.
        skills->NowSkillStaticData = Game::SkillStaticData::GetStaticData("BIG");
        skills->NextSkillStaticData = Game::SkillStaticData::GetStaticData("BIG");
        auto record = Record(c.damage, c.skill);
        record->IsBUFF = c.heal;
        record->HitForce = {0, 0, -3}; // against the facing
        target->CharacterDamageControl->ProcessDamage(record, true);
        EXPECT_FLOAT_EQ(animator->LastHitFlyPower, c.flyPower);
        EXPECT_EQ(animator->LastHitIndex, c.hitIndex);
        EXPECT_EQ(skills->NowSkillStaticData == nullptr, c.skillStopped);
        EXPECT_EQ(skills->NextSkillStaticData == nullptr, c.queueDropped);
        EXPECT_EQ(target->CharacterDamageControl->HitForceDataList.size(), c.pushes);
        eng::Destroy(&target->gameObject());
        Step();
    }
}

TEST_F(DamageRoutineTest, AMissileHitReactsWithItsOwnTriggerRowAndItsSourcesAttributes) {
    // Replaces the fixture's attribute rows with ones that have a HitFlyValue. It is 0 for HEAVY
    // and HITTER, so a difference in fly between sources comes from SHOVER's 120.
    Game::AttributeStaticData::InitStaticData("ID,MAX_HP,ATTACK,WEIGHT,SPEED,Walk_Speed,HitFlyValue\n"
                                              "HEAVY,1000,0,100,6,2,0\n"
                                              "HITTER,1000,1000,0,6,2,0\n"
                                              "SHOVER,1000,1000,0,6,2,120\n",
                                              true);
    // A row the missile carries that the table does not hold: its fly, not the table's row of the same key.
    auto own = std::make_shared<Game::SkillTriggerStaticData>(*Game::SkillTriggerStaticData::GetStaticData("LIGHT", 0));
    // The change is made on a copy, because the table's own row is shared with whatever else looks
    // it up.
    own->FLY_VALUE = 150;
    struct Case {
        const char* name;
        const char* source;
        const char* skill;
        bool ownRow;
        float flyPower; // against the target's weight of 100
    };
    // Power is the trigger's fly plus the source's, less the weight of 100. FLY gives 130 + 0 -
    // 100 = 30. LIGHT has no fly of its own, so SHOVER gives 0 + 120 - 100 = 20. The changed copy
    // gives 150 - 100 = 50, where the table's row for LIGHT would give no knock-up.
    const Case cases[] = {
        {"the trigger's fly", "HITTER", "FLY", false, 30},
        {"the source's fly added to the trigger's", "SHOVER", "LIGHT", false, 20},
        {"the missile's own row", "HITTER", "LIGHT", true, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CharacterControl* source = Ready("Source", c.source, CampEnum::PLAYER_CAMP);
        CharacterControl* target = Ready("Target", "HEAVY");
        Step();
        Game::MissileControl* missile = Missile(source, target, c.skill);
        // Swapped after Init, which was handed the table's row and would otherwise put it back.
        if (c.ownRow) missile->SkillTriggerStaticData = own;
        ASSERT_TRUE(target->CharacterDamageControl->OnMissileHit(missile, nullptr));
        Step();
        EXPECT_FLOAT_EQ(target->CharacterAnimatorControl()->LastHitFlyPower, c.flyPower);
        eng::Destroy(&target->gameObject());
        eng::Destroy(&source->gameObject());
        Step();
    }
}

TEST_F(DamageRoutineTest, AShellStopsTheFlinchButNotTheKnockUp) {
    CharacterControl* target = Ready("Target", "HEAVY");
    Step();
    Give(target, "SHELL");
    // Interrupt 120 beats the weight of 100 and would flinch a target without a shell. The 10
    // damage leaves most of the 100-HP shell, so it is still up for the next hit.
    target->CharacterDamageControl->ProcessDamage(Record(10, "INT"), true);
    EXPECT_EQ(target->CharacterAnimatorControl()->LastHitIndex, -1);
    target->CharacterDamageControl->ProcessDamage(Record(10, "FLY"), true);
    EXPECT_FLOAT_EQ(target->CharacterAnimatorControl()->LastHitFlyPower, 30);
}

TEST_F(DamageRoutineTest, APushFadesAndEnds) {
    CharacterControl* target = Ready("Target", "HEAVY");
    // Zero damage leaves the push as the thing under test, and the target cannot die of the hit.
    auto record = Record(0);
    record->HitForce = {4, 0, 0};
    target->CharacterDamageControl->ProcessDamage(record, true);
    ASSERT_EQ(target->CharacterDamageControl->HitForceDataList.size(), 1u);
    Step(20, 0.05f); // 0.5 s without a missile
    // No further hit is needed to clear the list: the entry runs out while the frames are stepped.
    EXPECT_TRUE(target->CharacterDamageControl->HitForceDataList.empty());
}

TEST_F(DamageRoutineTest, MissileHitsFollowTheReceptionRules) {
    CharacterControl* monster = Ready("Monster", "HITTER");
    CharacterControl* aimed = Ready("Aimed", "HEAVY");
    CharacterControl* player = Ready("Player", "HEAVY", CampEnum::PLAYER_CAMP);

    auto full = player->CharacterDamageControl->OnMissileHit(Missile(monster, player, "BIG"), nullptr);
    ASSERT_TRUE(full);
    EXPECT_EQ(full->Damage, 999);
    // Shooter and target are both in the enemy camp and the missile was aimed at this target, so
    // the damage is cut to a hundredth. The division is between integers: 999 / 100 gives 9.
    auto cut = aimed->CharacterDamageControl->OnMissileHit(Missile(monster, aimed, "BIG"), nullptr);
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->Damage, full->Damage / 100) << "a monster's missile on its monster target";
    // The missile was aimed at the player but strikes another monster. The cut depends on the
    // aimed target, not on the camps alone, so the full 999 applies.
    auto notAimed = aimed->CharacterDamageControl->OnMissileHit(Missile(monster, player, "BIG"), nullptr);
    EXPECT_EQ(notAimed->Damage, full->Damage) << "a monster that was not the target takes it all";

    // BIG is a skill of type 8, the type this status resists, so the hit becomes a miss with 0
    // damage. The missile is again aimed at the player, which keeps the cut to a hundredth out of
    // the result.
    Give(aimed, "RESIST");
    auto immune = aimed->CharacterDamageControl->OnMissileHit(Missile(monster, player, "BIG"), nullptr);
    EXPECT_TRUE(immune->IsMiss);
    EXPECT_EQ(immune->Damage, 0);

    CharacterControl* remote = Ready("Remote", "HEAVY");
    remote->gameObject().AddComponent<Game::GNetCharacter>();
    // With a net character linked, the local hit carries no damage, hides its number and leaves
    // the HP at 1000. The link is set by hand after the component is added.
    remote->GNetCharacter = remote->gameObject().GetComponent<Game::GNetCharacter>();
    auto networked = remote->CharacterDamageControl->OnMissileHit(Missile(monster, remote, "BIG"), nullptr);
    EXPECT_EQ(networked->Damage, 0);
    EXPECT_FALSE(networked->ShowHitValue);
    EXPECT_EQ(remote->CharacterData->NowHP(), 1000);
}

// A fighter is invincible while it uses an invincible skill or while its animator's invincible time lasts; a
// missile hit on it then misses. A skill that is not invincible, or one whose use is over, leaves it open.
TEST_F(DamageRoutineTest, AnInvincibleSkillInUseOrTheAnimatorsTimeTurnsAMissileHitAway) {
    struct Case {
        const char* name;
        const char* skill;  // the skill in use, none without
        float animatorTime; // the animator's invincible time from now
        bool invincible;
    };
    // Either cause is enough by itself. GUARDING protects although the animator's time has passed,
    // and a time still to come protects a target with no skill, a plain one or a spent one. SPENT
    // alone does not protect, although its row is marked invincible.
    const Case cases[] = {
        {"no skill, the time passed", nullptr, -0.5f, false},
        {"an invincible skill in use", "GUARDING", -0.5f, true},
        {"a skill in use that is not invincible", "BUSY", -0.5f, false},
        {"an invincible skill whose use is over", "SPENT", -0.5f, false},
        {"no skill, the time to come", nullptr, 1, true},
        {"a plain skill, the time to come", "BUSY", 1, true},
        {"a spent skill, the time to come", "SPENT", 1, true},
    };
    CharacterControl* monster = Ready("Monster", "HITTER");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The target is on the player's side, so the monster's missile keeps its full 999 when it
        // is not turned away.
        CharacterControl* target = Ready("Target", "HEAVY", CampEnum::PLAYER_CAMP);
        Step();
        target->CharacterSkillControl->NowSkillStaticData =
            c.skill ? Game::SkillStaticData::GetStaticData(c.skill) : nullptr;
        // InvincibilityTime is a point on the game clock, not a duration, so the offset is added
        // to the current time: -0.5 lies in the past and 1 is still ahead.
        target->CharacterAnimatorControl()->InvincibilityTime = static_cast<float>(eng::Time::time()) + c.animatorTime;
        EXPECT_EQ(target->IsInvincibility(), c.invincible);
        auto record = target->CharacterDamageControl->OnMissileHit(Missile(monster, target, "BIG"), nullptr);
        ASSERT_TRUE(record);
        EXPECT_EQ(record->IsMiss, c.invincible);
        EXPECT_EQ(record->Damage, c.invincible ? 0 : 999);
        eng::Destroy(&target->gameObject());
        Step();
    }
}

TEST_F(DamageRoutineTest, TheMainCharacterGetsTheBigHitGuardOnce) {
    CharacterControl* monster = Ready("Monster", "HITTER");
    CharacterControl* main = Ready("Main", "HEAVY", CampEnum::PLAYER_CAMP);
    // Set before the first hit, since the guard is given to the fighter that the stage knows as
    // its main character.
    stage->MainPlayerControl = main;
    main->CharacterDamageControl->OnMissileHit(Missile(monster, main, "BIG"), nullptr);
    // A hit of 999 leaves 1 of 1000 HP. Filling the bar again lets the second hit meet the same
    // conditions as the first.
    main->CharacterData->DirectSetHP(1000);
    main->CharacterDamageControl->OnMissileHit(Missile(monster, main, "BIG"), nullptr);
    const auto guard = main->CharacterData->StatusMap.find("G");
    ASSERT_NE(guard, main->CharacterData->StatusMap.end());
    // Row "68" allows 5 stacks, so the limit is not what holds the count at 1: the second big hit
    // adds nothing to a guard already there.
    EXPECT_EQ(guard->second->StackCount, 1);
}

TEST_F(DamageRoutineTest, StageStatisticsCountBothSidesAndSaturateHugeHits) {
    CharacterControl* main = Ready("Main", "HEAVY", CampEnum::PLAYER_CAMP);
    CharacterControl* monster = Ready("Monster", "HEAVY");
    stage->MainPlayerControl = main;
    auto& mission = *stage->StageMissionControl;

    // Neither this heal nor the hit of 300 names a source, so the side they count for is decided
    // by the fighter that receives them. The same heal is given to both sides: its 40 goes to Hurt
    // on the monster and to neither total on the main character.
    auto heal = Record(40);
    heal->IsBUFF = true;
    monster->CharacterDamageControl->ProcessDamage(heal, true);
    main->CharacterDamageControl->ProcessDamage(Record(300), true);
    main->CharacterDamageControl->ProcessDamage(heal, true);
    EXPECT_EQ(mission.Hurt, 40) << "a heal on the other side still counts";
    EXPECT_EQ(mission.BeHurt, 300) << "a heal on the main character does not";
    EXPECT_EQ(mission.BeAttackTimes, 1);

    // The totals are 32-bit while the hit is 2 to the power 40, so both Hurt, already at 40, and
    // MaxHurt end at the int maximum. The skill id named here is the one that reappears as
    // LastKillSkillID.
    auto huge = Record(std::int64_t{1} << 40, "BIG");
    huge->SetSourceCharacter(main);
    monster->CharacterDamageControl->ProcessDamage(huge, true);
    EXPECT_EQ(mission.Hurt, std::numeric_limits<int>::max()) << "the total saturates instead of wrapping";
    EXPECT_EQ(mission.MaxHurt, std::numeric_limits<int>::max());
    EXPECT_EQ(mission.KillEnemyCount, 1);
    EXPECT_EQ(mission.KillEnemyMapString(), monster->CharacterData->StaticID + ":1");
    EXPECT_EQ(mission.LastKillSkillID, "BIG");
    EXPECT_EQ(monster->CharacterData->NowHP(), 0);
    // 5000 is more than the main character's HP, so this hit kills and also brings the number of
    // attacks taken to 2.
    main->CharacterDamageControl->ProcessDamage(Record(5000), true);
    // Deaths are attributed to team roles through the current level; without one nothing is counted.
    EXPECT_EQ(mission.Dead, 0);
    EXPECT_EQ(mission.BeAttackTimes, 2);
}

// The platform bridge as a recorder of the kills it is told.
struct KillRecorder final : Game::PlatformBridge::Default {
    void MonsterKillAchievement(bool isBoss) override { kills.push_back(isBoss); }
    std::vector<bool> kills;
};

TEST_F(DamageRoutineTest, AKillOfAnItemDroppingMonsterByThePlayerOrTheHelperIsToldToThePlatform) {
    enum class Killer { Main, Helper, Other };
    struct Case {
        const char* name;
        Killer killer;
        bool dropsItems;
        bool boss;
        CampEnum camp;
        std::vector<bool> told;
    };
    // All conditions must hold together: the killer is the main character or the helper, the
    // victim drops items, and it is not of the player's camp. The boss flag does not decide
    // whether a kill is told, it is just passed on. An empty list means that no message came,
    // which differs from {false}, one message about a plain monster.
    const Case cases[] = {
        {"boss by the player", Killer::Main, true, true, CampEnum::ENEMY_CAMP, {true}},
        {"monster by the player", Killer::Main, true, false, CampEnum::ENEMY_CAMP, {false}},
        {"monster by the helper", Killer::Helper, true, false, CampEnum::ENEMY_CAMP, {false}},
        {"monster by another fighter", Killer::Other, true, true, CampEnum::ENEMY_CAMP, {}},
        {"monster dropping nothing", Killer::Main, false, true, CampEnum::ENEMY_CAMP, {}},
        {"fighter of the player's camp", Killer::Main, true, true, CampEnum::PLAYER_CAMP, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto recorder = std::make_shared<KillRecorder>();
        // The recorder is new for each case and is registered before the hit, so it holds the
        // kills of this case and not those of earlier ones.
        Game::ClientServices::Current().Set<Game::PlatformBridge>(recorder);
        CharacterControl* main = Ready("Main", "HITTER", CampEnum::PLAYER_CAMP);
        CharacterControl* helper = Ready("Helper", "HITTER", CampEnum::PLAYER_CAMP);
        CharacterControl* other = Ready("Other", "HITTER", CampEnum::PLAYER_CAMP);
        CharacterControl* monster = Ready("Monster", "HEAVY", c.camp);
        monster->IsDropItem = c.dropsItems;
        monster->IsBoss = c.boss;
        // The fighters are made anew in each case, so the stage has to be pointed at the new ones;
        // otherwise the killer would be compared with those of the case before.
        stage->MainPlayerControl = main;
        stage->HelperControl = helper;
        // 5000 against 1000 HP kills in one hit. The check for 0 HP below makes sure of it, since
        // an empty list would otherwise pass for a monster that had merely survived.
        auto hit = Record(5000);
        hit->SetSourceCharacter(c.killer == Killer::Main ? main : c.killer == Killer::Helper ? helper : other);
        monster->CharacterDamageControl->ProcessDamage(hit, true);
        ASSERT_EQ(monster->CharacterData->NowHP(), 0);
        EXPECT_EQ(recorder->kills, c.told);
    }
}

} // namespace
