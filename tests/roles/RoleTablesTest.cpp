#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/MathHelper.h"
#include "engine/base/Random.h"
#include "roles/data/DateExpStaticData.h"
#include "roles/data/FashionStaticData.h"
#include "roles/data/RoleDateStaticData.h"
#include "support/client/AccountServerTest.h"

namespace {

using Game::DateExpStaticData;
using Game::FashionStaticData;
using Game::RoleDateStaticData;

class RoleTables : public ::testing::Test {
protected:
    ~RoleTables() override {
        DateExpStaticData::Clear();
        RoleDateStaticData::Clear();
        FashionStaticData::Clear();
    }
};

// Levels listed out of order come back sorted; the last of five is the top level; a level or group that is not in
// the table gives no experience.
TEST_F(RoleTables, AnAffectionCurveIsSortedByLevelAndItsLastLevelIsTheTop) {
    DateExpStaticData::InitStaticData("Group,Level,Exp\nG,3,300\nG,1,100\nG,5,0\nG,2,200\nG,4,400\n,1,9\n", true);
    std::vector<int> levels;
    for (const auto& row : DateExpStaticData::GetStaticDataList("G"))
        levels.push_back(row->Level);
    EXPECT_EQ(levels, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_TRUE(DateExpStaticData::GetStaticData("G", 5)->IsMaxLevel());
    EXPECT_FALSE(DateExpStaticData::GetStaticData("G", 4)->IsMaxLevel());
    EXPECT_EQ(DateExpStaticData::GetExp("G", 4), 400);
    EXPECT_EQ(DateExpStaticData::GetExp("G", 6), 0);
    EXPECT_EQ(DateExpStaticData::GetExp("H", 1), 0);
    EXPECT_TRUE(DateExpStaticData::GetStaticDataList("").empty());
}

// The row of a role is found by its id's text; a second row of the same id is ignored; the liked gifts keep empty
// parts.
TEST_F(RoleTables, ADatingRowIsKeyedByItsIdTextAndTheFirstOfTwoStays) {
    RoleDateStaticData::InitStaticData("ID,DateGroup,DateItem,DateLV2,RoleIntroduce,RoleIntroduceSound\n"
                                       "1005,G,7-8,4,Intro,VIntro\n1005,H,9,0,,\n1006,G,,0,,\n",
                                       true);
    const auto row = RoleDateStaticData::GetStaticData("1005");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->DateGroup, "G");
    EXPECT_EQ(row->DateLV2, 4);
    EXPECT_EQ(row->LikeItenList(), (std::vector<std::string>{"7", "8"}));
    EXPECT_EQ(row->RoleIntroduceTalkAndSound(), (RoleDateStaticData::TalkSound{"Intro", "VIntro"}));
    EXPECT_EQ(RoleDateStaticData::GetStaticData("1006")->LikeItenList(), (std::vector<std::string>{""}));
}

// A liked gift always gets the first line; any other gift one of the two others, both in time; the lobby lines are
// all drawn.
TEST_F(RoleTables, ALikedGiftGetsTheFirstLineAndOthersNeverDo) {
    RoleDateStaticData::InitStaticData("ID,Talk1,Talk2,Talk3,Sound1,Sound2,Sound3,LobbyTalk1,LobbyTalk2,LobbyTalk3\n"
                                       "1,T1,T2,T3,S1,S2,S3,L1,L2,L3\n",
                                       true);
    Game::MathHelper::Generator().Seed(7);
    const auto row = RoleDateStaticData::GetStaticData("1");
    std::set<std::string> others;
    std::set<std::string> lobby;
    for (int i = 0; i < 60; ++i) {
        EXPECT_EQ(row->TalkAndSound(true), (RoleDateStaticData::TalkSound{"T1", "S1"}));
        const auto other = row->TalkAndSound(false);
        EXPECT_NE(other.first, "T1");
        EXPECT_EQ(other.second, "S" + other.first.substr(1));
        others.insert(other.first);
        lobby.insert(row->LobbyTalkAndSound().first);
    }
    EXPECT_EQ(others, (std::set<std::string>{"T2", "T3"}));
    EXPECT_EQ(lobby, (std::set<std::string>{"L1", "L2", "L3"}));
}

// A later row of the same skin replaces the earlier one in its place; a gated skin is listed only with its switch
// set; rows with an empty id are skipped.
TEST_F(RoleTables, ARolesSkinsFollowTheTableAndTheirSwitches) {
    FashionStaticData::InitStaticData("ID,Role,Image,AttributeGroup,Source,Version\n3,R,A,,0,\n501,R,B,G1-G2-,1,7\n"
                                      "502,Q,C,,0,\n3,R,D,,2,\n,R,E,,0,\n",
                                      true);
    const auto ids = [](const std::vector<std::shared_ptr<FashionStaticData>>& rows) {
        std::vector<std::string> out;
        for (const auto& row : rows)
            out.push_back(row->ID);
        return out;
    };
    EXPECT_EQ(ids(FashionStaticData::GetStaticDataListByRole("R", gc_test::Switches({7}))),
              (std::vector<std::string>{"3", "501"}));
    EXPECT_EQ(ids(FashionStaticData::GetStaticDataListByRole("R", gc_test::Switches({6}))),
              (std::vector<std::string>{"3"}));
    EXPECT_TRUE(FashionStaticData::GetStaticDataListByRole("", gc_test::Switches({7})).empty());
    const auto replaced = FashionStaticData::GetStaticData("3");
    EXPECT_EQ(replaced->Image, "D");
    EXPECT_EQ(replaced->Source, 2);
    EXPECT_EQ(replaced->SkinImageFullName(), "Icon/character/D");
    EXPECT_EQ(FashionStaticData::GetStaticData("501")->AttributeGroupList(), (std::vector<std::string>{"G1", "G2"}));
}

struct DefaultSkinCase {
    const char* id;
    bool isDefault;
};
class DefaultSkinIDs : public ::testing::TestWithParam<DefaultSkinCase> {};

TEST_P(DefaultSkinIDs, SkinsUpTo500AreDefaults) {
    FashionStaticData row;
    row.ID = GetParam().id;
    EXPECT_EQ(row.IsDefaultID(), GetParam().isDefault) << GetParam().id;
}

INSTANTIATE_TEST_SUITE_P(Ids, DefaultSkinIDs,
                         ::testing::Values(DefaultSkinCase{"", true}, DefaultSkinCase{"3", true},
                                           DefaultSkinCase{"500", true}, DefaultSkinCase{"501", false},
                                           DefaultSkinCase{"-3", true}, DefaultSkinCase{"x1", false}));

} // namespace
