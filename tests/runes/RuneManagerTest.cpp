/*
 * Checks how the rune manager sets, removes, upgrades and bulk-saves runes, and how it counts sets
 * and sums attributes. The server calls are asynchronous: a callback stores the outcome in a
 * local, WaitFor runs until it is there, and then the client's items, bag count, money, quest
 * progress and sent requests are compared. Refused calls are checked as well, since they must call
 * back and leave the client's data alone. The tests of set counts, attributes and the unreadable
 * bag count call the manager's functions directly, without waiting for a reply.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "RunesServerTest.h"
#include "character/data/AttributeStaticData.h"
#include "devserver/DevStore.h"
#include "engine/base/Log.h"
#include "items/data/ItemData.h"
#include "quests/QuestManager.h"
#include "runes/RuneManager.h"
#include "runes/RuneRequests.h"
#include "runes/data/RoleRuneData.h"
#include "runes/data/RuneData.h"

namespace {

using Game::RuneManager;
using Progress = gc_test::RunesServerTest::Progress;

// An empty runeId leaves RuneData null, which makes an item that is no rune. An ID without a table
// row, such as "gone", makes a rune whose row cannot be found, and both kinds must be skipped when
// sets are counted.
std::shared_ptr<Game::ItemData> RuneItem(const std::string& uid, const std::string& itemId, const std::string& runeId) {
    auto item = std::make_shared<Game::ItemData>();
    item->_id = uid;
    item->_StaticID = itemId;
    if (!runeId.empty()) {
        item->RuneData = std::make_shared<Game::RuneData>();
        item->RuneData->RuneID = runeId;
    }
    return item;
}

// The known account over the demo tables: role 1002 wears "k-rune-1" (3201, set RS_1) and "k-rune-2" (3202,
// RS_1); "k-rune-6" (3206, RS_1, level 0) and "k-rune-3" (3203, RS_2, level 2) are free; "k-rune-exp" holds ten
// rune experience items of 100 each. A rune level costs 100 + 50 per level, at 0.5 money per point fed.
class RuneManagerTest : public gc_test::RunesServerTest {
protected:
    RuneManager& Manager() { return *account->RuneManager; }
    // The server's account takes the role in (a role card reward, not merged on the client).
    void ServerOwnsRole(const std::string& roleId) {
        // The callback writes to this local, so the wait has to come before the return. It is set
        // on an error too: it tells that a reply came, not that the role was granted.
        bool called = false;
        account->Request("ItemRewardHandler.GiveReward",
                         Json{{"AID", devserver::DevStore::KnownAccountID},
                              {"Items", Json::array({{{"_StaticID", "6001"}, {"RoleID", roleId}}})}},
                         [&](std::shared_ptr<Game::WWWError>, std::shared_ptr<Json>) { called = true; });
        ASSERT_TRUE(WaitFor([&] { return called; }));
    }
    bool Mosaic(const std::string& uid, const std::string& roleId) {
        // The optional keeps "no reply yet" apart from a refusal: has_value ends the wait in both
        // outcomes, and a wait that runs out fails the test and returns false.
        std::optional<bool> ok;
        Manager().MosaicRune(Item(uid), roleId, [&](bool success) { ok = success; });
        EXPECT_TRUE(WaitFor([&] { return ok.has_value(); }));
        return ok.value_or(false);
    }
};

TEST_F(RuneManagerTest, SettingAFreeRuneTakesItOutOfTheBagAndMovingAWornOneDoesNot) {
    // The server refuses a role the account does not own, as with 9999 below, so 1001 has to be
    // there before a rune can move to it.
    ServerOwnsRole("1001");
    const int bag = Info().BagItemCount;
    ASSERT_TRUE(Mosaic("k-rune-6", "1002"));
    EXPECT_EQ(Item("k-rune-6")->EquipRoleID, "1002");
    EXPECT_EQ(Info().BagItemCount, bag - 1);
    ASSERT_TRUE(Mosaic("k-rune-1", "1001")) << "worn by 1002, moved to 1001";
    EXPECT_EQ(Item("k-rune-1")->EquipRoleID, "1001");
    EXPECT_EQ(Info().BagItemCount, bag - 1);

    // Read before the refused call further down, so the list holds the two successful sets and no
    // third entry.
    const auto sent = SentTo(RuneManager::MosaicRuneRoute);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].value("ItemUID", ""), "k-rune-6");
    EXPECT_EQ(sent[0].value("RoleGenre", ""), "1002");
    EXPECT_EQ(sent[0].value("AID", ""), devserver::DevStore::KnownAccountID);

    EXPECT_FALSE(Mosaic("k-rune-3", "9999")) << "a role the account does not own";
    EXPECT_EQ(Item("k-rune-3")->EquipRoleID, "");
    EXPECT_EQ(Info().BagItemCount, bag - 1);
}

TEST_F(RuneManagerTest, TakingARuneOffFreesItAndSetsTheServersMoney) {
    const int bag = Info().BagItemCount;
    Info().Money = 1; // a stale local figure: the reply's NowMoney replaces it
    // Collects one entry per callback, so the size shows when the second call has been answered
    // and that the first was answered once.
    std::vector<bool> calls;
    Manager().RemoveRune("k-rune-1", [&](bool ok) { calls.push_back(ok); });
    ASSERT_TRUE(WaitFor([&] { return calls.size() == 1; }));
    EXPECT_TRUE(calls[0]);
    EXPECT_EQ(Item("k-rune-1")->EquipRoleID, "");
    EXPECT_EQ(Info().BagItemCount, bag + 1);
    EXPECT_EQ(Info().Money, 5000);

    Manager().RemoveRune("no-such-rune", [&](bool ok) { calls.push_back(ok); });
    ASSERT_TRUE(WaitFor([&] { return calls.size() == 2; })) << "a failure calls back too";
    EXPECT_FALSE(calls[1]);
    EXPECT_EQ(Info().BagItemCount, bag + 1);
}

TEST_F(RuneManagerTest, AnUpgradeTakesTheMaterialsAndReportsTheUnitsAndTheLevelsRisen) {
    // 210 (k-rune-3: 10 + 0.8 x its 250) + 3 x 100 = 510: level 0 to 3 (100 + 150 + 200), 60 left, 255 money.
    std::shared_ptr<Game::RuneUpgradeResult> result;
    bool called = false;
    // The materials map an item's UID to the number of units taken from it. The reply is moved
    // into result so that it outlives the callback.
    Manager().RuneUpgrade(Item("k-rune-6"), {{"k-rune-3", 1}, {"k-rune-exp", 3}}, [&](auto reply) {
        called = true;
        result = std::move(reply);
    });
    ASSERT_TRUE(WaitFor([&] { return called; }));
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(Item("k-rune-6")->RuneData->Level, 3);
    EXPECT_EQ(Item("k-rune-6")->RuneData->Exp, 60);
    EXPECT_EQ(Item("k-rune-6")->RuneData->SubAttrMap.size(), 2u) << "level 3 opened a sub-attribute slot";
    EXPECT_EQ(Item("k-rune-3"), nullptr);
    EXPECT_EQ(CountOf("k-rune-exp"), 7);
    EXPECT_EQ(Info().Money, 4745);
    // The 4 is the units fed, one k-rune-3 and three k-rune-exp; the 3 is the levels risen, from 0
    // to 3.
    EXPECT_EQ(Quests(), (Progress{{83, 4, 0}, {60, 3, 0}}));
    const auto sent = SentTo(RuneManager::RuneUpgradeRoute);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].value("RuneUID", ""), "k-rune-6");
    EXPECT_EQ(sent[0].value("AID", ""), "100001");
}

TEST_F(RuneManagerTest, AnUpgradeThatRaisesNoLevelReportsOnlyTheUnits) {
    bool called = false;
    Manager().RuneUpgrade(Item("k-rune-6"), {{"k-rune-exp", 1}}, [&](auto) { called = true; });
    ASSERT_TRUE(WaitFor([&] { return called; }));
    EXPECT_EQ(Item("k-rune-6")->RuneData->Level, 1);
    // The first 100 points raised the rune from level 0 to 1 exactly, and that progress must not
    // count below. The second 100 fall short of the 150 that level 2 costs, so they stay as Exp
    // and the units alone are reported.
    account->QuestManager->ProgressLog.clear();
    called = false;
    std::shared_ptr<Game::RuneUpgradeResult> result;
    Manager().RuneUpgrade(Item("k-rune-6"), {{"k-rune-exp", 1}}, [&](auto reply) {
        called = true;
        result = std::move(reply);
    });
    ASSERT_TRUE(WaitFor([&] { return called; }));
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(Item("k-rune-6")->RuneData->Exp, 100);
    EXPECT_EQ(Quests(), (Progress{{83, 1, 0}}));

    // Without this reset the wait would end at once on the earlier reply. result still holds that
    // reply, so the null checked below can come only from the refused call.
    called = false;
    Manager().RuneUpgrade(Item("k-rune-6"), {{"k-rune-exp", 99}}, [&](auto reply) {
        called = true;
        result = std::move(reply);
    });
    ASSERT_TRUE(WaitFor([&] { return called; }));
    EXPECT_EQ(result, nullptr) << "more materials than held: refused";
    EXPECT_EQ(CountOf("k-rune-exp"), 8);
}

TEST_F(RuneManagerTest, SavingAPlanFreesAUidListedInBothAndTakesTheRepliesBagCount) {
    const int bag = Info().BagItemCount;
    Info().BagItemCount = 999;
    Game::RuneEquipRequest plan;
    // k-rune-6 stands in both lists and ends up free, so taking off wins over putting on. It was
    // in the bag already and leaves the count as it was; k-rune-3 takes one off and k-rune-1 adds
    // one back.
    plan.EquipRuneList = {{"1002", {"k-rune-6", "k-rune-3"}}};
    plan.UnEquipRuneList = {"k-rune-6", "k-rune-1"};
    std::optional<bool> ok;
    Manager().SaveRuneEquip(plan, [&](bool success) { ok = success; });
    ASSERT_TRUE(WaitFor([&] { return ok.has_value(); }));
    EXPECT_TRUE(*ok);
    EXPECT_EQ(Item("k-rune-6")->EquipRoleID, "");
    EXPECT_EQ(Item("k-rune-3")->EquipRoleID, "1002");
    EXPECT_EQ(Item("k-rune-1")->EquipRoleID, "");
    EXPECT_EQ(Info().BagItemCount, bag) << "k-rune-1 freed, k-rune-3 worn";
    const auto sent = SentTo(RuneManager::SaveRuneEquipRoute);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].value("UnEquipRuneList", Json()), (Json{"k-rune-6", "k-rune-1"}));
}

TEST_F(RuneManagerTest, AReplyWithoutAReadableBagCountKeepsTheOldOneAndLogs) {
    Info().BagItemCount = 12;
    Game::RuneEquipRequest plan;
    plan.EquipRuneList = {{"1002", {"k-rune-6"}}};
    eng::log::Capture log;
    // Called directly with no count, as if the reply lacked a readable one. The plan is still
    // applied to the items; the bag count alone keeps its old value, and the log names the missing
    // field.
    Manager().ApplySaveRuneEquip(plan, std::nullopt);
    EXPECT_EQ(Item("k-rune-6")->EquipRoleID, "1002");
    EXPECT_EQ(Info().BagItemCount, 12);
    EXPECT_TRUE(log.HasError("BagItemCount"));
}

TEST_F(RuneManagerTest, AGivenRuneComesWithARecordDrawnFromItsTables) {
    const std::string uid = Give("3204");
    ASSERT_FALSE(uid.empty());
    const auto rune = Item(uid)->RuneData;
    ASSERT_NE(rune, nullptr);
    EXPECT_EQ(rune->RuneID, "R3204");
    // The record is drawn at random, so the level and the main attribute are checked against what
    // the tables allow and not against one value.
    EXPECT_GE(rune->Level, 0);
    EXPECT_LE(rune->Level, 2);
    EXPECT_TRUE(rune->MainAttrID == "RM_ATK" || rune->MainAttrID == "RM_HP") << rune->MainAttrID;
    EXPECT_EQ(rune->SubAttrMap.size(), 2u);
    EXPECT_EQ(rune->SubAttrMap.count("RSUB_CRT"), 1u) << "the absolute row comes first";
    EXPECT_EQ(rune->Exp, 0);
}

TEST_F(RuneManagerTest, SetCountsSortTheListByColourAndSkipItemsThatAreNoRunes) {
    // 3204 is of colour 0, 3203 of colour 1, 3201 of 2, 3205 of 3, 3202 of 4; R3203 and R3205 are of RS_2.
    RuneManager::ItemList runes{RuneItem("x1", "3203", "R3203"), RuneItem("y", "3202", "R3202"),
                                RuneItem("plain", "7001", ""), RuneItem("x2", "3201", "R3201"),
                                RuneItem("norow", "3204", "gone")};
    eng::log::Capture log;
    // Sorts the caller's list in place, which the order check below relies on. RS_1 gets 2 from y
    // and x2, RS_2 gets 1 from x1; "plain" and "norow" add nothing and log one warning each.
    const auto counts = RuneManager::GetSetCount(runes);
    EXPECT_EQ(counts, (RuneManager::SetCountList{{"RS_1", 2}, {"RS_2", 1}}));
    std::vector<std::string> order;
    for (const auto& item : runes)
        order.push_back(item->UID());
    EXPECT_EQ(order, (std::vector<std::string>{"y", "x2", "x1", "plain", "norow"}));
    EXPECT_EQ(log.Count(eng::log::Level::Warning), 2u);

    // The same runes through the fighter's slots: every rune counts, sets in list order.
    Game::RoleRuneData slots;
    EXPECT_EQ(slots.RuneDataMap.size(), 6u);
    // RS_2 comes first here because "a" does, although RS_1 led in the list sorted by colour
    // above.
    EXPECT_EQ(slots.GetSetCount({RuneItem("a", "3203", "R3203"), RuneItem("b", "3201", "R3201"),
                                 RuneItem("c", "7001", ""), RuneItem("d", "3203", "R3203")}),
              (Game::RoleRuneData::SetCountList{{"RS_2", 2}, {"RS_1", 1}}));
}

TEST_F(RuneManagerTest, AttributesSumTheRunesAndSkipItemsWithoutARunePart) {
    const auto worn = RuneManager::AttributeData({Item("k-rune-1")});
    // Capturing starts after the first sum, so the two warnings belong to the plain item and the
    // null entry.
    eng::log::Capture log;
    const auto withPlain = RuneManager::AttributeData({Item("k-rune-1"), RuneItem("plain", "7001", ""), nullptr});
    EXPECT_GT(worn->ATTACK, 0);
    EXPECT_EQ(withPlain->ATTACK, worn->ATTACK);
    EXPECT_FLOAT_EQ(withPlain->CRT_RATE, worn->CRT_RATE);
    EXPECT_EQ(log.Count(eng::log::Level::Warning), 2u);
    EXPECT_EQ(RuneManager::AttributeData({})->ATTACK, 0);
}

} // namespace
