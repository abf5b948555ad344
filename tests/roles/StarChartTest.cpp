/*
 * Checks how a star chart is stored, bought and read back. Open stars are kept per role type as a
 * base64 bit set indexed by star id, and the parent, cost, level, page and bonus rules are
 * computed from that set together with the static chart table. The first fixture works on StarInfo
 * and the table alone, while the server fixture buys nodes through StarManager and compares the
 * local chart with the server's. Some tests replace the chart table, which is static, so each
 * fixture of the first kind loads the demo rows when it is built.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/model/AccountManager.h"
#include "character/data/AttributeData.h"
#include "character/data/AttributeStaticData.h"
#include "character/data/RoleData.h"
#include "core/BaseBitData.h"
#include "roles/StarManager.h"
#include "roles/data/StarInfo.h"
#include "roles/data/StarStaticData.h"
#include "support/client/AccountServerTest.h"
#include "support/client/DemoTables.h"
#include "support/client/ShippedTables.h"

namespace {

using Game::StarInfo;
using Game::StarManager;
using Game::StarStaticData;

// The demo chart (role type ""): page 1 holds stars 1 (start), 2, 3, 4 (level 2), 5 (no cost given), 6, 9 (position
// 32) and the last star 10; page 2 (behind switch 5) holds 11 (parent 9 on page 1), 12 and the last star 13. A table
// cell "0" reads as empty, so the table holds no star 0.
class StarChartTest : public gc_test::ClientTest {
protected:
    StarChartTest() { gc_test::LoadDemoTables(); }
    // Looks a star up in the demo chart's role type. Callers pass the raw pointer on only within
    // the same expression, while the returned shared pointer is still alive.
    static std::shared_ptr<Game::StarData> Row(const std::string& id) { return StarStaticData::GetStarData("", id); }
    // Reduces rows to their ids in the order given, so that a comparison also checks the order.
    static std::vector<std::string> Ids(const std::vector<std::shared_ptr<Game::StarData>>& rows) {
        std::vector<std::string> out;
        for (const auto& row : rows)
            out.push_back(row->StarID);
        return out;
    }
};

// Star 0 sets bit 0 of the first byte, which is 1, or "AQ==" in base64. Star 9 falls in byte 9 / 8
// = 1 at bit 9 % 8 = 1, so the second byte becomes 2 and the set grows to hold it.
TEST_F(StarChartTest, StarIdsAreBitIndicesOfTheBase64Set) {
    StarInfo info;
    Game::StarData first;
    first.StarID = "0";
    ASSERT_TRUE(info.SaveData("", &first));
    EXPECT_EQ(info.RoleStarMap.at(""), "AQ==");
    ASSERT_TRUE(info.SaveData("", Row("9").get()));
    EXPECT_EQ(Game::BaseBitData(info.RoleStarMap.at("")).Bytes, (std::vector<std::uint8_t>{1, 2}));
    EXPECT_TRUE(info.IsEquip("", "9"));
    EXPECT_FALSE(info.IsEquip("", "8"));
    EXPECT_FALSE(info.IsEquip("3", "9")); // another role type has its own bits
    // Bit 0 is set as well, but the table has no star 0, so the list of open stars holds only
    // those that have a row.
    EXPECT_EQ(Ids(info.GetEquipStarDatas("")), (std::vector<std::string>{"9"}));
}

// Text that is not base64 decodes to no bytes, which reads as nothing open instead of failing. Ids
// must be numbers because they serve as bit indices, so "S1" can be neither saved nor found open.
TEST_F(StarChartTest, BadBitsAndBadIdsOpenNothing) {
    StarInfo info;
    info.RoleStarMap[""] = "not base64!";
    EXPECT_FALSE(info.IsEquip("", "0"));
    EXPECT_TRUE(info.GetRoleStarBitData("").Bytes.empty());
    Game::StarData odd;
    odd.StarID = "S1";
    EXPECT_FALSE(info.SaveData("", &odd));
    EXPECT_FALSE(info.SaveData("", nullptr));
    EXPECT_FALSE(info.IsEquip("", "S1"));
}

// With 20 points star 1 can be bought, while star 2 must wait for its parent even though its cost
// of 20 is covered.
TEST_F(StarChartTest, NodeChecks) {
    StarInfo info;
    info.DKP = 20;
    EXPECT_TRUE(info.IsParentEquip(Row("1").get())); // a start node, nothing open
    EXPECT_FALSE(info.IsParentEquip(Row("2").get()));
    EXPECT_TRUE(info.IsCanUpgrade(Row("1").get(), 1));
    EXPECT_FALSE(info.IsCanUpgrade(Row("2").get(), 1));
    EXPECT_EQ(Row("5")->NeedCount, StarManager::DefaultDKP);  // an empty cost cell can never be met
    EXPECT_EQ(Row("10")->NeedCount, StarManager::DefaultDKP); // nor a "0" one
    // SaveData only sets the bit and takes no points. The 20 points therefore still meet star 2's
    // cost exactly, and star 1 can no longer be opened a second time.
    info.SaveData("", Row("1").get());
    EXPECT_FALSE(info.IsCanEquip(Row("1").get()));
    EXPECT_TRUE(info.IsCanUpgrade(Row("2").get(), 1));
    EXPECT_FALSE(info.IsMeetLevel(Row("4").get(), 1));
    EXPECT_EQ(StarInfo::GetLastStarData(Row("2").get()), Row("10"));
}

// Page 2 starts with star 11, which is behind switch 5, so the whole page goes when that switch is
// off. A null switch string means no filtering, and an unknown role type or page gives null, not
// an empty collection.
TEST_F(StarChartTest, SwitchBitsDropPagesByTheirFirstRow) {
    const std::string off = gc_test::Switches({1});
    const std::string on = gc_test::Switches({5});
    ASSERT_EQ(StarStaticData::GetStarDatas("", &off)->size(), 1u);
    ASSERT_EQ(StarStaticData::GetStarDatas("", &on)->size(), 2u);
    EXPECT_EQ(StarStaticData::GetStarDatas("", nullptr)->size(), 2u);
    EXPECT_EQ(StarStaticData::GetStarDatas("nope", nullptr), nullptr);
    EXPECT_EQ(StarStaticData::GetStarDatas("", "3"), nullptr);
}

// Both rows carry id 1 for role type R, on pages 1 and 2. Each page keeps its own row, while the
// lookup by id must settle on the first, with attribute A.
TEST_F(StarChartTest, DuplicateIdsStayInTheirPagesButLookupsFindTheFirst) {
    StarStaticData::InitStaticData("StarID,RoleID,Page,StarPosition,AttributeID\n1,R,1,0,A\n1,R,2,0,B\n", true);
    EXPECT_EQ(StarStaticData::GetStarDatas("R", "2")->size(), 1u);
    EXPECT_EQ(StarStaticData::GetStarData("R", "1")->AttributeID, "A");
}

// Stars 1, 2 and 3 together give 10 + 20 + 10 = 40 ATTACK. Numbers are summed in AddupValue, while
// text such as a skill id goes to AddupValue2. A role type with no open stars yields an empty map.
TEST_F(StarChartTest, TheBonusAddsNumbersAndJoinsTexts) {
    StarInfo info;
    for (const char* id : {"1", "2", "3"})
        info.SaveData("", Row(id).get());
    auto bonus = info.GetEquipAttributeGroupDatas("");
    EXPECT_FLOAT_EQ(bonus.at("ATTACK").AddupValue, 10 + 20 + 10);
    EXPECT_FLOAT_EQ(bonus.at("MAX_HP").AddupValue, 200);
    EXPECT_EQ(bonus.at("BONUS_SKILL").AddupValue2, "BS01");
    EXPECT_TRUE(info.GetEquipAttributeGroupDatas("3").empty());
}

// A number sent as text is not converted, and a reply that is not an object must not throw; both
// give 0.
TEST_F(StarChartTest, TheRepliedPointsAreReadAsAnIntegerOrZero) {
    using Json = nlohmann::ordered_json;
    EXPECT_EQ(StarManager::ReadNowDKP(Json{{"NowDKP", 7}}), 7);
    EXPECT_EQ(StarManager::ReadNowDKP(Json::object()), 0);
    EXPECT_EQ(StarManager::ReadNowDKP(Json{{"NowDKP", "7"}}), 0);
    EXPECT_EQ(StarManager::ReadNowDKP(Json::array()), 0);
}

// Attributes are computed when ResetAttribute runs, so it has to be called again after the star is
// saved. The starting value is copied into an int first, because the second call renews the data
// it came from.
TEST_F(StarChartTest, ABoughtNodeRaisesEveryRolesAttributes) {
    Game::AccountData account;
    Game::RoleData role;
    role.StaticID = "1001";
    role.ResetAttribute(account);
    const int before = role.Attr->AttributeStaticData()->ATTACK;
    account.StarInfo->SaveData(StarManager::ChartRoleType, Row("1").get());
    role.ResetAttribute(account);
    EXPECT_EQ(role.Attr->AttributeStaticData()->ATTACK, before + 10);
}

// The known account holds 200 star points at level 5.
class StarServerTest : public gc_test::RequestsServerTest {
protected:
    // Buys one node through the server and waits for the answer. An empty result is success, and
    // "unanswered" remains if no callback arrives.
    std::string Open(const std::string& id) {
        bool done = false;
        std::string result = "unanswered";
        account->StarManager->StarUpgrade(StarStaticData::GetStarData("", id), [&](const std::string& text) {
            result = text;
            done = true;
        });
        WaitFor([&] { return done; });
        return result;
    }
    StarInfo& Chart() { return *account->StarManager->StarInfo(); }
};

// The order matters, as each node needs its parent open: 11 follows 9 from page 1. After 11 the
// page still lacks 12; once 12 is bought, the only star left on page 2 is its last one, 13, which
// opens with it at no cost. The purchases add up to 190, leaving 10 points.
TEST_F(StarServerTest, OpeningThePagesLastOtherNodeOpensItsLastStar) {
    for (const char* id : {"1", "2", "3", "9", "11"})
        ASSERT_EQ(Open(id), "") << id;
    EXPECT_FALSE(Chart().IsEquip("", "13"));
    EXPECT_FALSE(Chart().IsEquip("", "10")); // star 5 of page 1 is still closed
    ASSERT_EQ(Open("12"), "");
    EXPECT_TRUE(Chart().IsEquip("", "13"));
    EXPECT_EQ(Chart().DKP, 200 - 10 - 20 - 20 - 40 - 50 - 50);
    const auto sent = SentTo("StarHandler.StarUpgrade");
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent[0]["StraID"], "1");
    EXPECT_EQ(sent[0]["RoleID"], "");
    // The server keeps the same chart.
    const auto local = Chart().RoleStarMap;
    bool queried = false;
    // The callback stores ok itself, so a failed query leaves the flag false and the wait fails
    // the test.
    account->StarManager->QueryStarInfo([&](bool ok) { queried = ok; });
    ASSERT_TRUE(WaitFor([&] { return queried; }));
    EXPECT_EQ(Chart().RoleStarMap, local);
}

// The map must stay empty, so a refused purchase may not even create an entry for the role type.
TEST_F(StarServerTest, ARefusedNodeChangesNothing) {
    EXPECT_EQ(Open("2"), "UI_Star_ErrMsg_UpgradeError"); // its parent is closed
    EXPECT_EQ(Open("5"), "UI_Star_ErrMsg_UpgradeError"); // no cost given
    EXPECT_EQ(Chart().DKP, 200);
    EXPECT_TRUE(Chart().RoleStarMap.empty());
}

// The points change on the server only, so the local chart shows 200 until the next query brings
// 77.
TEST_F(StarServerTest, TheGmRouteSetsThePoints) {
    bool set = false;
    account->StarManager->GM_SetStarDKP(77, [&](bool ok) { set = ok; });
    ASSERT_TRUE(WaitFor([&] { return set; }));
    EXPECT_EQ(Chart().DKP, 200); // nothing changes locally
    bool queried = false;
    account->StarManager->QueryStarInfo([&](bool ok) { queried = ok; });
    ASSERT_TRUE(WaitFor([&] { return queried; }));
    EXPECT_EQ(Chart().DKP, 77);
}

// Writes each page as its number, a colon and its star ids, with a space after every page, such as
// "2:11 12 13 ". An unknown role type gives "none", so it can be told apart from a chart without
// pages.
std::string StarPages(const std::string& role, const std::string* switches) {
    const auto pages = StarStaticData::GetStarDatas(role, switches);
    if (!pages) return "none";
    std::string out;
    for (const auto& [page, rows] : *pages)
        out += page + ":" + gc_test::Listing(rows, [](const Game::StarData& row) { return row.StarID; }) + " ";
    return out;
}

// The shipped chart's pages and stars, as the table gave them when it kept its rows in maps of its own.
TEST_F(StarChartTest, TheShippedChartKeepsItsPagesInTableOrder) {
    ASSERT_EQ(gc_test::LoadShippedTable("Star", &StarStaticData::InitStaticData), 0u);
    const std::string off = gc_test::Switches({1});
    EXPECT_EQ(StarPages("", nullptr) + "| " + StarPages("", &off),
              "1:1 2 3 4 5 6 9 10 2:11 12 13 | 1:1 2 3 4 5 6 9 10 ");
    EXPECT_EQ(
        gc_test::Listing(*StarStaticData::GetStarDatas("", "2"),
                         [](const Game::StarData& row) { return row.StarID + "/" + std::to_string(row.StarPosition); }),
        "11/0 12/1 13/99");
    EXPECT_EQ(StarStaticData::GetStarData("", "12")->Junction, "11");

    // Roles and pages interleaved, a repeated star (in its page; lookups find the first).
    StarStaticData::InitStaticData("StarID,RoleID,Page,Junction\n1,R,2,a\n2,Q,1,b\n3,R,1,c\n1,R,1,d\n4,R,2,e\n", true);
    // Pages come in order of first appearance, not by number: R's first row is on page 2, so that
    // page leads. The repeated star 1 stands after 3 on page 1, where its row was read.
    EXPECT_EQ(StarPages("R", nullptr) + "| " + StarPages("Q", nullptr), "2:1 4 1:3 1 | 1:2 ");
    EXPECT_EQ(StarStaticData::GetStarData("R", "1")->Junction, "a");
    EXPECT_EQ(StarStaticData::GetStarDatas("Q", "2"), nullptr);
}

// Pairs a loader with a probe that is true if either the page view or the lookup by id still finds
// R's row, so a leftover in just one of them is noticed.
TEST_F(StarChartTest, ANewRunFindsNoChart) {
    gc_test::ExpectEachNewRunEmpty(
        {{"stars", [] { StarStaticData::InitStaticData("StarID,RoleID,Page\n1,R,1\n", true); },
          [] {
              return StarStaticData::GetStarDatas("R", nullptr) != nullptr ||
                     StarStaticData::GetStarData("R", "1") != nullptr;
          }}});
}

} // namespace
