/*
 * Checks how status rows are read from a CSV table, how lookups by id follow changes of that
 * table, and how the live records built from those rows behave. The fixture fills the shared
 * static tables in its constructor, and GoogleTest builds a new fixture for every test, so a test
 * may refill or clear them without spoiling the next one. Row tests compare derived lists, limits
 * and attributes with the raw cells. Record tests then cover shells, reuse of freed blocks, and
 * the trip through room JSON with its change of clock.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "character/data/AttributeData.h"
#include "character/data/AttributeStaticData.h"
#include "combat/data/StatusData.h"
#include "combat/data/StatusStaticData.h"
#include "core/RunState.h"
#include "net/json/JsonSerializer.h"
#include "support/client/ClientTest.h"

namespace {

using Game::StatusData;
using Game::StatusStaticData;

class StatusTableTest : public gc_test::ClientTest {
protected:
    StatusTableTest() {
        // Records travel under their field names: no short-key table an earlier test in this process read.
        Game::AttributeStaticData::InitStaticData("ID,MAX_HP\nST_HP,100\n", true);
        // Four rows carry the cases. PLAIN has zero or empty cells, MIXED has a value in each
        // column and lists with gaps and repeats, NEG has a negative TYPE and a shell counted in
        // hits, TEXT has a TYPE that is no number. Tests spell out results worked from these
        // cells, so a changed cell needs its expectations changed too.
        StatusStaticData::InitStaticData(
            "ID,STACK_TYPE,STACK_COUNT,TYPE,OnEndStatus,FX_STATUS,ATTRIBUTE_ID,AttributeRate,HPShell,HitCountShell,"
            "ShellElements,LIMIT_TYPE,AnimationLimitType,AuraWorkStatus,Tags,DelayTrigger\n"
            "PLAIN,P,0,0,,,,0,0,0,,0,0,,,0\n"
            "MIXED,M,3,11-12,A--B-,FX1-FX2,ST_HP,0.5,100,0,11-x-13,3,2,S1-S2,Fire-Ice-Fire,0.5\n"
            "NEG,N,1,-4,,,ST_HP,2,0,2,,1,3,,,\n"
            "TEXT,T,1,abc,,,,,,,,2,5,,,\n",
            true);
    }
};

TEST_F(StatusTableTest, EmptyAndZeroCellsKeepTheDefaults) {
    const auto row = StatusStaticData::GetStaticData("PLAIN");
    ASSERT_TRUE(row);
    // The cell holds 0, yet the row answers 1, and AttributeRate does the same: a zero here means
    // the default, not a count or a factor of zero.
    EXPECT_EQ(row->STACK_COUNT, 1);
    EXPECT_FLOAT_EQ(row->AttributeRate, 1.0f);
    EXPECT_EQ(row->TYPE, "0");
    EXPECT_EQ(row->Element(), 0);
    EXPECT_TRUE(row->TagSet().empty());
    EXPECT_TRUE(row->OnEndStatusList().empty());
    EXPECT_TRUE(row->CanMove());
    EXPECT_TRUE(row->CanUseSkill());
    // ATTRIBUTE_ID is empty, but the result is dereferenced at once: a status without attributes
    // must still hand out an attribute row, one that adds no HP.
    EXPECT_EQ(row->AttributeStaticData()->MAX_HP, 0);
}

TEST_F(StatusTableTest, DerivesItsListsFromTheColumns) {
    const auto row = StatusStaticData::GetStaticData("MIXED");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->TYPEs(), (std::vector<std::string>{"11", "12"}));
    EXPECT_EQ(row->Element(), 0) << "two codes are no plain integer";
    // The cell is "A--B-": the gap between the two hyphens and the one after the last give no
    // entries.
    EXPECT_EQ(row->OnEndStatusList(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(row->FX_STATUS_List(), (std::vector<std::string>{"FX1", "FX2"}));
    EXPECT_EQ(row->GetAuraWorkStatus(), (std::vector<std::string>{"S1", "S2"}));
    // The cell names Fire twice, and the repeat is dropped.
    EXPECT_EQ(row->TagSet(), (std::vector<std::string>{"Fire", "Ice"}));
    EXPECT_EQ(StatusStaticData::GetTagSet("b-a-b"), (std::set<std::string>{"a", "b"}));
    // ST_HP has MAX_HP 100 and the rate is 0.5, so the status gives 100 * 0.5 = 50.
    EXPECT_EQ(row->AttributeStaticData()->MAX_HP, 50) << "the attribute row at AttributeRate";
    EXPECT_FALSE(row->CanMove());
    EXPECT_FALSE(row->CanUseSkill());
    EXPECT_TRUE(row->IsPauseAnimation());
}

// One row and the answers expected of it. The id doubles as the name of the test instance, so it
// must be unique in the list and hold only characters GoogleTest accepts in a name.
struct ElementCase {
    const char* id;
    int element;
    bool pause;
    bool canMove;
    bool canUseSkill;
};

// Inheriting from the table fixture fills the tables before each parameter's run too.
class StatusElementTest : public StatusTableTest, public ::testing::WithParamInterface<ElementCase> {};

TEST_P(StatusElementTest, ReadsTheElementAndTheLimits) {
    const auto row = StatusStaticData::GetStaticData(GetParam().id);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->Element(), GetParam().element);
    EXPECT_EQ(row->IsPauseAnimation(), GetParam().pause);
    EXPECT_EQ(row->CanMove(), GetParam().canMove);
    EXPECT_EQ(row->CanUseSkill(), GetParam().canUseSkill);
}

// "-4" and "abc" both give element 0, as does a plain 0. LIMIT_TYPE is 1 for NEG, which stops only
// movement, and 2 for TEXT, which stops only skills; MIXED with 3 stops both. AnimationLimitType 3
// pauses the animation, while 5 and 0 do not.
INSTANTIATE_TEST_SUITE_P(Rows, StatusElementTest,
                         ::testing::Values(ElementCase{"NEG", 0, true, false, true},
                                           ElementCase{"TEXT", 0, false, true, false},
                                           ElementCase{"PLAIN", 0, false, true, true}),
                         [](const auto& p) { return std::string(p.param.id); });

// MIXED lists "11-x-13": the part that is no integer is skipped without spoiling its neighbours,
// so 11 and 13 match and 12 does not.
TEST_F(StatusTableTest, ShellElementsReadOnlyTheIntegerParts) {
    const auto row = StatusStaticData::GetStaticData("MIXED");
    EXPECT_TRUE(row->CheckCanHitShellElement(11));
    EXPECT_TRUE(row->CheckCanHitShellElement(13));
    EXPECT_FALSE(row->CheckCanHitShellElement(12));
    EXPECT_TRUE(StatusStaticData::GetStaticData("PLAIN")->CheckCanHitShellElement(12)) << "empty: every element";
}

// An empty id and an unknown id both answer null, so a caller has to check the row before using
// it.
TEST_F(StatusTableTest, AnEmptyIdIsNullWithoutALookUp) {
    EXPECT_EQ(StatusStaticData::GetStaticData(""), nullptr);
    EXPECT_EQ(StatusStaticData::GetStaticData("NONE"), nullptr);
}

// A row asked for by id is the table's row of now: after a fill again (also of the same rows), a clear or a new run,
// asking for the same id again (as a hit's statuses do, fighter after fighter) never answers the row before.
TEST_F(StatusTableTest, TheRowOfAnIdAskedAgainFollowsEveryChangeOfTheTable) {
    struct Change {
        const char* name;
        // A plain function pointer, so the lambdas below can't capture anything; they work on the
        // static tables alone.
        void (*apply)();
        int stackCount; // of PLAIN's row after the change; 0: none
    };
    // The order matters, since each change starts from the table the one before left. The clear
    // needs a row to remove, and the new run comes after a fill so that there is again a row to
    // lose.
    const Change changes[] = {
        {"filled again", [] { StatusStaticData::InitStaticData("ID,STACK_TYPE,STACK_COUNT\nPLAIN,P,4\n", true); }, 4},
        // New rows of the same values: only the row's own address tells them from the rows before.
        {"filled again alike", [] { StatusStaticData::InitStaticData("ID,STACK_TYPE,STACK_COUNT\nPLAIN,P,4\n", true); },
         4},
        {"cleared", [] { StatusStaticData::InitStaticData("ID,STACK_TYPE\n", true); }, 0},
        {"filled after the clear",
         [] { StatusStaticData::InitStaticData("ID,STACK_TYPE,STACK_COUNT\nPLAIN,P,2\n", true); }, 2},
        {"a new run", [] { Game::RunState::NewRun(); }, 0},
    };
    // Asks once before the first change, so that an answer remembered from the old table would
    // already exist and could show up as stale.
    ASSERT_EQ(StatusStaticData::GetStaticData("PLAIN")->STACK_COUNT, 1);
    for (const auto& change : changes) {
        SCOPED_TRACE(change.name);
        change.apply();
        // The second pass repeats the id with no change in between, so the first answer after a
        // change and a repeated answer must agree, also when both are null.
        for (int asked = 0; asked < 2; ++asked) {
            const auto row = StatusStaticData::GetStaticData("PLAIN");
            if (change.stackCount == 0) {
                EXPECT_EQ(row, nullptr);
                continue;
            }
            ASSERT_TRUE(row);
            EXPECT_EQ(row->STACK_COUNT, change.stackCount);
            // Each fill here has a single row, so the last one in the list is PLAIN. The
            // comparison is by address, which catches an old row with equal values.
            EXPECT_EQ(row, StatusStaticData::StaticDataList().back()) << "the table's own row";
        }
    }
}

TEST_F(StatusTableTest, IdsAskedInTurnEachGiveTheirOwnRow) {
    for (int round = 0; round < 3; ++round) {
        // The order mixes a change of id, the same id twice running, and an unknown id between
        // known ones. PLAIN ends one round and opens the next, so it is also repeated across
        // rounds.
        for (const char* id : {"PLAIN", "MIXED", "MIXED", "NONE", "NEG", "PLAIN"}) {
            SCOPED_TRACE(id);
            const auto row = StatusStaticData::GetStaticData(id);
            if (std::string_view(id) == "NONE") {
                EXPECT_EQ(row, nullptr);
                continue;
            }
            ASSERT_TRUE(row);
            EXPECT_EQ(row->ID, id);
        }
    }
}

// ---- the record ----

TEST_F(StatusTableTest, ARecordCopiesTheShellAndTheFirstTickDelay) {
    // The record takes its own copy of the row's HPShell, and its first tick time from
    // DelayTrigger.
    StatusData mixed(nullptr, "MIXED", "SK1");
    EXPECT_EQ(mixed.HPShell, 100);
    EXPECT_FLOAT_EQ(mixed.NowTriggerTime, 0.5f);
    EXPECT_FLOAT_EQ(mixed.DamageRate, 1.0f);
    EXPECT_EQ(mixed.SkillStaticID, "SK1");
    EXPECT_TRUE(mixed.IsMaxHPChange());
    StatusData plain(nullptr, "PLAIN", "");
    EXPECT_FLOAT_EQ(plain.NowTriggerTime, -9999.0f) << "no delay: tick on the first frame";
    // With no shell at all the rate must come out as 0, not as a division by zero.
    EXPECT_FLOAT_EQ(plain.ShellValueRate(), 0.0f) << "no shell";
    EXPECT_FALSE(plain.IsShell());
    // A string as first argument, in place of the null pointer, is kept as the source's object id.
    StatusData net("OBJ7", "PLAIN", "");
    EXPECT_EQ(net.NetSourceObjID, "OBJ7");
}

// Records made by Make come in blocks earlier records freed: each is as fresh as one made new, also when made on
// one thread and freed on another.
TEST_F(StatusTableTest, ARecordInAReusedBlockIsAsFreshAsANewOne) {
    const auto mixed = StatusStaticData::GetStaticData("MIXED");
    const auto plain = StatusStaticData::GetStaticData("PLAIN");
    for (int round = 0; round < 3; ++round) {
        auto used = StatusData::Make({}, mixed, "SK1");
        EXPECT_EQ(used->StatusStaticID, "MIXED");
        EXPECT_EQ(used->SkillStaticID, "SK1");
        EXPECT_EQ(used->HPShell, 100);
        EXPECT_FLOAT_EQ(used->NowTriggerTime, 0.5f);
        EXPECT_EQ(used->StatusRow(), mixed.get());
        // Overwrites fields with values no new PLAIN record has, so anything left behind in a
        // reused block shows in the checks on the next record.
        used->StackCount = 3;
        used->EndTime = 42;
        used->DamageRate = 7;
        used->HitCountShell = 5;
        used->NetSourceObjID = "OBJ9";
        // The record must be freed before the next Make, or its block could not be handed out
        // again.
        used.reset();
        const auto fresh = StatusData::Make({}, plain, "");
        EXPECT_EQ(fresh->StatusStaticID, "PLAIN");
        EXPECT_EQ(fresh->SkillStaticID, "");
        EXPECT_EQ(fresh->StackCount, 1);
        EXPECT_FLOAT_EQ(fresh->EndTime, 0.0f);
        EXPECT_FLOAT_EQ(fresh->DamageRate, 1.0f);
        EXPECT_FLOAT_EQ(fresh->NowTriggerTime, -9999.0f);
        EXPECT_EQ(fresh->HPShell, 0);
        EXPECT_EQ(fresh->HitCountShell, 0);
        EXPECT_EQ(fresh->NetSourceObjID, "");
    }
    // Blocks cross threads both ways: 100 records made here are freed on the other thread, which
    // then makes 100 that are freed here.
    std::vector<std::shared_ptr<StatusData>> madeHere;
    for (int i = 0; i < 100; ++i)
        madeHere.push_back(StatusData::Make({}, plain, ""));
    std::vector<std::shared_ptr<StatusData>> madeThere;
    std::thread other([&] {
        madeHere.clear();
        for (int i = 0; i < 100; ++i)
            madeThere.push_back(StatusData::Make({}, mixed, "SK2"));
    });
    // The join has to come before madeThere is read, since no lock guards either vector.
    other.join();
    for (const auto& status : madeThere)
        EXPECT_EQ(status->HPShell, 100);
    madeThere.clear();
    EXPECT_EQ(StatusData::Make({}, plain, "")->HPShell, 0);
}

// One shell and the hits it takes. Entry i of passed is the damage left over from entry i of hits,
// so both lists have the same length; valueLeft is in HP or in hits, depending on the row's shell.
struct ShellCase {
    const char* name;
    const char* id;
    std::vector<std::int64_t> hits;
    std::vector<std::int64_t> passed;
    std::int64_t valueLeft;
    float rateLeft;
    bool canShell;
};

class ShellDamageTest : public StatusTableTest, public ::testing::WithParamInterface<ShellCase> {};

TEST_P(ShellDamageTest, AbsorbsWhatTheShellHoldsAndLetsTheRestThrough) {
    const ShellCase& c = GetParam();
    // One record takes all the hits in order, so what each hit uses up is missing for the next.
    StatusData shell(nullptr, c.id, "");
    std::vector<std::int64_t> passed;
    for (const auto hit : c.hits)
        passed.push_back(shell.ShellDamage(hit));
    EXPECT_EQ(passed, c.passed);
    EXPECT_EQ(shell.ShellValue(), c.valueLeft);
    EXPECT_FLOAT_EQ(shell.ShellValueRate(), c.rateLeft);
    EXPECT_EQ(shell.CanShell(), c.canShell);
}

// MIXED holds 100 HP: a hit of 150 passes 50, while two hits of 30 leave 40, a rate of 40 / 100 =
// 0.4. NEG holds 2 hits: damage of 1000 and of 5 each cost one, and after a single hit the rate is
// 1 / 2 = 0.5.
INSTANTIATE_TEST_SUITE_P(
    Shells, ShellDamageTest,
    ::testing::Values(ShellCase{"HpShellOf100HitFor150PassesFifty", "MIXED", {150}, {50}, 0, 0.0f, false},
                      ShellCase{"HpShellTakesSmallHitsWhole", "MIXED", {30, 30}, {0, 0}, 40, 0.4f, true},
                      ShellCase{"HitShellOfTwoAbsorbsTwoHitsOfAnySize", "NEG", {1000, 5}, {0, 0}, 0, 0.0f, false},
                      ShellCase{"HitShellHalfUsed", "NEG", {1000}, {0}, 1, 0.5f, true}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(StatusTableTest, TravelsToARoomWithTheSecondsLeft) {
    StatusData status(nullptr, "MIXED", "SK1");
    status.EndTime = 12.5f;
    status.StackCount = 2;
    // Sender and receiver have different game clocks, so the end time travels as a remainder: 12.5
    // - 10.0 = 2.5 seconds.
    const auto message = status.ToRoomJson(10.0);
    EXPECT_FLOAT_EQ(message.at(StatusData::EndTime_Key).get<float>(), 2.5f);
    EXPECT_EQ(message.at("StatusStaticID"), "MIXED");
    const auto back = StatusData::FromRoomJson(message, 100.0);
    ASSERT_TRUE(back);
    EXPECT_FLOAT_EQ(back->EndTime, 102.5f) << "the receiver's own game time plus the seconds left";
    EXPECT_EQ(back->StackCount, 2);
    EXPECT_EQ(back->SkillStaticID, "SK1");
    EXPECT_EQ(back->HPShell, 100);
    // A message that is an array and not an object gives null instead of a record.
    EXPECT_EQ(StatusData::FromRoomJson(nlohmann::ordered_json::array(), 0.0), nullptr);
}

// Whether a status's attribute row adds nothing to a set is kept with the row: it answers what the row itself
// answers, also for the rows of a table filled again with the same ids on other attributes.
TEST_F(StatusTableTest, WhetherItsAttributesAddNothingIsTheAnswerOfItsRowAcrossAFillAgain) {
    // One attribute row for each way to add something (HP, a bonus skill, an animation limit) and
    // one that adds nothing. A_MISSING, used below, is deliberately absent and counts as adding
    // nothing.
    Game::AttributeStaticData::InitStaticData("ID,MAX_HP,BONUS_SKILL,ImmunityStatusAnimationLimitType\n"
                                              "A_HP,100,,\nA_BONUS,0,BS_X,\nA_LIMIT,0,,2\nA_ZERO,0,,\n",
                                              true);
    struct Fill {
        const char* name;
        const char* rows;
        std::vector<std::pair<const char*, bool>> addsNothing;
    };
    // The second fill keeps the ids but moves the attributes, so the answer flips for NONE, HP,
    // BONUS and ZERO. An answer kept by id and not with the row would fail there.
    const Fill fills[] = {
        {"first",
         "ID,STACK_TYPE,ATTRIBUTE_ID\nNONE,S1,\nHP,S2,A_HP\nBONUS,S3,A_BONUS\nLIMIT,S4,A_LIMIT\nZERO,S5,A_ZERO\n"
         "MISSING,S6,A_MISSING\n",
         {{"NONE", true}, {"HP", false}, {"BONUS", false}, {"LIMIT", false}, {"ZERO", true}, {"MISSING", true}}},
        {"again, the ids on other attributes",
         "ID,STACK_TYPE,ATTRIBUTE_ID\nNONE,S1,A_HP\nHP,S2,\nBONUS,S3,A_ZERO\nLIMIT,S4,A_BONUS\nZERO,S5,A_LIMIT\n"
         "MISSING,S6,A_MISSING\n",
         {{"NONE", false}, {"HP", true}, {"BONUS", true}, {"LIMIT", false}, {"ZERO", false}, {"MISSING", true}}},
    };
    for (const auto& fill : fills) {
        SCOPED_TRACE(fill.name);
        StatusStaticData::InitStaticData(fill.rows, true);
        for (const auto& [id, expected] : fill.addsNothing) {
            SCOPED_TRACE(id);
            const auto row = StatusStaticData::GetStaticData(id);
            ASSERT_TRUE(row);
            EXPECT_EQ(row->AddsNoAttributes(), expected);
            // Compares the kept answer with one worked out afresh from the attribute row, so the
            // two ways can't drift apart.
            EXPECT_EQ(row->AddsNoAttributes(), Game::AttributeData::AddsNothing(row->AttributeStaticData().get()));
        }
    }
}

} // namespace
