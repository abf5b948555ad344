// The room screens' rows and tables without a server: the rank bands of the co-operative boss rewards and a
// member row built from a template that leaves out the optional widgets.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "challenges/ui/NetPlayerItem.h"
#include "content/LocalizationText.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIObjects.h"
#include "rooms/data/NetPVERewardStaticData.h"
#include "rooms/data/NetPlayerInfo.h"
#include "support/EngineTest.h"
#include "support/client/ClientTest.h"
#include "support/client/ShippedTables.h"

namespace room_test {
namespace {

using Game::NetPVERewardStaticData;

// One lookup and its expected answer. An empty band works as "none" here because no row the suite
// loads has an empty OpenReward.
struct BandCase {
    std::string scene;
    int rank;
    // The OpenReward of the band found, "" for none.
    std::string band;
};

// The reward table is static, so it is loaded once for the whole suite and shared by the cases,
// which only read it.
class RewardBandTest : public ::testing::TestWithParam<BandCase> {
protected:
    static void SetUpTestSuite() {
        // Out of order on purpose: the bands come from the sorted rows of each scene.
        NetPVERewardStaticData::InitStaticData("Rank,Scene,OpenReward,WinReward\n"
                                               "10,B1,top10,w10\n"
                                               "3,B1,top3,w3\n"
                                               "5,B2,other,w\n",
                                               true);
    }
    // Empties the static table again, so these bands do not outlive the suite.
    static void TearDownTestSuite() { NetPVERewardStaticData::Clear(); }
};

// Each row gives only its top rank, and its band starts one past the row before it in the same
// scene. Sorted, B1 has 3 and 10, which gives 1-3 and 4-10; B2 has the single band 1-5.
TEST_P(RewardBandTest, TheRankFallsInTheBandOfItsScene) {
    const BandCase& c = GetParam();
    // The row is null when the scene is unknown (B3) or the rank lies outside its bands (0 and 11
    // in B1).
    const auto row = NetPVERewardStaticData::GetKillBossRewardDrop(c.scene, c.rank);
    EXPECT_EQ(row ? row->OpenReward : "", c.band);
}

// The B1 ranks sit on the edges of the bands: 3 and 4 on either side of the border, 10 and 11
// around the end, 0 just below the start.
INSTANTIATE_TEST_SUITE_P(Bands, RewardBandTest,
                         ::testing::Values(BandCase{"B1", 1, "top3"}, BandCase{"B1", 3, "top3"},
                                           BandCase{"B1", 4, "top10"}, BandCase{"B1", 10, "top10"},
                                           BandCase{"B1", 11, ""}, BandCase{"B1", 0, ""}, BandCase{"B2", 1, "other"},
                                           BandCase{"B3", 1, ""}));

TEST(RewardTable, AReloadWithoutForceKeepsTheRows) {
    NetPVERewardStaticData::InitStaticData("Rank,Scene,OpenReward,WinReward\n2,S,a,b\n", true);
    // With force false and a row already loaded, this text is ignored: neither scene T nor rank 9
    // may show up below.
    NetPVERewardStaticData::InitStaticData("Rank,Scene,OpenReward,WinReward\n9,T,c,d\n", false);
    ASSERT_EQ(NetPVERewardStaticData::Rows().size(), 1u);
    EXPECT_EQ(NetPVERewardStaticData::Rows()[0]->Scene, "S");
    // The only row of a scene starts at rank 1, although its Rank column says 2.
    EXPECT_EQ(NetPVERewardStaticData::Rows()[0]->MinRank, 1);
    NetPVERewardStaticData::Clear();
}

// Writes a row as scene:from-to/reward, for example "S1:1-3/b", so that one string comparison
// checks order, bands and rewards together.
std::string BandRow(const NetPVERewardStaticData& row) {
    return row.Scene + ":" + std::to_string(row.MinRank) + "-" + std::to_string(row.Rank) + "/" + row.OpenReward;
}

class RewardListTest : public gc_test::ClientTest {};

// The rows and bands the table gives for the shipped table and for a table of repeats, as it gave them when it kept
// its rows in a list of its own.
TEST_F(RewardListTest, TheRowsKeepTheirSceneAndRankOrderAndBands) {
    ASSERT_EQ(gc_test::LoadShippedTable("NetPVEReward", &NetPVERewardStaticData::InitStaticData), 0u);
    EXPECT_EQ(gc_test::Listing(NetPVERewardStaticData::Rows(), BandRow),
              "304:1-1/DROP_STAGE_1 304:2-3/DROP_STAGE_1 304:4-10/ 305:1-1/DROP_STAGE_1 305:2-4/");
    // Scenes and ranks out of order, a repeated band (both kept, in table order).
    NetPVERewardStaticData::InitStaticData("Rank,Scene,OpenReward\n7,S2,a\n3,S1,b\n7,S2,c\n2,S2,d\n9,S1,e\n", true);
    // S2 has ranks 2, 7 and 7 once sorted. They give 1-2, then 3-7, and the repeat starts at 8 but
    // still ends at 7, an empty band.
    EXPECT_EQ(gc_test::Listing(NetPVERewardStaticData::Rows(), BandRow),
              "S1:1-3/b S1:4-9/e S2:1-2/d S2:3-7/a S2:8-7/c");
    // Rank 5 lies in 3-7. No rank can lie in 8-7, so the repeated row c is listed without being a
    // possible answer.
    EXPECT_EQ(BandRow(*NetPVERewardStaticData::GetKillBossRewardDrop("S2", 5)), "S2:3-7/a");
}

TEST_F(RewardListTest, ANewRunFindsTheListEmpty) {
    // The first function fills the table and the second tells whether it still holds rows. The
    // fill forces the load, so it takes effect whatever the table held before.
    gc_test::ExpectEachNewRunEmpty(
        {{"boss rewards", [] { NetPVERewardStaticData::InitStaticData("Rank,Scene\n1,S\n", true); },
          [] { return !NetPVERewardStaticData::Rows().empty(); }}});
}

class MemberRowTest : public gc_test::EngineTest {};

TEST_F(MemberRowTest, ARowWithoutItsOptionalWidgetsFillsTheOthers) {
    eng::GameObject* row = eng::ui::CreateUIObject("Row");
    // The children are made before the component is added, because its widget fields are checked
    // straight after AddComponent with no step between.
    for (const char* text : {"Name", "Lv"})
        eng::ui::CreateUIObject(text, row)->AddComponent<eng::ui::Text>();
    for (const char* mark : {"RoomMaster", "IsAI"})
        eng::ui::CreateUIObject(mark, row);
    auto* item = row->AddComponent<Game::NetPlayerItem>();
    ASSERT_TRUE(item->Name && item->Lv && item->RoomMaster && item->IsAI);
    // These three have no child in this row. The member below is ready and has a role, so filling
    // the row must cope with the null fields.
    ASSERT_FALSE(item->WaitingMessage || item->IsReady || item->RoleImage);

    auto member = std::make_shared<Game::NetPlayerInfo>();
    member->Name = "Ayla";
    member->Level = 27;
    member->IsMaster = true;
    member->IsAI = false;
    member->IsReady = true;
    member->RoleIDs = {"1002"};
    item->SetNetPlayerInfo(member);
    EXPECT_EQ(item->Name->text, "Ayla");
    EXPECT_EQ(item->Lv->text, "27");
    EXPECT_TRUE(item->RoomMaster->activeSelf());
    EXPECT_FALSE(item->IsAI->activeSelf());
    // Compares the pointers: the row hands back the very member it was given.
    EXPECT_EQ(item->GetNetPlayerInfo(), member);
}

TEST_F(MemberRowTest, InAskModeTheWaitingTextShowsTheAnswer) {
    eng::GameObject* row = eng::ui::CreateUIObject("Row");
    for (const char* text : {"Name", "WaitingMessage"})
        eng::ui::CreateUIObject(text, row)->AddComponent<eng::ui::Text>();
    eng::ui::CreateUIObject("IsReady", row);
    auto* item = row->AddComponent<Game::NetPlayerItem>();
    auto member = std::make_shared<Game::NetPlayerInfo>();
    member->Name = "Bo";
    // The first fill leaves IsAskMode at its default, so the waiting text stays empty and the
    // ready mark is switched off.
    item->SetNetPlayerInfo(member);
    EXPECT_EQ(item->WaitingMessage->text, "") << "outside ask mode";
    EXPECT_FALSE(item->IsReady->activeSelf());

    item->IsAskMode = true;
    item->SetNetPlayerInfo(member);
    EXPECT_EQ(item->WaitingMessage->text, Game::LocalizationText::Get("UI_Room_Asking"));
    // The row shares this member, but the new answer is checked only after SetNetPlayerInfo is
    // called again, which redraws the row.
    member->ResponseRoom = true;
    member->IsReady = true;
    item->SetNetPlayerInfo(member);
    EXPECT_EQ(item->WaitingMessage->text, Game::LocalizationText::Get("UI_Room_Ask_OK"));
    EXPECT_TRUE(item->IsReady->activeSelf());
}

} // namespace
} // namespace room_test
