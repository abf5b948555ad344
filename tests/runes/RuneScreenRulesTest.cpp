/*
 * Checks the rules behind the rune screen as plain functions over item lists: sorting, filtering,
 * set lines, one-key material picks, costs and automatic equipping. No server takes part: the
 * fixture loads the demo tables, the tests build items with Rune and Stack, and results are mostly
 * compared as lists of UIDs. Colour, slot and set are not stored on the items built here but
 * follow from their IDs through the tables, so the item IDs chosen in a case decide its outcome.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "items/data/ItemData.h"
#include "runes/RuneScreenRules.h"
#include "runes/data/RuneData.h"
#include "support/client/ClientTest.h"
#include "support/client/DemoTables.h"

namespace {

using Game::rune_screen::SortType;
using ItemPtr = std::shared_ptr<Game::ItemData>;

// Over the demo tables: 3201 slot 1 colour 2 (RS_1), 3202 slot 2 colour 4 (RS_1), 3203 slot 3 colour 1 (RS_2),
// 3204 slot 4 colour 0, 3205 slot 5 colour 3 (RS_2), 3207 slot 5 colour 4; 3301 and 3302 are rune experience items
// worth 100 and 500.
class RuneScreenRulesTest : public gc_test::ClientTest {
protected:
    RuneScreenRulesTest() { gc_test::LoadDemoTables(); }

    // The rune ID is the item ID with an "R" in front, so both must have a table row. A critical
    // of 0.04 is stored as 4 units of RSUB_CRT, and 0 adds no sub-attribute. An empty role means a
    // free rune.
    static ItemPtr Rune(const std::string& uid, const std::string& itemId, int level, float critical = 0,
                        const std::string& role = {}) {
        auto item = std::make_shared<Game::ItemData>();
        item->_id = uid;
        item->_StaticID = itemId;
        item->EquipRoleID = role;
        item->RuneData = std::make_shared<Game::RuneData>();
        item->RuneData->RuneID = "R" + itemId;
        item->RuneData->Level = level;
        item->RuneData->MainAttrID = "RM_ATK";
        // A unit of RSUB_CRT is 0.01 critical rate.
        if (critical > 0) item->RuneData->SubAttrMap["RSUB_CRT"] = critical * 100;
        return item;
    }
    // Has no RuneData, so the rune list must pass it over even though it is free.
    static ItemPtr Stack(const std::string& uid, const std::string& itemId, int count) {
        auto item = std::make_shared<Game::ItemData>();
        item->_id = uid;
        item->_StaticID = itemId;
        item->Count = count;
        return item;
    }
    static std::vector<std::string> Uids(const std::vector<ItemPtr>& items) {
        std::vector<std::string> out;
        for (const auto& item : items)
            out.push_back(item->UID());
        return out;
    }
};

TEST_F(RuneScreenRulesTest, EachOrderSortsByItsKeyThenColourThenLevel) {
    struct Case {
        const char* what;
        SortType type;
        std::vector<ItemPtr> runes;
        std::vector<std::string> order;
    };
    // The UIDs spell out the sort keys: "04-c4-l2" has rate 0.04, colour 4 and level 2. Default
    // puts the lowest colour first, while the other orders settle ties by the highest. In the
    // attack case both level 3 runes have the same attack, so colour 2 goes before colour 0.
    const std::vector<Case> cases = {
        {"default: lowest colour first",
         SortType::Default,
         {Rune("c2", "3201", 1), Rune("c4", "3202", 1), Rune("c3", "3205", 1)},
         {"c2", "c3", "c4"}},
        {"default: same colour by level, highest first",
         SortType::Default,
         {Rune("c2-l1", "3201", 1), Rune("c2-l7", "3201", 7), Rune("c0", "3204", 9)},
         {"c0", "c2-l7", "c2-l1"}},
        {"colour: highest colour first",
         SortType::Color,
         {Rune("c2", "3201", 1), Rune("c4", "3202", 1), Rune("c3", "3205", 1)},
         {"c4", "c3", "c2"}},
        {"level: ties go to the higher colour",
         SortType::Level,
         {Rune("l10-c3", "3205", 10), Rune("l12-c0", "3204", 12), Rune("l10-c4", "3207", 10)},
         {"l12-c0", "l10-c4", "l10-c3"}},
        {"critical: rate, then colour, then level",
         SortType::Critical,
         {Rune("04-c2", "3201", 1, 0.04f), Rune("04-c4-l1", "3202", 1, 0.04f), Rune("05-c0", "3204", 1, 0.05f),
          Rune("04-c4-l2", "3202", 2, 0.04f)},
         {"05-c0", "04-c4-l2", "04-c4-l1", "04-c2"}},
        {"attack: the main attribute grows with the level",
         SortType::Attack,
         {Rune("l1-c4", "3202", 1), Rune("l3-c0", "3204", 3), Rune("l3-c2", "3201", 3)},
         {"l3-c2", "l3-c0", "l1-c4"}},
    };
    for (const auto& c : cases) {
        // SortRunes works in place and the case is const, so a copy is sorted.
        auto runes = c.runes;
        Game::rune_screen::SortRunes(runes, c.type);
        EXPECT_EQ(Uids(runes), c.order) << c.what;
    }
}

TEST_F(RuneScreenRulesTest, TheListOffersFreeSwitchedOnRunesOfTheSetAndSlot) {
    const std::vector<ItemPtr> owned = {Rune("worn", "3203", 1, 0, "1002"), Rune("s3-rs2", "3203", 1),
                                        Rune("s5-rs2", "3205", 1), Rune("s1-rs1", "3201", 1), Stack("exp", "3301", 4)};
    const auto on = [](const std::string&) { return true; };
    struct Case {
        const char* what;
        std::string set;
        std::string part;
        std::vector<std::string> listed;
    };
    // An empty set and the slot "0" mean no filter. Listed runes keep the order in which they are
    // owned. The last case is empty because the free slot 3 rune belongs to RS_2, not RS_1.
    for (const Case& c :
         {Case{"every slot", "", "0", {"s3-rs2", "s5-rs2", "s1-rs1"}}, Case{"slot 3", "", "3", {"s3-rs2"}},
          Case{"set RS_2", "RS_2", "0", {"s3-rs2", "s5-rs2"}}, Case{"set RS_1, slot 3", "RS_1", "3", {}}}) {
        EXPECT_EQ(Uids(Game::rune_screen::FreeRunes(owned, c.set, c.part, on)), c.listed) << c.what;
    }
    EXPECT_TRUE(Game::rune_screen::FreeRunes(owned, "", "0", [](const std::string&) { return false; }).empty())
        << "runes whose feature switch is off are never listed";
    const auto materials = Game::rune_screen::RuneExpItems({Stack("big", "3302", 1), Stack("small", "3301", 1)});
    EXPECT_EQ(Uids(materials), (std::vector<std::string>{"small", "big"})) << "lowest colour first";
}

TEST_F(RuneScreenRulesTest, SetLinesGiveFourPieceThenTwoPieceLinesWhileLinesAreLeft) {
    using Line = Game::rune_screen::SetLine;
    struct Case {
        const char* what;
        Game::RuneManager::SetCountList counts;
        std::size_t lines;
        std::vector<Line> shown;
    };
    // The flag is true for a four-piece line. Six runes give both lines, four give just the
    // four-piece one, and three give a two-piece one. Sets take lines in list order, and a set
    // that shows nothing uses none up, so RS_2 still gets the single line after a lone RS_1 rune.
    const std::vector<Case> cases = {
        {"six of a set", {{"RS_1", 6}}, 3, {{"RS_1", true}, {"RS_1", false}}},
        {"six with one line left", {{"RS_1", 6}}, 1, {{"RS_1", true}}},
        {"four", {{"RS_1", 4}}, 3, {{"RS_1", true}}},
        {"three and two", {{"RS_1", 3}, {"RS_2", 2}}, 3, {{"RS_1", false}, {"RS_2", false}}},
        {"one", {{"RS_1", 1}}, 3, {}},
        {"a single rune leaves its line free", {{"RS_1", 1}, {"RS_2", 5}}, 1, {{"RS_2", true}}},
        {"a set without a row is skipped", {{"RS_X", 4}, {"RS_2", 2}}, 3, {{"RS_2", false}}},
        {"no lines left", {{"RS_1", 4}, {"RS_2", 2}}, 1, {{"RS_1", true}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Game::rune_screen::ActiveSetLines(c.counts, c.lines), c.shown) << c.what;
}

// Picking goes on until the need drops below 0. From 200 with units of 100 it runs 200, 100, 0,
// -100, which makes three picks. From 550 the 500 leaves 50 and one 100 leaves -50, so it stops
// after one of each.
TEST_F(RuneScreenRulesTest, OneKeyPicksTheLargestFirstWhileTheNeedIsZeroOrMore) {
    struct Case {
        const char* what;
        long long need;
        std::vector<ItemPtr> items;
        std::vector<std::pair<std::string, int>> picks;
    };
    // 3301 is worth 100, 3302 500.
    const std::vector<Case> cases = {
        {"exactly met: one more is picked at a need of 0", 200, {Stack("s", "3301", 5)}, {{"s", 3}}},
        {"largest first", 550, {Stack("s", "3301", 5), Stack("b", "3302", 1)}, {{"b", 1}, {"s", 1}}},
        {"runs out", 1000, {Stack("s", "3301", 2)}, {{"s", 2}}},
        {"a need of 0 picks one", 0, {Stack("s", "3301", 2)}, {{"s", 1}}},
        {"more than needed is held: nothing", -50, {Stack("s", "3301", 2)}, {}},
    };
    for (const auto& c : cases) {
        std::vector<std::pair<std::string, int>> picks;
        for (const auto& [item, count] : Game::rune_screen::OneKeyPicks(c.items, c.need))
            picks.emplace_back(item->UID(), count);
        EXPECT_EQ(picks, c.picks) << c.what;
    }
}

TEST_F(RuneScreenRulesTest, TheLevelUpCostTakesTheFateReductionOffTheRoundedBase) {
    // A fifth off 1001 leaves 800.8, and the fraction is dropped.
    EXPECT_EQ(Game::rune_screen::UpgradeCost(1001, 1.0f, 0.2f), 800);
    EXPECT_EQ(Game::rune_screen::UpgradeCost(3, 0.5f, 0.0f), 1) << "the base is rounded down first";
    // The number beside each stack counts, not the stack's own size: 3 x 100 + 1 x 500 = 800.
    EXPECT_EQ(Game::rune_screen::PickedExp({{Stack("s", "3301", 5), 3}, {Stack("b", "3302", 1), 1}}), 800);
}

TEST_F(RuneScreenRulesTest, AutoEquipKeepsTheHighestColourPerSlotAndTakesOffWhatItReplaces) {
    struct Case {
        const char* what;
        std::vector<ItemPtr> owned;
        std::vector<std::string> equip;
        std::vector<std::string> unequip;
    };
    // Runes are taken in list order. A colour 3 rune seen first is chosen, then displaced by
    // colour 4 and listed for taking off although nobody wore it; seen second, it is ignored. A
    // worn rune that keeps its slot stays in the equip list, and level 9 does not beat level 1 at
    // equal colour.
    const std::vector<Case> cases = {
        {"colour 3 then 4 for an empty slot", {Rune("c3", "3205", 1), Rune("c4", "3207", 1)}, {"c4"}, {"c3"}},
        {"colour 4 then 3", {Rune("c4", "3207", 1), Rune("c3", "3205", 1)}, {"c4"}, {}},
        {"a better free rune replaces the worn one",
         {Rune("worn", "3205", 1, 0, "1002"), Rune("c4", "3207", 1)},
         {"c4"},
         {"worn"}},
        {"equal colour never replaces", {Rune("worn", "3201", 1, 0, "1002"), Rune("same", "3201", 9)}, {"worn"}, {}},
        {"runes of another role stay", {Rune("other", "3207", 1, 0, "1001")}, {}, {}},
    };
    for (const auto& c : cases) {
        const auto plan = Game::rune_screen::AutoEquipPlan(c.owned, "1002");
        // A role that gets no runes may have no entry at all, which is read as an empty list.
        const auto found = plan.EquipRuneList.find("1002");
        EXPECT_EQ(found == plan.EquipRuneList.end() ? std::vector<std::string>() : found->second, c.equip) << c.what;
        EXPECT_EQ(plan.UnEquipRuneList, c.unequip) << c.what;
    }
}

} // namespace
