/*
 * Checks the rules for setting, removing and merging gems, first on small tables with no server
 * and then through requests to a test server. The review finds a hole and writes the gem into the
 * piece it is given; the manager then sends the request and, when the reply comes, updates items,
 * money and quest progress. Server tests therefore make a call, wait for a flag set in its
 * callback, and only then read the account. The static tables outlive a test, so these tests force
 * their own rows in.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "RunesServerTest.h"
#include "equipment/data/EquipData.h"
#include "equipment/data/EquipStaticData.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "quests/QuestManager.h"
#include "runes/GemManager.h"
#include "runes/GemRequests.h"
#include "runes/data/GemMergeEventStaticData.h"
#include "runes/data/GemStaticData.h"

namespace {

using Game::GemManager;
using Strings = std::vector<std::string>;
using Progress = gc_test::RunesServerTest::Progress;

// Piece P12 has holes of kinds 1 and 2, P11 two holes of kind 1; gems GEM1 to GEM3 fit kinds 1 to 3, GENERIC
// kind 2; RUNE is no gem.
class MosaicReviewTest : public ::testing::Test {
protected:
    // The last argument forces a reload over rows left by an earlier test. A gem item reaches its
    // gem row through Value, so GEM2 leads to G2 and kind 2; GemHole 1-2 makes hole 0 kind 1 and
    // hole 1 kind 2.
    void SetUp() override {
        Game::ItemStaticData::InitStaticData("ID,TYPE,Value\nP12,2,E12\nP11,2,E11\nGEM1,1,G1\nGEM2,1,G2\nGEM3,1,G3\n"
                                             "GENERIC,1,GX\nRUNE,10,R1\n",
                                             true);
        Game::EquipStaticData::InitStaticData("ID,GemHole\nE12,1-2\nE11,1-1\n", true);
        Game::GemStaticData::InitStaticData("GemID,Color,IsGeneric\nG1,1,0\nG2,2,0\nG3,3,0\nGX,2,1\n", true);
    }
    // The equipment id is the item id with its first letter replaced by E, so P12 gives E12;
    // itemId must not be empty. An empty string in gems is a free hole, and the list may be
    // shorter than the row's holes.
    static Game::ItemData Piece(const std::string& itemId, Strings gems) {
        Game::ItemData piece;
        piece._id = "piece";
        piece._StaticID = itemId;
        piece.EquipData = std::make_shared<Game::EquipData>();
        piece.EquipData->EquipID = "E" + itemId.substr(1);
        piece.EquipData->GemItemIDList = std::move(gems);
        return piece;
    }
    static Game::ItemData Gem(const std::string& itemId) {
        Game::ItemData gem;
        gem._id = "gem";
        gem._StaticID = itemId;
        return gem;
    }
};

// result is empty on success and an error key on refusal; after equals gems in every refused case.
struct ReviewCase {
    const char* name;
    const char* piece;
    Strings gems;
    const char* gem;
    std::string result;
    Strings after;
};

class MosaicReviewCases : public MosaicReviewTest, public ::testing::WithParamInterface<ReviewCase> {};

TEST_P(MosaicReviewCases, TheGemGoesIntoTheFirstFreeHoleOfItsKindOrNothingChanges) {
    const ReviewCase& c = GetParam();
    Game::ItemData piece = Piece(c.piece, c.gems);
    EXPECT_EQ(GemManager::MosaicReview(piece, Gem(c.gem)), c.result);
    EXPECT_EQ(piece.EquipData->GemItemIDList, c.after);
}

// HoleNotEnough means the piece has holes of the gem's kind but none can take it; Error_GemData
// means it has no such hole or the item is no gem. AShortGemList is refused although entry 0 is
// empty and of kind 1, because one entry does not cover the row's two holes. GENERIC, of kind 2,
// passes over the empty kind 1 hole.
INSTANTIATE_TEST_SUITE_P(
    Cases, MosaicReviewCases,
    ::testing::Values(ReviewCase{"KindTwoIntoTheSecondHole", "P12", {"", ""}, "GEM2", "", {"", "GEM2"}},
                      ReviewCase{"ItsHoleFilled", "P12", {"", "GEM2"}, "GEM2", "HoleNotEnough", {"", "GEM2"}},
                      ReviewCase{"NoHoleOfItsKind", "P12", {"", ""}, "GEM3", "Error_GemData", {"", ""}},
                      ReviewCase{"AShortGemList", "P12", {""}, "GEM1", "HoleNotEnough", {""}},
                      ReviewCase{"TwoFreeHolesTakeTheFirst", "P11", {"", ""}, "GEM1", "", {"GEM1", ""}},
                      ReviewCase{"AGenericGemKeepsToItsKind", "P12", {"", ""}, "GENERIC", "", {"", "GENERIC"}},
                      ReviewCase{"NoGem", "P12", {"", ""}, "RUNE", "Error_GemData", {"", ""}},
                      ReviewCase{"NoFreeHole", "P11", {"GEM1", "GEM1"}, "GEM1", "HoleNotEnough", {"GEM1", "GEM1"}}),
    [](const auto& p) { return std::string(p.param.name); });

// Gem leaves EquipData null, so the review has to answer before it reads the piece's gem list.
TEST_F(MosaicReviewTest, APieceWithoutAnEquipmentPartTakesNoGem) {
    Game::ItemData plain = Gem("GEM1");
    EXPECT_EQ(GemManager::MosaicReview(plain, Gem("GEM1")), "Error_GemData");
}

// Each of Exp, ReturnGemCount and Discount is enough to make an event count, as E1, E2 and E3 show
// in turn. PetID is not: E0 names P1 and is still empty.
TEST(GemTables, AnEventIsEmptyOnlyWhenItGivesNothing) {
    Game::GemMergeEventStaticData::InitStaticData("EventID,PetID,Exp,ReturnGemCount,Discount\n"
                                                  "E0,P1,0,0,0\nE1,P1,10,0,0\nE2,P2,0,1,0\nE3,P1,0,0,0.5\n",
                                                  true);
    Strings empty;
    for (const char* id : {"E0", "E1", "E2", "E3"})
        if (Game::GemMergeEventStaticData::GetStaticData(id)->IsEmptyEvent()) empty.push_back(id);
    EXPECT_EQ(empty, Strings{"E0"});
    EXPECT_EQ(Game::GemMergeEventStaticData::GetStaticDataListByPetID("P1").size(), 3u);
    EXPECT_TRUE(Game::GemMergeEventStaticData::GetStaticDataListByPetID("P9").empty());
    Game::GemMergeEventStaticData::InitStaticData("EventID\nOTHER\n", false);
    EXPECT_NE(Game::GemMergeEventStaticData::GetStaticData("E0"), nullptr) << "filled: not reloaded unless forced";
}

// The known account over the demo tables: "k-sword-2" (1101) has free holes of kinds 1 and 2; "k-gem-red" holds
// six gems 3601 (kind 1, taken out with payment for 100, five make one 3611 for 200).
class GemManagerTest : public gc_test::RunesServerTest {
protected:
    GemManager& Manager() { return *account->GemManager; }
    // Returns the piece from the reply, or null if none came. Fatal gtest checks need a void
    // function, so callers must check the result themselves. The callback writes to locals by
    // reference, which is why the wait comes before the return.
    ItemPtr SetRedGem() {
        const auto piece = Item("k-sword-2");
        EXPECT_EQ(GemManager::MosaicReview(*piece, *Item("k-gem-red")), "");
        ItemPtr updated;
        bool called = false;
        Manager().Mosaic("k-sword-2", "k-gem-red", [&](ItemPtr item) {
            called = true;
            updated = std::move(item);
        });
        EXPECT_TRUE(WaitFor([&] { return called; }));
        return updated;
    }
};

TEST_F(GemManagerTest, SettingAGemTakesOneFromTheStackAndReplacesThePiece) {
    const auto updated = SetRedGem();
    ASSERT_NE(updated, nullptr);
    EXPECT_EQ(Item("k-sword-2")->EquipData->GemItemIDList, (Strings{"3601", ""}));
    EXPECT_EQ(CountOf("k-gem-red"), 5);
    const auto sent = SentTo(GemManager::MosaicRoute);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].value("EquipUID", ""), "k-sword-2");
    EXPECT_EQ(sent[0].value("GemUID", ""), "k-gem-red");
}

struct RemoveCase {
    bool paid;
    int money;
    int redGems;
};

class GemRemoveTest : public GemManagerTest, public ::testing::WithParamInterface<RemoveCase> {};

// Setting the gem leaves 5 in the stack and the 5000 money untouched. An unpaid removal loses the
// gem and changes neither; a paid one gives 5000 - 100 = 4900 money and 5 + 1 = 6 gems.
TEST_P(GemRemoveTest, APaidRemovalCostsTheGemsRemoveCostAndGivesItBack) {
    ASSERT_NE(SetRedGem(), nullptr);
    std::shared_ptr<Game::GemRemoveResult> result;
    bool called = false;
    Manager().Remove("k-sword-2", "3601", GetParam().paid, [&](auto reply) {
        called = true;
        result = std::move(reply);
    });
    ASSERT_TRUE(WaitFor([&] { return called; }));
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(Item("k-sword-2")->EquipData->GemItemIDList, (Strings{"", ""}));
    EXPECT_EQ(Info().Money, GetParam().money);
    EXPECT_EQ(CountOf("k-gem-red"), GetParam().redGems);
}

INSTANTIATE_TEST_SUITE_P(Removals, GemRemoveTest,
                         ::testing::Values(RemoveCase{false, 5000, 5}, RemoveCase{true, 4900, 6}));

// Applies a hand-made reply without the server, so no random event can change the outcome.
// NowMoney is the new balance, not a difference.
TEST_F(GemManagerTest, AnUpgradeReplyWithAnEmptyEventSetsMoneyAddsTheGemAndReportsThreeQuests) {
    Game::GemUpgradeRequest request;
    request.GemUIDs = {{"k-gem-red", 5}};
    Game::GemUpgradeResult result;
    result.NewGemItem = std::make_shared<Game::ItemData>();
    result.NewGemItem->_id = "g-new";
    result.NewGemItem->_StaticID = "3611";
    result.NewGemItem->Count = 1;
    result.NowMoney = 1234;
    Manager().ApplyUpgrade(request, result);
    EXPECT_EQ(Info().Money, 1234);
    EXPECT_EQ(CountOf("g-new"), 1);
    EXPECT_EQ(CountOf("k-gem-red"), 1);
    EXPECT_EQ(Quests(), (Progress{{102, 0, 1}, {102, 1, 1}, {101, 1, 0}}));
}

TEST_F(GemManagerTest, TheServerMakesTheNextGemFromFiveAndRefusesFour) {
    std::shared_ptr<Game::GemUpgradeResult> result;
    bool called = false;
    Game::GemUpgradeRequest four;
    four.GemUIDs = {{"k-gem-red", 4}};
    Manager().Upgrade(four, [&](auto reply) {
        called = true;
        result = std::move(reply);
    });
    ASSERT_TRUE(WaitFor([&] { return called; }));
    EXPECT_EQ(result, nullptr);
    EXPECT_EQ(CountOf("k-gem-red"), 6);
    EXPECT_TRUE(Quests().empty());

    // Without this reset the second wait would end at once and the checks would see the first,
    // null answer.
    called = false;
    Game::GemUpgradeRequest five;
    five.GemUIDs = {{"k-gem-red", 5}};
    Manager().Upgrade(five, [&](auto reply) {
        called = true;
        result = std::move(reply);
    });
    ASSERT_TRUE(WaitFor([&] { return called; }));
    ASSERT_NE(result, nullptr);
    ASSERT_NE(result->NewGemItem, nullptr);
    EXPECT_EQ(Item(result->NewGemItem->UID())->StaticID(), "3611");
    ASSERT_NE(Game::GemMergeEventStaticData::GetStaticData(result->EventID), nullptr);
    // The event is known only from the reply, so the expected values are built from it. With a
    // ReturnMoney of 50, for example, the balance would be 5000 - 200 + 50 = 4850.
    EXPECT_EQ(result->NowMoney, 5000 - 200 + result->ReturnMoney);
    EXPECT_EQ(Info().Money, result->NowMoney);
    int returned = 0;
    for (const auto& gem : result->ReturnGems)
        returned += gem->Count;
    EXPECT_EQ(CountOf("k-gem-red"), 1 + returned);
    EXPECT_EQ(Quests(), (Progress{{102, 0, 1}, {102, 1, 1}, {101, 1, 0}}));
}

} // namespace
