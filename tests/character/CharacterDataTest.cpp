/*
 * Checks how a CharacterData fighter is built, hurt, healed, buffed, geared and sent, using small
 * CSV tables held in memory instead of real game data. The fixtures fill static tables before a
 * test body runs, and a test that needs other rows fills a table again before it makes its
 * fighter. A typical path runs from a table row through Init and ResetAttribute to Attr, then
 * through AddStatus, AddHP or RemoveStatus to the values checked. Later blocks cover effects of
 * worn sets and runes, initialisation from an account's role, skill rates and the JSON form.
 * Expected numbers follow from the rows, so a changed row can break tests far from it.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <utility>
#include <vector>

#include "FighterFixture.h"
#include "account/data/AccountData.h"
#include "character/data/BattleBuff.h"
#include "character/data/CharacterClassRefrenceStaticData.h"
#include "character/data/RoleData.h"
#include "combat/data/SkillData.h"
#include "combat/data/SkillDataList.h"
#include "combat/data/SkillTriggerStaticData.h"
#include "combat/data/StatusData.h"
#include "combat/data/StatusStaticData.h"
#include "equipment/data/EquipClassStaticData.h"
#include "equipment/data/EquipData.h"
#include "equipment/data/EquipStaticData.h"
#include "equipment/data/EquipsetStaticData.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "net/json/JsonSerializer.h"
#include "pets/data/PetData.h"
#include "pets/data/PetFateData.h"
#include "roles/data/FashionStaticData.h"
#include "roles/data/SkillUpgradeStaticData.h"
#include "roles/data/TeamAttributeInfo.h"
#include "runes/data/RuneBasicStaticData.h"
#include "runes/data/RuneData.h"
#include "runes/data/RuneSetStaticData.h"

namespace {

using Game::AttributeStaticData;
using Game::CharacterData;
using Game::StatusData;

// Gives the tests one shared set of attribute, character, skill and status rows plus two makers.
// The rows are chosen to isolate one effect at a time: A_HALF only scales the maximum, A_FLAT only
// adds to it, and A_TEAM only adds 7 attack.
class CharacterDataTest : public gc_test::FighterTest {
protected:
    // The tables are static and outlive a test, so refilling them here is what undoes a table that
    // an earlier test replaced. An override in a derived fixture has to call this one first, or
    // its fighters have no rows to read.
    void SetUp() override {
        FighterTest::SetUp();
        // HP_RATE is a share of the base maximum: 0.5 on top of 1000 gives 1500. MAX_HP and ATTACK
        // are plain amounts.
        Game::AttributeStaticData::InitStaticData("ID,MAX_HP,ATTACK,HP_RATE\n"
                                                  "A_HERO,1000,50,0\n"
                                                  "A_BOSS,5000,80,0\n"
                                                  "A_HALF,0,0,0.5\n"
                                                  "A_FLAT,100,0,0\n"
                                                  "A_TEAM,0,7,0\n",
                                                  true);
        // TYPE decides the kind of fighter: 3 is a player, 2 a monster, and 1 a boss, which
        // answers false to both IsPlayer and IsMonster. Lists such as Tags and NormalSkills are
        // joined with a hyphen, so HERO carries the tags Player and Fire and the combo N1, N2.
        Game::CharacterStaticData::InitStaticData(
            "ID,TYPE,LEVEL,ATTRIBUTE_ID,MODEL_NAME,DashSkill,PowerUpSkill,Tags,NormalSkills\n"
            "HERO,3,40,A_HERO,P100,DASH,PWR,Player-Fire,N1-N2\n"
            "BOSS,1,35,A_BOSS,Dragon,,,Monster,\n"
            "SLIME,2,35,A_BOSS,Slime,,,Monster,\n",
            true);
        // PWR names the status POWER, whose stack type POWER_UP is what the fighter later reports
        // as its power skill status. N1 and N2 sit in different level groups on purpose, so a rate
        // read from the wrong group shows up.
        Game::SkillStaticData::InitStaticData("ID,LevelGroup,STATUS_IDs\n"
                                              "DASH,,\n"
                                              "PWR,,POWER\n"
                                              "N1,LG,\n"
                                              "N2,LG2,\n",
                                              true);
        // A level between two rows uses the nearest row below it: level 4 in LG takes the rate 1.5
        // of level 3. The 9 in LG2 is a value no correct combo rate reaches.
        Game::SkillLevelGroupStaticData::InitStaticData("Group,Level,Rate\nLG,1,1\nLG,3,1.5\nLG,6,2\nLG2,1,9\n", true);
        // STACK_TYPE is the key of the fighter's status map, so rows sharing one compete for a
        // single slot; STACK3, STACK3B and POISON2 all live under POISON. STACK_LEVEL decides
        // whether a newcomer stacks or replaces, and STACK_COUNT caps the stacks. The shell rows
        // differ in what they count: hit points for HP30 and FIREONLY, hits for HITS2.
        Game::StatusStaticData::InitStaticData(
            "ID,STACK_TYPE,STACK_LEVEL,STACK_COUNT,ATTRIBUTE_ID,AttributeRate,HealHPRate,PowerValue,HPShell,"
            "HitCountShell,ShellElements,AttributeStack\n"
            "POWER,POWER_UP,1,1,,0,0,0,0,0,\n"
            "STACK3,POISON,1,3,,0,0,0,0,0,\n"
            "STACK3B,POISON,1,3,,0,0,0,0,0,\n"
            "POISON2,POISON,2,1,,0,0,0,0,0,\n"
            "HALF,BIG,1,1,A_HALF,1,0,0,0,0,\n"
            "FLAT,FLAT,1,1,A_FLAT,1,0,0,0,0,\n"
            "HEAL,HEAL,1,1,,0,0.1,0,0,0,\n"
            "GAUGE,GAUGE,1,1,,0,0,30,0,0,\n"
            "HITS2,SHELL,1,1,,0,0,0,0,2,\n"
            "HP30,SHELL,1,1,,0,0,0,30,0,\n"
            "FIREONLY,SHELL,1,1,,0,0,0,30,0,4\n"
            "RAGE,RAGE,1,3,A_TEAM,1,0,0,0,0,,1\n",
            true);
    }
    // Returns a fresh record on each call, so two adds of the same id are two separate objects
    // until AddStatus points the caller's pointer at the held one. That is why callers keep the
    // result in a named variable before adding it.
    static std::shared_ptr<StatusData> Make(const std::string& id, float endTime = 0) {
        auto status = std::make_shared<StatusData>(Game::StatusStaticData::GetStaticData(id));
        status->EndTime = endTime;
        return status;
    }
    // ResetHP follows Init because it fills the hit points from the maximum that Init worked out;
    // a HERO made here starts at 1000 of 1000.
    static std::shared_ptr<CharacterData> FromId(const std::string& id) {
        auto data = std::make_shared<CharacterData>();
        data->Init(id);
        data->ResetHP();
        return data;
    }
};

TEST_F(CharacterDataTest, ABossOrMonsterFromAnIdFightsAtHalfItsLevelAndAPlayerRowKeepsItsLevel) {
    // Halving drops the fraction: 35 / 2 is 17.5 and becomes 17, for the boss type as well as the
    // monster type.
    EXPECT_EQ(FromId("BOSS")->LV, 17);
    EXPECT_EQ(FromId("SLIME")->LV, 17);
    const auto hero = FromId("HERO");
    // The 40 in the player row is not copied into LV, which stays 0 for a player made from an id
    // alone. A test that depends on the level sets it itself.
    EXPECT_EQ(hero->LV, 0);
    EXPECT_EQ(hero->ChargeSkillID, "DASH");
    EXPECT_EQ(hero->MaxHP(), 1000);
    EXPECT_EQ(hero->ModelName(), "Player/P100");
    // The folder in front of the model name follows the row's type, and a boss shares the Monster
    // folder although IsMonster is false for it.
    EXPECT_EQ(FromId("BOSS")->ModelName(), "Monster/Dragon");

    CharacterData missing;
    // An id without a row is not an error: the id is kept, the type questions answer false and the
    // model name is empty. A name set by hand still works and gets the Player folder.
    missing.Init("NOPE");
    EXPECT_EQ(missing.StaticID, "NOPE");
    EXPECT_FALSE(missing.IsPlayer());
    EXPECT_EQ(missing.ModelName(), "");
    missing.SetModelName("Pirate");
    EXPECT_EQ(missing.ModelName(), "Player/Pirate");
}

// The character row and its type are kept between questions and looked up again after a change of the id or of
// the table: after each change the answers are those of a fighter that never asked before.
TEST_F(CharacterDataTest, TheKeptCharacterRowFollowsTheIdAndTheTable) {
    // The header is kept apart so that the refill cases below can build a whole table of their own
    // from it.
    const std::string header = "ID,TYPE,LEVEL,ATTRIBUTE_ID,MODEL_NAME,DashSkill,PowerUpSkill,Tags,NormalSkills\n";
    const std::string table = header + "HERO,3,40,A_HERO,P100,DASH,PWR,Player-Fire,N1-N2\n"
                                       "BOSS,1,35,A_BOSS,Dragon,,,Monster,\n"
                                       "SLIME,2,35,A_BOSS,Slime,,,Monster,\n"
                                       "HERX,2,1,,,,,,\n";
    // One change made after the fighter has already answered once. Either the id changes, or the
    // table, or the id moves to one that has no row.
    struct Case {
        const char* name;
        std::string id;    // the id after the change
        std::string table; // the table after the change (empty: unchanged)
        bool player;
        bool monster;
        const char* row; // the row's id, none without a row
    };
    // HERO, BOSS and HERX all have four letters, so comparing only the length, or the length and
    // the first letters, would miss these changes. The two refill cases keep the id and change
    // only the table behind it.
    const Case cases[] = {
        {"another id", "SLIME", "", false, true, "SLIME"},
        {"an id of the same length", "BOSS", "", false, false, "BOSS"},
        {"a last letter changed", "HERX", "", false, true, "HERX"},
        {"the row's type changed by a refill", "HERO", header + "HERO,2,40,A_HERO,P100,,,,\n", false, true, "HERO"},
        {"the row gone in a refill", "HERO", header + "BOSS,1,35,A_BOSS,Dragon,,,,\n", false, false, nullptr},
        {"an id without a row", "NOPE", "", false, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Refilled for each case because the case before may have left a different table.
        Game::CharacterStaticData::InitStaticData(table, true);
        CharacterData data;
        data.Init("HERO");
        // These questions come before the change on purpose: they make the fighter look up and
        // keep the row, without which there would be nothing outdated to detect.
        ASSERT_TRUE(data.IsPlayer());
        ASSERT_FALSE(data.IsMonster());
        ASSERT_EQ(data.CharacterRow(), Game::CharacterStaticData::GetStaticData("HERO").get());
        // The table changes before the id is assigned and nothing tells the fighter about either;
        // the next question has to notice both by itself.
        if (!c.table.empty()) Game::CharacterStaticData::InitStaticData(c.table, true);
        data.StaticID = c.id;
        EXPECT_EQ(data.IsPlayer(), c.player);
        EXPECT_EQ(data.IsMonster(), c.monster);
        const auto* row = data.CharacterRow();
        if (c.row == nullptr) {
            // Both accessors agree on a missing row, the raw pointer and the shared one alike.
            EXPECT_EQ(row, nullptr);
            EXPECT_EQ(data.CharacterStaticData(), nullptr);
            continue;
        }
        // The table's row of now, not one a refill replaced.
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->ID, c.row);
        // Comparing addresses rather than ids matters here, since a replaced row could carry the
        // same id and still be the wrong object.
        EXPECT_EQ(row, Game::CharacterStaticData::GetStaticData(c.row).get());
        EXPECT_EQ(data.CharacterStaticData().get(), row);
    }
}

TEST_F(CharacterDataTest, AFixedMaximumReplacesAMonstersMaximumAtEveryReset) {
    auto boss = FromId("BOSS");
    // The fixed value stands in for the 5000 of the A_BOSS row. It has to survive ResetAttribute,
    // which works the maximum out again, and the hit points stay at 1000 because the maximum is
    // the same before and after.
    boss->DirectSetDynamicMaxHP(123456);
    boss->DirectSetHP(1000);
    EXPECT_EQ(boss->MaxHP(), 123456);
    boss->ResetAttribute();
    EXPECT_EQ(boss->MaxHP(), 123456);
    EXPECT_EQ(boss->NowHP(), 1000);
}

TEST_F(CharacterDataTest, AddHPClampsToTheMaximumAndReturnsTheChangeThatPassed) {
    auto hero = FromId("HERO");
    hero->DirectSetHP(990);
    // The result is what passed the shells, not what the hit points gained: from 990 a heal of 50
    // stops at 1000 yet returns 50. Likewise a hit of 5000 empties a fighter with 1000 and still
    // returns -5000. The second argument is the element of the hit.
    EXPECT_EQ(hero->AddHP(50, 0), 50);
    EXPECT_EQ(hero->NowHP(), 1000);
    EXPECT_TRUE(hero->IsFullHP());
    EXPECT_EQ(hero->AddHP(-5000, 0), -5000);
    EXPECT_EQ(hero->NowHP(), 0);
}

TEST_F(CharacterDataTest, AHitCountShellBlocksTwoHitsOfAnySizeAndThenNone) {
    auto hero = FromId("HERO");
    auto shell = Make("HITS2");
    hero->AddStatus(shell, nullptr);
    ASSERT_TRUE(hero->HaveShell());
    // For this kind of shell the value counts hits left, so it starts at 2 and falls by one per
    // hit, whether the hit is 900 or 1. After the second hit the shell no longer counts and the
    // next 100 reaches the hit points in full.
    EXPECT_EQ(hero->ShellValue(), 2);
    EXPECT_EQ(hero->AddHP(-900, 0), 0);
    EXPECT_EQ(hero->AddHP(-1, 0), 0);
    EXPECT_FALSE(hero->HaveShell());
    EXPECT_EQ(hero->AddHP(-100, 0), -100);
    EXPECT_EQ(hero->NowHP(), 900);
}

TEST_F(CharacterDataTest, AHitPointShellPassesOnlyTheExcessAndAnElementShellIgnoresOtherElements) {
    auto hero = FromId("HERO");
    auto shell = Make("HP30");
    hero->AddStatus(shell, nullptr);
    // The shell starts at 30. The first hit takes 20 of it and leaves 10; the next hit of 50 uses
    // up those 10 and the other 40 pass.
    EXPECT_EQ(hero->AddHP(-20, 0), 0);
    EXPECT_EQ(hero->ShellValue(), 10);
    EXPECT_EQ(hero->AddHP(-50, 0), -40);
    EXPECT_EQ(hero->ShellValue(), 0);
    EXPECT_EQ(hero->AddHP(25, 0), 25) << "healing passes a shell";

    auto other = FromId("HERO");
    auto fire = Make("FIREONLY");
    other->AddStatus(fire, nullptr);
    // FIREONLY lists element 4. A hit of element 5 returns 0 and leaves the 30 untouched, while a
    // hit of 50 with element 4 drains the 30 and lets 20 through.
    EXPECT_EQ(other->AddHP(-500, 5), 0) << "a water hit is blocked whole";
    EXPECT_EQ(other->ShellValue(), 30) << "and costs the shell nothing";
    EXPECT_EQ(other->AddHP(-50, 4), -20);
    other->DirectSetShellValue(7);
    EXPECT_EQ(other->ShellValue(), 7);
}

TEST_F(CharacterDataTest, SameTypeAndLevelStacksUpToTheCountAndTakesTheLastEndTime) {
    auto hero = FromId("HERO");
    std::vector<std::pair<std::string, int>> ended;
    // The callback gets the id of the ended status and the stacks it had at that moment, which is
    // how the test can tell a replacement from a plain stack.
    auto onEnd = [&ended](const std::string& id, int count) { ended.emplace_back(id, count); };
    // Four adds against a cap of three: the fourth gains no stack but still moves the end time
    // from 3 to 4. From the second add on, the caller's new record is dropped and its pointer is
    // redirected to the one in the map.
    for (int i = 1; i <= 4; ++i) {
        auto status = Make("STACK3", static_cast<float>(i));
        hero->AddStatus(status, onEnd);
        EXPECT_EQ(status, hero->StatusMap.at("POISON")) << "the reference points at the held status";
    }
    const auto& held = hero->StatusMap.at("POISON");
    EXPECT_EQ(held->StackCount, 3);
    EXPECT_FLOAT_EQ(held->EndTime, 4.0f);
    EXPECT_TRUE(ended.empty());

    // Another level of the same stack type replaces the held one and reports it.
    auto stronger = Make("POISON2");
    hero->AddStatus(stronger, onEnd);
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0], std::make_pair(std::string("STACK3"), 3));
    EXPECT_EQ(hero->StatusMap.at("POISON")->StatusStaticID, "POISON2");

    // The pointer works for the removal because it refers to the record the map holds. POISON2 has
    // one stack, so losing it ends the status and empties the slot.
    hero->RemoveStatus(stronger, onEnd);
    EXPECT_EQ(hero->StatusMap.count("POISON"), 0u);
    EXPECT_EQ(ended.back(), std::make_pair(std::string("POISON2"), 1));
}

// The add that takes the caller's row answers the row of the record the slot keeps: the held record's when the new
// status only gains it a stack (another row of its stack type and level), the new one's when it is stored.
TEST_F(CharacterDataTest, AnAddAnswersTheRowOfTheRecordItsSlotKeeps) {
    // The ids are added in order to one fighter; the row and stack count expected are those after
    // the last add.
    struct Case {
        std::vector<const char*> given;
        const char* storedRow;
        int stacks;
    };
    // STACK3 and STACK3B share stack type and level, so whichever came first keeps its row and
    // only counts up to 2. POISON2 has another level, so it takes the slot with its own row and
    // starts again at 1.
    const std::vector<Case> cases{
        {{"STACK3"}, "STACK3", 1},
        {{"STACK3", "STACK3B"}, "STACK3", 2},
        {{"STACK3B", "STACK3"}, "STACK3B", 2},
        {{"STACK3", "POISON2"}, "POISON2", 1},
    };
    for (const auto& c : cases) {
        auto hero = FromId("HERO");
        const Game::StatusStaticData* answered = nullptr;
        for (const char* id : c.given) {
            auto status = Make(id);
            const auto row = Game::StatusStaticData::GetStaticData(id);
            // The overload returns a reference to a table row, so its address stays usable after
            // the caller's status pointer has been redirected.
            answered = &hero->AddStatus(status, *row, nullptr);
            EXPECT_EQ(status, hero->StatusMap.at("POISON")) << "the reference points at the held status";
        }
        const auto& held = hero->StatusMap.at("POISON");
        EXPECT_EQ(answered->ID, c.storedRow) << c.given.back();
        EXPECT_EQ(held->StatusStaticID, c.storedRow) << c.given.back();
        EXPECT_EQ(held->StatusRow(), answered) << c.given.back();
        EXPECT_EQ(held->StackCount, c.stacks) << c.given.back();
    }
}

// A stack's slot is kept from the check to the stack only while the map's entries are those it was found in: an
// entry removed before it, or the held record replaced by one it would not stack on, is followed.
TEST_F(CharacterDataTest, AStackSlotFollowsAChangeOfTheMapBetweenTheCheckAndTheStack) {
    const auto stack3 = Game::StatusStaticData::GetStaticData("STACK3");
    auto hero = FromId("HERO");
    auto power = Make("POWER");
    auto poison = Make("STACK3");
    auto gauge = Make("GAUGE");
    hero->AddStatus(power, nullptr);
    hero->AddStatus(poison, nullptr);
    hero->AddStatus(gauge, nullptr);
    // Asking for the slot changes nothing; it only finds the held record that a new status of this
    // row would stack on. POWER was added before it and GAUGE after it, so there is a neighbour on
    // both sides.
    const auto slot = hero->StackedSlot(*stack3);
    ASSERT_EQ(slot.heldRow, poison->StatusRow());
    // Taking out the earlier entry makes any remembered position stale. The stack must still land
    // on POISON, and the untouched count of GAUGE shows that it did not land on the entry behind
    // it.
    hero->RemoveStatus(power, nullptr);
    std::shared_ptr<StatusData> held;
    EXPECT_EQ(hero->AddStack(slot, *stack3, 5.0f, held), poison->StatusRow());
    EXPECT_EQ(held, poison);
    EXPECT_EQ(poison->StackCount, 2);
    EXPECT_FLOAT_EQ(poison->EndTime, 5.0f);
    EXPECT_EQ(gauge->StackCount, 1);

    // This slot is found while STACK3 is held, then POISON2 takes its place. AddStack has to
    // compare levels again: it returns null, leaves the output pointer null and changes neither
    // the count nor the end time of the new record.
    const auto again = hero->StackedSlot(*stack3);
    auto stronger = Make("POISON2");
    hero->AddStatus(stronger, nullptr);
    held = nullptr;
    EXPECT_EQ(hero->AddStack(again, *stack3, 9.0f, held), nullptr) << "the level held now takes no stack of it";
    EXPECT_EQ(held, nullptr);
    EXPECT_EQ(stronger->StackCount, 1);
    EXPECT_FLOAT_EQ(stronger->EndTime, 0.0f);
}

// A stack more or less changes no entry of the status map, yet the attributes follow the stack count, also past a
// status that adds nothing.
TEST_F(CharacterDataTest, TheAttributesOfAStackingStatusFollowEachStackGainedOrLost) {
    auto hero = FromId("HERO");
    std::vector<int> attacks;
    // RAGE gives 7 attack per stack with a cap of 3. From the base of 50 the adds give 57, 64,
    // then 64 again because STACK3 has no attributes, then 71, and 71 once more because the cap is
    // reached.
    for (const char* id : {"RAGE", "RAGE", "STACK3", "RAGE", "RAGE"}) {
        auto status = Make(id);
        hero->AddStatus(status, nullptr);
        attacks.push_back(hero->Attr->ATTACK());
    }
    EXPECT_EQ(attacks, (std::vector<int>{57, 64, 64, 71, 71}));
    // This is a copy of the shared pointer, so the record stays alive for the later removals even
    // after it has left the map.
    const auto rage = hero->StatusMap.at("RAGE");
    // Removing a status with several stacks takes one stack off rather than ending it: 71 becomes
    // 64. The last two removals lead through 57 back to the base of 50.
    hero->RemoveStatus(rage, nullptr);
    EXPECT_EQ(hero->Attr->ATTACK(), 64);
    auto poison = hero->StatusMap.at("POISON");
    hero->RemoveStatus(poison, nullptr);
    EXPECT_EQ(hero->Attr->ATTACK(), 64);
    hero->RemoveStatus(rage, nullptr);
    hero->RemoveStatus(rage, nullptr);
    EXPECT_EQ(hero->Attr->ATTACK(), 50);
}

TEST_F(CharacterDataTest, AMaximumChangeKeepsTheShareOfHitPointsBothWays) {
    auto hero = FromId("HERO");
    hero->DirectSetHP(500);
    auto half = Make("HALF");
    hero->AddStatus(half, nullptr);
    // The fighter holds half of its hit points, so the rise from 1000 to 1500 carries 500 to 750,
    // and the way back gives 500 again. Without the scaling in both directions a short buff would
    // heal or hurt.
    EXPECT_EQ(hero->MaxHP(), 1500);
    EXPECT_EQ(hero->NowHP(), 750);
    hero->RemoveStatus(half, nullptr);
    EXPECT_EQ(hero->MaxHP(), 1000);
    EXPECT_EQ(hero->NowHP(), 500);

    auto heal = Make("HEAL");
    hero->AddStatus(heal, nullptr);
    EXPECT_EQ(hero->NowHP(), 600) << "(500 / 1000 + 0.1) x 1000";
}

TEST_F(CharacterDataTest, WithoutAnOldMaximumTheHitPointsStayClampedToTheNewMaximum) {
    // A fighter without any attribute row has a maximum of 0: the share would divide by it.
    auto blank = Fighter(AttributeStaticData());
    ASSERT_EQ(blank->MaxHP(), 0);
    // The direct setter does not clamp, which lets the test hold 40 hit points against a maximum
    // of 0. Once FLAT raises the maximum to 100 those 40 remain.
    blank->DirectSetHP(40);
    auto flat = Make("FLAT");
    blank->AddStatus(flat, nullptr);
    EXPECT_EQ(blank->MaxHP(), 100);
    EXPECT_EQ(blank->NowHP(), 40);

    auto over = Fighter(AttributeStaticData());
    // The same start with more than the new maximum: 500 is cut to 100.
    over->DirectSetHP(500);
    auto again = Make("FLAT");
    over->AddStatus(again, nullptr);
    EXPECT_EQ(over->NowHP(), 100);
}

TEST_F(CharacterDataTest, ThePowerGaugeFillsToItsCeilingAndTakesNoGainWhileThePowerUpRuns) {
    auto hero = FromId("HERO");
    // The id is found through the row's PowerUpSkill: PWR leads to the status POWER, and the
    // answer is that status's stack type, not its id. The gauge needs it to know whether the
    // power-up is running.
    ASSERT_EQ(hero->PowerSkillStatusID(), std::optional<std::string>("POWER_UP"));
    hero->AddPowerSkillValue(70);
    hero->AddPowerSkillValue(70);
    // Two gains of 70 would make 140; the ceiling is 100.
    EXPECT_FLOAT_EQ(hero->NowPowerSkillValue(), 100.0f);
    auto power = Make("POWER");
    hero->AddStatus(power, nullptr);
    // While POWER is held the gain of 10 is dropped but the loss of 30 counts, so 100 becomes 70.
    // A larger loss stops at 0.
    hero->AddPowerSkillValue(10);
    hero->AddPowerSkillValue(-30);
    EXPECT_FLOAT_EQ(hero->NowPowerSkillValue(), 70.0f);
    hero->AddPowerSkillValue(-500);
    EXPECT_FLOAT_EQ(hero->NowPowerSkillValue(), 0.0f);

    auto gauge = Make("GAUGE");
    auto other = FromId("HERO");
    other->AddStatus(gauge, nullptr);
    EXPECT_FLOAT_EQ(other->NowPowerSkillValue(), 30.0f) << "a status with a power value fills the gauge";
}

TEST_F(CharacterDataTest, ResetAttributeAddsTheBaseTeamBonusesStatusesAndBattleBuffInOrder) {
    auto hero = std::make_shared<CharacterData>();
    // The id is assigned directly, without Init, so Attr is first built by the ResetAttribute call
    // below and includes the team list and buff set in between.
    hero->StaticID = "HERO";
    auto fire = std::make_shared<Game::TeamAttributeInfo>();
    fire->AttributeID = "A_TEAM";
    fire->Tags = "Fire";
    auto water = std::make_shared<Game::TeamAttributeInfo>();
    water->AttributeID = "A_TEAM";
    water->Tags = "Water";
    hero->TeamAttributeList = {fire, water};
    hero->BattleBuff = std::make_shared<Game::BattleBuff>();
    hero->BattleBuff->UseATKItem = true;
    hero->BattleBuff->CRT = 0.05;
    hero->ResetAttribute();
    // 50 from the row, 7 from the one team bonus whose tags match, then +10 %.
    EXPECT_EQ(hero->Attr->ATTACK(), 62);
    EXPECT_FLOAT_EQ(hero->Attr->AttributeStaticData()->CRT_RATE, 0.05f);

    // A role's own set replaces the character row; a monster always uses its row.
    AttributeStaticData own;
    own.ATTACK = 1;
    auto set = std::make_shared<Game::AttributeData>();
    set->CalculateAttr(&own, 1.0f);
    hero->RAttr = set;
    hero->BattleBuff = nullptr;
    hero->TeamAttributeList.clear();
    // The buff and the team list are cleared first so that nothing but the role's own set can
    // contribute; 1 instead of 50 then proves the row was not used.
    hero->ResetAttribute();
    EXPECT_EQ(hero->Attr->ATTACK(), 1);
}

TEST_F(CharacterDataTest, EveryRebuildAddsTheBattleBuffAsItIsNow) {
    auto hero = std::make_shared<CharacterData>();
    hero->StaticID = "HERO";
    hero->BattleBuff = std::make_shared<Game::BattleBuff>();
    hero->BattleBuff->UseATKItem = true;
    hero->BattleBuff->CRT = 0.05;
    // Three rebuilds in a row have to give the same 55. If a rebuild started from the previous
    // result, the second one would already reach 60.
    for (int rebuild = 0; rebuild < 3; ++rebuild) {
        SCOPED_TRACE(rebuild);
        hero->ResetAttribute();
        EXPECT_EQ(hero->Attr->ATTACK(), 55) << "50 from the row, +10 % once";
        EXPECT_FLOAT_EQ(hero->Attr->AttributeStaticData()->CRT_RATE, 0.05f);
    }
    // The buff object is changed in place while the fighter keeps pointing at it, so the fighter
    // gets no notice; the new values count from the next ResetAttribute on.
    hero->BattleBuff->UseATKItem = false;
    hero->BattleBuff->DEF = 0.2;
    hero->ResetAttribute();
    EXPECT_EQ(hero->Attr->ATTACK(), 50) << "the item is used up";
    EXPECT_FLOAT_EQ(hero->Attr->AttributeStaticData()->DEF_RATE, 0.2f);
    // With no buff at all both rates fall back to 0, which shows that nothing of an earlier
    // rebuild is left behind.
    hero->BattleBuff = nullptr;
    hero->ResetAttribute();
    EXPECT_EQ(hero->Attr->AttributeStaticData()->CRT_RATE, 0.0f);
    EXPECT_EQ(hero->Attr->AttributeStaticData()->DEF_RATE, 0.0f);
}

TEST_F(CharacterDataTest, TheSkillRateUsesTheLearnedLevelTheComboFirstStepAndSkillUps) {
    auto hero = FromId("HERO");
    hero->LV = 9;
    // Fills the normal combo from the character row. It has to come before the rate questions,
    // because N2 is recognised as the second step of N1 only through that list.
    hero->InitSkillByRole(nullptr);
    ASSERT_EQ(hero->NormalSkillList(), (std::vector<std::string>{"N1", "N2"}));
    auto learned = std::make_shared<Game::SkillData>();
    learned->Genre = "N1";
    learned->Level = 4;
    hero->SetUsedSkills({learned});
    int level = 0;
    // Level 4 has no row of its own in LG, so the rate is that of level 3. The level used comes
    // back through the second argument.
    EXPECT_FLOAT_EQ(hero->GetSkillRate(Game::SkillStaticData::GetStaticData("N1").get(), level), 1.5f);
    EXPECT_EQ(level, 4);
    // The second combo step shares the first step's level and group (not its own group LG2).
    EXPECT_FLOAT_EQ(hero->GetSkillRate(Game::SkillStaticData::GetStaticData("N2").get(), level), 1.5f);
    EXPECT_EQ(level, 4);
    // Two skill-ups of N1 raise it to level 6.
    AttributeStaticData ups;
    ups.SKILLUP = "N1-N1";
    hero->RAttr = std::make_shared<Game::AttributeData>();
    hero->RAttr->CalculateAttr(&ups, 1.0f);
    // The skill-ups are part of the attributes, so they count only after this rebuild. The learned
    // level 4 plus two makes 6, which has its own row with rate 2.
    hero->ResetAttribute();
    EXPECT_FLOAT_EQ(hero->GetSkillRate(Game::SkillStaticData::GetStaticData("N1").get(), level), 2.0f);
    EXPECT_EQ(level, 6);
    // An unlearned skill fights at the fighter's level.
    EXPECT_FLOAT_EQ(hero->GetSkillRate(Game::SkillStaticData::GetStaticData("DASH").get(), level), 1.0f);
    EXPECT_EQ(level, 9);
    // Steps count from 1, which leaves 0 free to mean that the skill is not part of the combo.
    EXPECT_EQ(hero->GetNormalSkillStep("N2"), 2);
    EXPECT_EQ(hero->GetNormalSkillStep("DASH"), 0);
}

// ---- set effects ----

class SetEffectTest : public CharacterDataTest {
protected:
    void SetUp() override {
        CharacterDataTest::SetUp();
        // Color separates the two qualities: 4 is the gold one and 3 the purple one.
        Game::ItemStaticData::InitStaticData("ID,TYPE,Color\nGOLD,2,4\nPURPLE,2,3\n", true);
        Game::EquipStaticData::InitStaticData("ID,SetID\nE1,SET\n", true);
        Game::EquipClassStaticData::InitStaticData("ID,ExclusiveRole\nGOLD,HERO\nPURPLE,HERO\n", true);
        Game::EquipsetStaticData::InitStaticData(
            "SetID,WholeGoldEffect,WholePurpleEffect,LobbyGoldEffect,LobbyPurpleEffect\n"
            "SET,G1-G2,P1,LG,LP\n",
            true);
    }
    // The item id appears twice because the item and its equipment record both carry it. EquipID
    // is the same for all pieces, so they all belong to SET and differ only in quality.
    static std::shared_ptr<Game::ItemData> Piece(const std::string& itemId) {
        auto item = std::make_shared<Game::ItemData>();
        item->_StaticID = itemId;
        item->EquipData = std::make_shared<Game::EquipData>();
        item->EquipData->ItemID = itemId;
        item->EquipData->EquipID = "E1";
        return item;
    }
};

TEST_F(SetEffectTest, FourExclusivePiecesOfOneSetGiveTheGoldOrPurpleListByTheirQuality) {
    auto hero = FromId("HERO");
    hero->EquipItems = {Piece("GOLD"), Piece("GOLD"), Piece("GOLD"), Piece("GOLD")};
    EXPECT_EQ(hero->EquipSetEffectList(), (std::vector<std::string>{"G1", "G2"}));
    EXPECT_EQ(hero->EquipSetEffectName_Lobbys(), std::vector<std::string>{"LG"});
    // One purple piece among three gold ones is enough to drop the whole set to the purple list:
    // the lowest quality decides.
    hero->EquipItems[3] = Piece("PURPLE");
    EXPECT_EQ(hero->EquipSetEffectList(), std::vector<std::string>{"P1"});
    hero->EquipItems.pop_back();
    EXPECT_TRUE(hero->EquipSetEffectList().empty()) << "three pieces are no set";
}

TEST_F(SetEffectTest, RuneSetsGiveTheirTwoFourAndSixPieceStatuses) {
    Game::RuneBasicStaticData::InitStaticData("ID,SetID\nR1,RS\n", true);
    Game::RuneSetStaticData::InitStaticData("SetID,SetStatus_2,SetStatus_4,SetStatus_6\nRS,S2,S4,S6\n", true);
    auto hero = FromId("HERO");
    // Five runes reach the steps of two and four pieces but not six, and the steps add up: the
    // fighter gets both S2 and S4.
    for (int i = 0; i < 5; ++i) {
        auto rune = std::make_shared<Game::ItemData>();
        rune->RuneData = std::make_shared<Game::RuneData>();
        rune->RuneData->RuneID = "R1";
        hero->EquipingRuneItems.push_back(rune);
    }
    EXPECT_EQ(hero->RuneSetBuffIDs(), (std::vector<std::string>{"S2", "S4"}));
}

TEST_F(SetEffectTest, CompressingRenumbersCopiesAndLeavesTheOriginalsAlone) {
    auto hero = FromId("HERO");
    auto first = Piece("GOLD");
    first->_id = "abc";
    // The missing entries stand before both pieces, so numbering by position would give 2 and 4
    // instead of 1 and 2.
    hero->EquipItems = {nullptr, first, nullptr, Piece("PURPLE")};
    hero->EquipingPet = std::make_shared<Game::ItemData>();
    hero->EquipingPet->_id = "pet-1";
    // Keeps hold of the original pet, since compressing replaces the fighter's pointer with one to
    // a renumbered copy.
    const auto pet = hero->EquipingPet;
    hero->CompressCharacterData();
    ASSERT_EQ(hero->EquipItems.size(), 2u) << "missing entries are left out";
    EXPECT_EQ(hero->EquipItems[0]->_id, "1");
    EXPECT_EQ(hero->EquipItems[1]->_id, "2") << "and take no number";
    EXPECT_EQ(hero->EquipingPet->_id, "f");
    EXPECT_EQ(first->_id, "abc");
    EXPECT_EQ(pet->_id, "pet-1");
}

TEST_F(SetEffectTest, InitFromARoleTakesItsWornItemsLearnedSkillsSkinAndClassStartStatuses) {
    // TYPE sorts the worn items: 2 goes to the equipment, 10 to the runes and 4 to the pet. Type 5
    // has no place on a fighter, so the potion is skipped even though it names HERO.
    Game::ItemStaticData::InitStaticData("ID,TYPE,Color\nEQ,2,4\nRUNE,10,1\nPET,4,1\nPOTION,5,1\n", true);
    Game::FashionStaticData::InitStaticData("ID,Role,Model\nSKIN1,HERO,P200\n", true);
    Game::CharacterClassRefrenceStaticData::InitStaticData("ID,Class,StatusOnStart\nHERO,0,S_A-S_B\n", true);
    auto worn = [](const std::string& itemId, const std::string& role) {
        auto item = std::make_shared<Game::ItemData>();
        item->_StaticID = itemId;
        item->EquipRoleID = role;
        return item;
    };
    Game::AccountData account;
    const auto equip = worn("EQ", "HERO");
    const auto rune = worn("RUNE", "HERO");
    rune->RuneData = std::make_shared<Game::RuneData>();
    const auto firstPet = worn("PET", "HERO");
    const auto pet = worn("PET", "HERO");
    pet->PetData = std::make_shared<Game::PetData>();
    const auto spare = worn("PET", "");
    // The list mixes items worn by HERO, one worn by another role and a pet worn by nobody. Their
    // order matters for the pets: the second worn one wins over the first.
    account.Items = {equip, worn("EQ", "OTHER"), rune, firstPet, worn("POTION", "HERO"), pet, spare};
    account.Skills = std::make_shared<Game::SkillDataList>();
    // N1 belongs to the normal combo of the row and SK_X does not, so only SK_X ends up on a hot
    // key while both count as learned.
    account.Skills->SkillMap["HERO"] = {std::make_shared<Game::SkillData>(Game::SkillData{"N1", 2}),
                                        std::make_shared<Game::SkillData>(Game::SkillData{"SK_X", 1})};
    Game::RoleData role;
    role.StaticID = "HERO";
    role.Level = 23;
    role.SkinID = "SKIN1";

    CharacterData data;
    data.Init(role, account);
    EXPECT_EQ(data.LV, 23);
    // The skin's model P200 takes the place of the row's P100; the folder still comes from the
    // player type.
    EXPECT_EQ(data.ModelName(), "Player/P200");
    EXPECT_EQ(data.EquipItems, std::vector<std::shared_ptr<Game::ItemData>>{equip});
    EXPECT_EQ(data.EquipingRuneItems, std::vector<std::shared_ptr<Game::ItemData>>{rune});
    EXPECT_EQ(data.EquipingPet, pet) << "a later pet replaces an earlier one";
    ASSERT_TRUE(data.PetFateData);
    EXPECT_EQ(data.PetFateData->Pets.size(), 3u) << "the fate state counts every owned pet";
    EXPECT_EQ(data.RAttr, role.Attr);
    // Init from a role already builds the attributes, so no separate ResetAttribute is needed
    // before reading them.
    EXPECT_EQ(data.Attr->ATTACK(), 50);
    ASSERT_EQ(data.UsedSkillCount(), 2u);
    EXPECT_EQ(data.UsedSkill(0)->Genre, "N1");
    EXPECT_EQ(data.NormalSkillList(), (std::vector<std::string>{"N1", "N2"}));
    EXPECT_EQ(data.SkillHotKeyList(), std::vector<std::string>{"SK_X"});
    EXPECT_EQ(data.ChargeSkillID, "DASH");
    EXPECT_EQ(data.StatusOnStart, (std::vector<std::string>{"S_A", "S_B"}));
}

TEST_F(CharacterDataTest, PlusRatesOfTheFirstFiveLearnedSkillsSplitOverTheTriggersHits) {
    // A replaced skill table with only the hit counts, one of them 0 to reach the case where the
    // rate would be divided by zero.
    Game::SkillStaticData::InitStaticData("ID,HitCount\nA,4\nB,0\n", true);
    auto hero = FromId("HERO");
    hero->SetUsedSkills({std::make_shared<Game::SkillData>(Game::SkillData{"A", 1}),
                         std::make_shared<Game::SkillData>(Game::SkillData{"B", 1})});
    // Writes the rates straight into the built attributes. C1 belongs to the first learned skill,
    // C2 to the second, and so on by position.
    hero->Attr->Edit([](Game::AttributeStaticData& row) {
        row.C1_PlusRate = 0.4f;
        row.C2_PlusRate = 0.3f;
        row.C3_PlusRate = 0.9f;
    });
    // Has to run after both the skills and the rates are in place, because it stores the pairs in
    // SkillPlusRate, which GetDamagePlusRate reads later.
    hero->CalculatSkillPlusRate();
    EXPECT_EQ(hero->SkillPlusRate.size(), 2u) << "a third rate has no third skill";
    Game::SkillTriggerStaticData trigger;
    trigger.SKILL_ID = "A";
    // The rate is shared out over the hits: 0.4 over the 4 hits of A is 0.1 for one hit.
    EXPECT_FLOAT_EQ(hero->GetDamagePlusRate(trigger), 0.1f);
    trigger.SKILL_ID = "B";
    EXPECT_FLOAT_EQ(hero->GetDamagePlusRate(trigger), 0.3f) << "a skill without hits counts as one";
    trigger.SKILL_ID = "C";
    EXPECT_FLOAT_EQ(hero->GetDamagePlusRate(trigger), 0.0f);
}

TEST_F(CharacterDataTest, TheFightValueAddsTheUpgradeValueOfEachLearnedSkillThatHasARow) {
    Game::SkillUpgradeStaticData::InitStaticData("Genre,SkillLevel,SkillValue\nA,1,20\nA,2,45\n", true);
    auto hero = FromId("HERO");
    const int attributes = hero->Attr->FightValue();
    hero->SetUsedSkills({std::make_shared<Game::SkillData>(Game::SkillData{"A", 2}),
                         std::make_shared<Game::SkillData>(Game::SkillData{"B", 1})});
    // Only the row for the exact level counts: level 2 of A adds 45, not 20 + 45. B has no row and
    // adds nothing.
    EXPECT_EQ(hero->FightValue(), attributes + 45);
}

// ---- wire form ----

TEST_F(CharacterDataTest, TheWireFormCarriesOnlyTheSentFieldsAndTheReceiverRebuildsTheAttributes) {
    // The role's own set differs from the HERO row in both values, so the receiver's results show
    // which of the two it built on.
    AttributeStaticData own;
    own.ATTACK = 33;
    own.MAX_HP = 700;
    auto sender = std::make_shared<CharacterData>();
    sender->StaticID = "HERO";
    sender->LV = 12;
    sender->RAttr = std::make_shared<Game::AttributeData>();
    sender->RAttr->CalculateAttr(&own, 1.0f);
    sender->BattleBuff = std::make_shared<Game::BattleBuff>();
    sender->BattleBuff->DEF = 0.07;
    sender->BattleBuff->UseSTAItem = true;
    sender->SetNormalSkillList({"N1", "N2"});
    sender->SkillPlusRate["N1"] = 0.25f;
    sender->HP = 650;
    auto team = std::make_shared<Game::TeamAttributeInfo>();
    team->AttributeID = "A_TEAM";
    team->Tags = "Fire";
    sender->TeamAttributeList = {team};
    sender->PetFateData = std::make_shared<Game::PetFateData>();
    sender->PetFateData->PetFateMap["P1"] = {"F1", "F2"};
    sender->ResetAttribute();
    // A held status makes the sender's map non-empty, so its absence from the JSON below shows
    // that the field is never sent, not that it was left out for being empty.
    auto status = Make("STACK3");
    sender->AddStatus(status, nullptr);

    const nlohmann::ordered_json json = Game::JsonSerializer::SerializeToJson(*sender);
    ASSERT_TRUE(json.is_object()) << json.dump();
    for (const char* unsent : {"Attr", "StatusMap", "ShellStatus", "ExBuff", "MODEL_NAME", "FirstNormalSkill"}) {
        EXPECT_FALSE(json.contains(unsent)) << unsent;
    }
    for (const char* empty : {"EquipItems", "EquipingPet", "UsedSkills", "_SkillHotKeyList", "_PowerSkillStatusID"}) {
        EXPECT_FALSE(json.contains(empty)) << "null and empty fields are left out: " << empty;
    }
    // -1 is the value without a fixed maximum. It is sent because it is neither null nor empty.
    EXPECT_EQ(json.at("DynamicMaxHP"), -1);
    EXPECT_EQ(json.at("TeamAttributeList").dump(), R"([{"AttributeID":"A_TEAM","Tags":"Fire"}])");
    EXPECT_EQ(json.at("PetFateData").dump(), R"({"PetFateMap":{"P1":["F1","F2"]}})");

    auto received = Game::JsonSerializer::Deserialize<CharacterData>(json);
    ASSERT_TRUE(received);
    // Attr does not travel, so the receiver has to rebuild it before asking for attack or maximum
    // hit points. The status map starts empty and its statuses would have to be added again.
    received->ResetAttribute();
    EXPECT_EQ(received->StaticID, "HERO");
    EXPECT_EQ(received->LV, 12);
    EXPECT_EQ(received->HP, 650);
    EXPECT_EQ(received->NormalSkillList(), sender->NormalSkillList());
    EXPECT_FLOAT_EQ(received->SkillPlusRate.at("N1"), 0.25f);
    ASSERT_TRUE(received->BattleBuff);
    EXPECT_DOUBLE_EQ(received->BattleBuff->DEF, 0.07);
    EXPECT_TRUE(received->BattleBuff->UseSTAItem);
    EXPECT_TRUE(received->StatusMap.empty());
    ASSERT_TRUE(received->PetFateData);
    EXPECT_EQ(received->PetFateData->PetFateMap.at("P1"), (std::vector<std::string>{"F1", "F2"}));
    // The team bonus applies only because the receiver finds the tag Fire in its own HERO row; the
    // tags of the fighter are not taken from the message.
    EXPECT_EQ(received->Attr->ATTACK(), 40) << "the role's own 33 and the team bonus's 7";
    EXPECT_EQ(received->MaxHP(), 770) << "700 and the stamina item's 10 %";
}

TEST_F(CharacterDataTest, StatusesAddTheirBonusSkillsInTheOrderTheirStackTypesArrived) {
    // Both tables are replaced so that the statuses differ in nothing but their bonus skill. ZED
    // arrives first though it sorts last, which keeps arrival order and alphabetical order apart.
    Game::AttributeStaticData::InitStaticData("ID,MAX_HP,ATTACK,BONUS_SKILL\n"
                                              "A_HERO,1000,50,\n"
                                              "A_ZED,0,0,BZ\n"
                                              "A_ALPHA,0,0,BA\n",
                                              true);
    Game::StatusStaticData::InitStaticData("ID,STACK_TYPE,STACK_LEVEL,STACK_COUNT,ATTRIBUTE_ID,AttributeRate\n"
                                           "ZED,ZED,1,1,A_ZED,1\n"
                                           "ALPHA,ALPHA,1,1,A_ALPHA,1\n"
                                           "ALPHA2,ALPHA,2,1,A_ALPHA,1\n",
                                           true);
    auto hero = FromId("HERO");
    // Reads the attributes anew on each call and skips empty ids, which can appear in the list
    // when a contributing row has no bonus skill.
    const auto bonusSkills = [&] {
        std::vector<std::string> ids;
        for (const auto& id : hero->Attr->AttributeStaticData()->BONUS_SKILLs())
            if (!id.empty()) ids.push_back(id);
        return ids;
    };
    auto zed = Make("ZED");
    hero->AddStatus(zed, nullptr);
    auto alpha = Make("ALPHA");
    hero->AddStatus(alpha, nullptr);
    EXPECT_EQ(bonusSkills(), (std::vector<std::string>{"BZ", "BA"})) << "arrival order, not the stack types' order";

    // A status that replaces one of its stack type keeps that place.
    auto alpha2 = Make("ALPHA2");
    hero->AddStatus(alpha2, nullptr);
    EXPECT_EQ(bonusSkills(), (std::vector<std::string>{"BZ", "BA"}));
    // A stack type that ended and came back arrives last.
    hero->RemoveStatus(zed, nullptr);
    auto zedAgain = Make("ZED");
    hero->AddStatus(zedAgain, nullptr);
    EXPECT_EQ(bonusSkills(), (std::vector<std::string>{"BA", "BZ"}));
}

} // namespace
