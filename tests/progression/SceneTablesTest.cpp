/*
 * Fills the static tables of stages, activities, energy costs, chapters, areas and star rewards
 * from small CSV texts and checks what the lookups and derived values give back. The tables are
 * static and outlive a test, so a test that reads one first forces a fill, with true as the last
 * argument, to replace whatever was there. Lookups by type, chapter or activity return rows, which
 * IdsOf reduces to their ids for comparison. The last fixture reads the shipped tables instead of
 * texts written here.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "activities/data/ActivityStaticData.h"
#include "content/StaticTable.h"
#include "core/VersionControlManager.h"
#include "engine/assets/Resources.h"
#include "progression/data/EnergyCostStaticData.h"
#include "progression/data/SceneClassStaticData.h"
#include "progression/data/SceneData.h"
#include "progression/data/SceneStaticData.h"
#include "support/EngineTest.h"
#include "support/client/ClientTest.h"

namespace {

using Game::SceneStaticData;
using Type = Game::SceneStaticData::eType;
using Element = Game::AttributeStaticData::Element;

// Keeps the order of the rows, so one comparison covers both which rows were chosen and how they
// are sorted.
std::vector<std::string> IdsOf(const std::vector<std::shared_ptr<SceneStaticData>>& rows) {
    std::vector<std::string> ids;
    for (const auto& row : rows)
        ids.push_back(row->ID);
    return ids;
}

class SceneTableTest : public ::testing::Test, public gc_test::FreshClientServices {
protected:
    // The one row of a table of one column.
    static std::shared_ptr<SceneStaticData> RowWith(const std::string& column, const std::string& cell) {
        // Builds a two-line table, for example "ID,MinLevel" over "7,ten". The fill is forced
        // because the table of the previous case would otherwise stay in place and row 7 would
        // show that case's cell.
        SceneStaticData::InitStaticData("ID," + column + "\n7," + cell + "\n", true);
        return SceneStaticData::GetStaticData("7");
    }
};

// One cell and the condition its row must meet. The condition is a std::function, so cases with
// different lambdas fit in one parameter type.
struct ReaderCase {
    const char* name;
    const char* column;
    const char* cell;
    std::function<bool(SceneStaticData&)> holds;
};

class SceneReaderTest : public SceneTableTest, public ::testing::WithParamInterface<ReaderCase> {};

TEST_P(SceneReaderTest, ACellIsReadByTheTableRules) {
    const auto row = RowWith(GetParam().column, GetParam().cell);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(GetParam().holds(*row));
}

// A cell that cannot be used leaves the field at its default: "ten" keeps MinLevel at 1, a zero
// LimitTime keeps 180, and "boss" keeps SceneType at "1". Flags follow the words rather than
// numbers: CanContinue stays on for "0" and goes off for "false", and "TRUE" counts in capitals.
// 5000000000 is above 2147483647, the largest signed 32-bit value, so a narrower BossHP would lose
// it.
INSTANTIATE_TEST_SUITE_P(
    Cells, SceneReaderTest,
    ::testing::Values(
        ReaderCase{"SceneTypeZeroIsNormal", "SceneType", "0", [](auto& r) { return r.Type() == Type::Normal; }},
        ReaderCase{"SceneTypeEmptyIsNormal", "SceneType", "", [](auto& r) { return r.Type() == Type::Normal; }},
        ReaderCase{"SceneTypeNotANumberIsNormal", "SceneType", "boss",
                   [](auto& r) { return r.Type() == Type::Normal && r.SceneType == "1"; }},
        ReaderCase{"SceneTypeStory", "SceneType", "4", [](auto& r) { return r.Type() == Type::Story && r.IsStory(); }},
        ReaderCase{"CanContinueZeroStaysOn", "CanContinue", "0", [](auto& r) { return r.CanContinue; }},
        ReaderCase{"CanContinueFalseTurnsOff", "CanContinue", "false", [](auto& r) { return !r.CanContinue; }},
        ReaderCase{"CanPassCardTrueInCapitals", "CanPassCard", "TRUE", [](auto& r) { return r.CanPassCard; }},
        ReaderCase{"LimitTimeZeroStays180", "LimitTime", "0", [](auto& r) { return r.LimitTime == 180.0f; }},
        ReaderCase{"BadIntegerIsSkipped", "MinLevel", "ten", [](auto& r) { return r.MinLevel == 1; }},
        ReaderCase{"BossHpTakes64Bits", "BossHP", "5000000000", [](auto& r) { return r.BossHP == 5000000000LL; }}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(SceneTableTest, ARepeatedIdReplacesTheRowInItsPlaceAndTheLastFixedSceneWins) {
    // Id 1 occurs twice, first as a normal stage and then as an elite one named "again". Ids 60
    // and 61 share type 6 and compete for the one fixed PVP row, while type 14 supplies the AIPVP
    // row.
    SceneStaticData::InitStaticData("ID,SceneType,Name\n1,1,first\n60,6,king-a\n2,1,second\n1,2,again\n61,6,king-b\n"
                                    "14,14,stored\n",
                                    true);
    // Had the repeated row been appended, the order would be 2, 1. Both types are asked for
    // because row 1 is elite by now.
    EXPECT_EQ(IdsOf(SceneStaticData::GetStaticDataByType(std::vector<Type>{Type::Normal, Type::Elite}, "")),
              (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(SceneStaticData::GetStaticData("1")->Name, "again");
    ASSERT_NE(SceneStaticData::PVPSceneStaticData, nullptr);
    EXPECT_EQ(SceneStaticData::PVPSceneStaticData->ID, "61");
    ASSERT_NE(SceneStaticData::AIPVPSceneStaticData, nullptr);
    // No row has the type of this fixed scene, so its pointer stays null; code that uses a fixed
    // row has to expect that.
    EXPECT_EQ(SceneStaticData::PVP1V1SceneStaticData, nullptr);
}

TEST_F(SceneTableTest, AFillThatIsNotForcedKeepsTheTableButAForcedOneResetsTheFixedAndCachedRows) {
    SceneStaticData::InitStaticData("ID,SceneType\n1,8\n9,9\n60,6\n", true);
    // Both accessors are asked before the refill on purpose. They keep the row they found, so a
    // forced fill that forgot to reset them would still hand out rows 1 and 9 further down.
    ASSERT_EQ(SceneStaticData::S1_0_StaticData()->ID, "1");
    ASSERT_EQ(SceneStaticData::TestSkillStaticData()->ID, "9");
    // Without force the whole text is ignored while a table is present: row 60 is still found,
    // although the new text does not hold it.
    SceneStaticData::InitStaticData("ID,SceneType\n2,8\n", false);
    EXPECT_NE(SceneStaticData::GetStaticData("60"), nullptr);

    SceneStaticData::InitStaticData("ID,SceneType\n2,8\n", true);
    EXPECT_EQ(SceneStaticData::GetStaticData("60"), nullptr);
    EXPECT_EQ(SceneStaticData::PVPSceneStaticData, nullptr);
    ASSERT_NE(SceneStaticData::S1_0_StaticData(), nullptr);
    EXPECT_EQ(SceneStaticData::S1_0_StaticData()->ID, "2");
    // The new table has no row of type 9, so the answer must turn to null and not stay at the
    // cached row.
    EXPECT_EQ(SceneStaticData::TestSkillStaticData(), nullptr);
}

// Chapter 1: five normal stages, a story, two elite stages and an event stage of the same chapter; chapter 2 one
// normal stage behind switch 3.
constexpr const char* kChapters = "ID,ClassID,SceneType,Activity,VERSION_SWITCH\n"
                                  "11,1,1,,\n12,1,1,,\n13,1,1,,\n14,1,4,,\n15,1,1,,\n16,1,1,,\n"
                                  "17,1,2,,\n18,1,2,,\n19,1,1,ACT,\n21,2,1,,3\n22,0,1,,\n";

TEST_F(SceneTableTest, AChapterListsItsNormalStagesWithItsStoriesButNeverEventStages) {
    SceneStaticData::InitStaticData(kChapters, true);
    // Story 14 is listed among the normal stages in table order. Stage 19 has the same chapter and
    // type but names an activity, which keeps it out.
    EXPECT_EQ(IdsOf(SceneStaticData::GetStaticDataByClassID("1", Type::Normal, "")),
              (std::vector<std::string>{"11", "12", "13", "14", "15", "16"}));
    EXPECT_EQ(IdsOf(SceneStaticData::GetStaticDataByClassID("1", Type::Elite, "")),
              (std::vector<std::string>{"17", "18"}));
    // Five normal stages of three stars give 15. Story 14 is in the list above but adds nothing to
    // the sum, so the list's length times three would be wrong.
    EXPECT_EQ(SceneStaticData::GetClassTotalStar("1", Type::Normal, ""), 15);
    EXPECT_EQ(IdsOf(SceneStaticData::GetStaticDataByActivity("ACT", "")), std::vector<std::string>{"19"});
    // Chapter "0" is never listed; chapter 2 only where its switch is on.
    EXPECT_EQ(SceneStaticData::GetClassIDList(Type::Normal, ""), std::vector<std::string>{"1"});
}

TEST_F(SceneTableTest, VersionListsDecideWhichRowsAreActive) {
    // Switch 3 is the fourth bit of the first byte ("CA==" is 0x08).
    SceneStaticData::InitStaticData("ID,SceneType,VERSION_SWITCH\n1,1,\n2,1,-3\n3,1,3\n4,1,3-5\n", true);
    EXPECT_TRUE(SceneStaticData::GetStaticData("1")->VersionList().empty());
    // "-3" reads as an empty list, not as switch 3, so row 2 is active under any switches.
    EXPECT_TRUE(SceneStaticData::GetStaticData("2")->VersionList().empty());
    EXPECT_EQ(SceneStaticData::GetStaticData("4")->VersionList(), (std::vector<std::string>{"3", "5"}));
    EXPECT_EQ(IdsOf(SceneStaticData::GetStaticDataByType(Type::Normal, "")), (std::vector<std::string>{"1", "2"}));
    // Only switch 3 is on here. Row 4 asks for 3 and 5 and stays out, so one matching switch of a
    // list is not enough.
    EXPECT_EQ(IdsOf(SceneStaticData::GetStaticDataByType(Type::Normal, "CA==")),
              (std::vector<std::string>{"1", "2", "3"}));
    // A manager without an account finds no row with switches active; none given, every row is found.
    Game::VersionControlManager noAccount([] { return std::nullopt; });
    // Row 3 is in the table but asks for a switch, so a lookup with this manager gives null. The
    // same lookup without a manager skips the switches altogether.
    EXPECT_EQ(SceneStaticData::GetStaticData("3", &noAccount), nullptr);
    EXPECT_NE(SceneStaticData::GetStaticData("3"), nullptr);
}

TEST_F(SceneTableTest, BossElementsDefaultToPhysicalOutsideStories) {
    // The boss column is left empty for a normal stage and for a story, and holds two elements for
    // the third row.
    SceneStaticData::InitStaticData("ID,SceneType,BossType\n1,1,\n2,4,\n3,1,11-12\n", true);
    auto normal = SceneStaticData::GetStaticData("1");
    EXPECT_EQ(normal->BossTypeList(), std::vector<Element>{Element::Physical});
    // The default also shows in the raw column value, which reads "8" although the cell was empty.
    EXPECT_EQ(normal->BossType, "8");
    EXPECT_EQ(SceneStaticData::GetStaticData("2")->BossTypeList(), std::vector<Element>{Element::All});
    auto mixed = SceneStaticData::GetStaticData("3");
    EXPECT_EQ(mixed->BossTypeList(), (std::vector<Element>{Element::Fire, Element::Water}));
    // Fire is one of the two elements, yet a mixed boss does not count as a fire boss.
    EXPECT_FALSE(mixed->IsBossFire());
}

TEST_F(SceneTableTest, DerivedValuesOfARow) {
    // Row 1 has a level range, two tag columns, two designs and no next stage; row 2 has equal
    // levels, two next stages and empty tags.
    SceneStaticData::InitStaticData("ID,MinLevel,MaxLevel,NextID,ActivityATK1Tag,ActivityATK2Tag,RandomLevelDesigns\n"
                                    "1,10,15,,Sword-Fire,Ice,LD_A-LD_B\n2,12,12,5-6,,,\n",
                                    true);
    auto first = SceneStaticData::GetStaticData("1");
    EXPECT_EQ(first->RecommendLevel(), "10 - 15");
    // An empty cell splits into one empty string, not into an empty list. Taking front() therefore
    // works for a stage without a next one, and the lookup of that empty id finds no row.
    EXPECT_EQ(first->NextIDs(), std::vector<std::string>{""});
    EXPECT_EQ(SceneStaticData::GetStaticData(first->NextIDs().front()), nullptr);
    // The bonus grows with the tag columns that are met: Fire is in the first column and Ice is
    // the second, so "Fire-Ice" gives two hundred, "Ice" alone one hundred and no tag zero.
    EXPECT_EQ(first->CheckTags("Fire-Ice"), SceneStaticData::TwoHundredBonusIconPath);
    EXPECT_EQ(first->CheckTags("Ice"), SceneStaticData::HundredBonusIconPath);
    EXPECT_EQ(first->CheckTags(""), SceneStaticData::ZeroBonusIconPath);
    // The design is picked at random. It is fetched once and kept, because a second call could
    // give the other name in the middle of the comparison.
    const std::string design = first->RandomLevelDesign();
    EXPECT_TRUE(design == "LD_A" || design == "LD_B") << design;
    auto second = SceneStaticData::GetStaticData("2");
    EXPECT_EQ(second->RecommendLevel(), "12");
    EXPECT_EQ(second->NextIDs(), (std::vector<std::string>{"5", "6"}));
    // An empty tag cell gives no list at all, unlike NextIDs, which gives a list of one empty
    // string.
    EXPECT_EQ(second->ActivityATK1TagList(), std::nullopt);
    // When no stage belongs to the activities the answer is a list holding "0", so callers cannot
    // test for emptiness.
    EXPECT_EQ(SceneStaticData::GetStageListByActivity(std::vector<std::string>{"NONE"}, "1"),
              std::vector<std::string>{"0"});
}

// The limit 0 means no limit. Otherwise a sweep needs a limit at least as large as its runs: 3 and
// 9 allow the sweep of three, 10 allows both, and 1 allows neither. With canPassCard off both are
// refused, even without a limit.
struct SweepCase {
    bool canPassCard;
    int passLimit;
    bool three;
    bool ten;
};
class SceneSweepTest : public SceneTableTest, public ::testing::WithParamInterface<SweepCase> {};

TEST_P(SceneSweepTest, SweepsOfThreeAndTenFollowTheDailyLimit) {
    // The rules depend on these two fields of the row alone, so no table is filled.
    SceneStaticData row;
    row.CanPassCard = GetParam().canPassCard;
    row.PassLimit = GetParam().passLimit;
    EXPECT_EQ(row.CanPass3Time(), GetParam().three);
    EXPECT_EQ(row.CanPass10Time(), GetParam().ten);
}

INSTANTIATE_TEST_SUITE_P(Limits, SceneSweepTest,
                         ::testing::Values(SweepCase{true, 0, true, true}, SweepCase{true, 1, false, false},
                                           SweepCase{true, 3, true, false}, SweepCase{true, 9, true, false},
                                           SweepCase{true, 10, true, true}, SweepCase{false, 0, false, false}));

TEST_F(SceneTableTest, TheStageActivityDecidesPlayersRoomsAndTheNextStage) {
    // Five of the stages below take their rules from these activities; stages 1, 6 and 7 name none
    // and follow their scene type.
    Game::ActivityStaticData::InitStaticData("ID,Type,CanPVE\nAB,Abyss,1\nCO,NetPVE,1\nGB,Gboss,0\nEL,Element,1\n",
                                             true);
    SceneStaticData::InitStaticData("ID,SceneType,Activity,GroupID\n1,1,,\n2,5,AB,\n3,5,CO,7\n4,11,GB,\n5,10,EL,7\n"
                                    "6,6,,\n7,15,,\n",
                                    true);
    struct Expect {
        const char* id;
        int players;
        bool pve;
        bool next;
    };
    // Stages 2 and 3 share scene type 5 and differ in the type of their activity: Abyss gives one
    // player and a next stage, NetPVE gives four players and none. Without an activity, type 6
    // counts four players, type 15 two and type 1 one.
    for (const auto& e : {Expect{"1", 1, false, true}, Expect{"2", 1, true, true}, Expect{"3", 4, true, false},
                          Expect{"4", 1, false, false}, Expect{"5", 4, true, false}, Expect{"6", 4, false, true},
                          Expect{"7", 2, false, true}}) {
        const auto row = SceneStaticData::GetStaticData(e.id);
        EXPECT_EQ(row->PlayerCount(), e.players) << e.id;
        EXPECT_EQ(row->IsPVE(), e.pve) << e.id;
        EXPECT_EQ(row->CanNextStage(), e.next) << e.id;
    }
    EXPECT_TRUE(SceneStaticData::GetStaticData("2")->IsAbyss());
    EXPECT_TRUE(SceneStaticData::GetStaticData("4")->IsGuildBoss());
    EXPECT_EQ(SceneStaticData::GetStaticData("6")->LogTypeName(), "PVP");
    // The group narrows the list to stages 3 and 5, and an empty group returns the co-operative
    // stages of any group. Stage 4 is missing from both, as its activity has CanPVE 0.
    EXPECT_EQ(SceneStaticData::GetPVESceneIDs("7"), (std::vector<std::string>{"3", "5"}));
    EXPECT_EQ(SceneStaticData::GetPVESceneIDs(""), (std::vector<std::string>{"2", "3", "5"}));
}

// ---- energy, chapters, areas and rewards ----

TEST_F(SceneTableTest, EntriesBeyondTheLastTierPayTheLargestTierAndRoomsPayByPlayerCount) {
    // Group 2 has tiers for the first, second and fifth entry. Group 3 has one tier whose room
    // costs start with an item that is not a number.
    Game::EnergyCostStaticData::InitStaticData("ID,CostTimes,Cost,NetCosts\n2,1,10,\n2,2,12,\n2,5,20,10-15\n"
                                               "3,1,8,x-9\n",
                                               true);
    using Game::EnergyCostStaticData;
    EXPECT_EQ(EnergyCostStaticData::GetStaticData(2, 2)->Cost, 12);
    // The third entry has no tier of its own and pays 20, the cost of the largest tier, as the
    // sixth does. It does not fall back to the 12 of the second entry.
    EXPECT_EQ(EnergyCostStaticData::GetStaticData(2, 3)->Cost, 20);
    EXPECT_EQ(EnergyCostStaticData::GetStaticData(2, 6)->Cost, 20);
    EXPECT_EQ(EnergyCostStaticData::GetStaticData(4, 1), nullptr);
    const auto room = EnergyCostStaticData::GetStaticData(2, 5);
    // One player pays Cost. The NetCosts list starts at two players, so two pay its first item,
    // 10, and four pay its last, 15.
    EXPECT_EQ(room->GetCostByPlayerCount(1), 20);
    EXPECT_EQ(room->GetCostByPlayerCount(2), 10);
    EXPECT_EQ(room->GetCostByPlayerCount(4), 15);
    // An item that is not a number is skipped.
    EXPECT_EQ(EnergyCostStaticData::GetStaticData(3, 1)->GetCostByPlayerCount(2), 9);

    SceneStaticData::InitStaticData("ID,SceneType,Energy\n1,1,2\n5,5,2\n11,11,2\n9,1,4\n", true);
    const auto stage = SceneStaticData::GetStaticData("1");
    Game::SceneData record;
    // Four entries have been made today, so the next one is the fifth and costs 20. Without a
    // record the entry counts as the first and costs 10.
    record.ToDayTimes = 4;
    EXPECT_EQ(stage->GetEnergy(nullptr, 1), 10);
    EXPECT_EQ(stage->GetEnergy(&record, 1), 20);
    EXPECT_EQ(stage->GetCost(&record)->CostTimes, 5);
    for (const char* roomId : {"5", "11"}) {
        const auto row = SceneStaticData::GetStaticData(roomId);
        EXPECT_EQ(row->EndGameEnergy(), 0) << roomId;
        // For these room stages the Energy cell is itself the price of creating the room: 2, not
        // the 10 that cost group 2 would give. Entering costs nothing and has no cost row.
        EXPECT_EQ(row->CreateRoomEnergy(), 2) << roomId;
        EXPECT_EQ(row->GetEnergy(nullptr, 1), 0) << roomId;
        EXPECT_EQ(row->GetCost(nullptr), nullptr) << roomId;
    }
    // A group without rows makes the entry free.
    EXPECT_EQ(SceneStaticData::GetStaticData("9")->GetEnergy(nullptr, 1), 0);
}

TEST_F(SceneTableTest, ChaptersAreasAndRewardsAreFoundByTheirKeys) {
    // The first row has an empty ClassID, and rows 101 and 102 belong to area A1 with and without
    // a switch.
    Game::SceneClassStaticData::InitStaticData("ClassID,AreaID,VersionControls\n,,\n1,,\n101,A1,\n102,A1,4\n", true);
    Game::SceneAreaStaticData::InitStaticData("AreaID,VersionControls\nA1,\nA2,4\n", true);
    Game::SceneClassStarRewardStaticData::InitStaticData("ClassID,Type,Step1_Star\n1,1,3\n1,2,5\n", true);
    using Game::SceneClassStaticData;
    // The row with the empty key is found under "0", while its own ClassID stays empty.
    ASSERT_NE(SceneClassStaticData::GetStaticData("0"), nullptr);
    EXPECT_EQ(SceneClassStaticData::GetStaticData("0")->ClassID, "");
    EXPECT_EQ(SceneClassStaticData::GetStaticData("101")->SceneNormalType(), Type::SideStoryNormal);
    EXPECT_EQ(SceneClassStaticData::GetStaticData("1")->SceneEliteType(), Type::Elite);
    // An empty switch column is listed under any switches, under none without them.
    EXPECT_EQ(SceneClassStaticData::GetStaticDataList("A1", "").size(), 0u);
    // "AQ==" is the byte 0x01, so switch 0 is on and switch 4 is off: chapter 102 and area A2 drop
    // out, and one row remains in each list.
    EXPECT_EQ(SceneClassStaticData::GetStaticDataList("A1", "AQ==").size(), 1u);
    EXPECT_EQ(Game::SceneAreaStaticData::GetStaticDataList("AQ==").size(), 1u);
    // A story has no reward row of its own and takes the row of type 1, the one for normal stages.
    EXPECT_EQ(Game::SceneClassStarRewardStaticData::GetStaticData("1", Type::Story)->Step1_Star, 3);
    EXPECT_EQ(Game::SceneClassStarRewardStaticData::GetStaticData("1", Type::Elite)->Step1_Star, 5);
    EXPECT_EQ(Game::SceneClassStarRewardStaticData::GetStaticData("2", Type::Normal), nullptr);
}

// The shipped tables read as the demo chapters describe them.
class DemoSceneTablesTest : public gc_test::EngineTest, public gc_test::FreshClientServices {
protected:
    static std::string Table(const char* path) {
        const auto text = eng::Resources::LoadText(path);
        // A missing text gives an empty table, which then fails the expectations on its rows
        // instead of crashing here.
        return text ? text->text() : std::string();
    }
};

TEST_F(DemoSceneTablesTest, TheDemoChaptersHoldEveryKindOfStage) {
    // Stage rows name a cost group by number, so the energy check at the end needs both the stage
    // and the cost table in place.
    SceneStaticData::InitStaticData(Table("StaticData/SCENE"), true);
    Game::SceneClassStaticData::InitStaticData(Table("StaticData/SceneClass"), true);
    Game::EnergyCostStaticData::InitStaticData(Table("StaticData/EnergyCost"), true);
    ASSERT_NE(SceneStaticData::S1_0_StaticData(), nullptr);
    EXPECT_EQ(SceneStaticData::S1_0_StaticData()->ID, "1");
    EXPECT_NE(SceneStaticData::TestSkillStaticData(), nullptr);
    EXPECT_EQ(SceneStaticData::GetClassIDList(Type::Normal, ""), (std::vector<std::string>{"1", "2"}));
    for (const char* chapter : {"1", "2"}) {
        EXPECT_FALSE(SceneStaticData::GetStaticDataByClassID(chapter, Type::Elite, "").empty()) << chapter;
        EXPECT_NE(Game::SceneClassStaticData::GetStaticData(chapter), nullptr) << chapter;
    }
    // Scenes 2, 6 and 15, three stars each.
    EXPECT_EQ(SceneStaticData::GetClassTotalStar("1", Type::Normal, ""), 9);
    EXPECT_EQ(SceneStaticData::GetUnlimitedTowerDataList("").size(), 2u);
    EXPECT_FALSE(SceneStaticData::GetStageIDsByActivity("ACT_DAY_1").empty());
    EXPECT_FALSE(SceneStaticData::GetStaticDataByType(Type::SideStoryNormal, "").empty());
    // A positive cost proves that the tables fit together: a stage whose cost group has no rows
    // would be free.
    EXPECT_GT(SceneStaticData::GetStaticData("6")->GetEnergy(nullptr, 1), 0);
}

} // namespace
