/*
 * Checks how the installed head-icon service turns a picture or frame id into a resource path,
 * over small in-memory tables. The fixture's constructor installs the social services and loads
 * both tables, and the tests read the result through Paths(). The tables are static data, so a
 * reload or a clear in a test body changes what the next lookup sees; the constructor's forced
 * load puts the fixture's rows back for the next test.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/widgets/WidgetServices.h"
#include "social/SocialInstall.h"
#include "social/data/HeadFrameStaticData.h"
#include "social/data/HeadPicStaticData.h"
#include "support/client/ClientTest.h"

namespace {

// P1 stands first but has the higher Order, so a fallback to Head/C_001 shows that the position in
// the table decides, not the Order column.
constexpr const char* kHeadIconPics = "ID,IconName,Order\nP1,Head/C_001,2\nP2,Head/C_002,1\n";
constexpr const char* kHeadIconFrames = "ID,IconName,AchievementCount\n1,Frame_01,0\nF2,Frame_02,10\n";

// The widgets' head-icon paths as the social install answers them, over two small tables.
class HeadIconTablesTest : public gc_test::ClientTest {
protected:
    HeadIconTablesTest() {
        Game::InstallSocial(services);
        Game::HeadPicStaticData::InitStaticData(kHeadIconPics, true);
        Game::HeadFrameStaticData::InitStaticData(kHeadIconFrames, true);
    }
    Game::HeadIconPaths& Paths() { return services.Get<Game::HeadIconPaths>(); }
};

TEST_F(HeadIconTablesTest, PicturesFallBackToTheFirstRowAndFramesReadTheEmptyIdAsOne) {
    struct Case {
        const char* id;
        std::string pic;
        std::optional<std::string> frame;
    };
    const Case cases[] = {
        {"P2", "Icon/Head/C_002", std::nullopt},
        {"unknown", "Icon/Head/C_001", std::nullopt},
        {"", "Icon/Head/C_001", "Icon/HeadFrame/Frame_01"},
        {"F2", "Icon/Head/C_001", "Icon/HeadFrame/Frame_02"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(Paths().HeadPic(c.id), c.pic);
        EXPECT_EQ(Paths().HeadFrame(c.id), c.frame);
    }
}

TEST_F(HeadIconTablesTest, AForcedReadKeepsTheFirstReadsDefaultPictureAndAnUnforcedOneKeepsTheRows) {
    Game::HeadPicStaticData::InitStaticData("ID,IconName\nQ1,Head/C_009\n", false);
    EXPECT_EQ(Paths().HeadPic("P2"), "Icon/Head/C_002");

    Game::HeadPicStaticData::InitStaticData("ID,IconName\nQ1,Head/C_009\n", true);
    EXPECT_EQ(Paths().HeadPic("Q1"), "Icon/Head/C_009");
    // P2 is gone from the new table, and the fallback is P1's picture from the constructor's read,
    // not Q1's Head/C_009.
    EXPECT_EQ(Paths().HeadPic("P2"), "Icon/Head/C_001");
    ASSERT_EQ(Game::HeadPicStaticData::AllDatas().size(), 1u);
}

TEST_F(HeadIconTablesTest, ARepeatedIdIsListedTwiceAndFoundAsItsLaterRow) {
    Game::HeadPicStaticData::InitStaticData("ID,IconName\nP1,Head/C_001\nP2,Head/C_002\nP1,Head/C_003\n", true);
    ASSERT_EQ(Game::HeadPicStaticData::AllDatas().size(), 3u) << "every row, in table order";
    EXPECT_EQ(Game::HeadPicStaticData::AllDatas()[2]->IconName, "Head/C_003");
    EXPECT_EQ(Paths().HeadPic("P1"), "Icon/Head/C_003");
    Game::HeadFrameStaticData::InitStaticData("ID,IconName,AchievementCount\n1,Frame_01,0\nF2,Frame_02,10\n"
                                              "1,Frame_03,20\n",
                                              true);
    EXPECT_EQ(Paths().HeadFrame(""), "Icon/HeadFrame/Frame_03");
    // The id lookup now gives Frame_03 for 1, yet the count 0 still stands in the earlier row,
    // which the walk has to reach.
    const auto first = Game::HeadFrameStaticData::GetStaticDataByAchievementCount(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->IconName, "Frame_01") << "the frame walk goes through every row";
}

TEST_F(HeadIconTablesTest, WithoutTablesNoPathIsGiven) {
    Game::HeadPicStaticData::Clear();
    Game::HeadFrameStaticData::Clear();
    EXPECT_EQ(Paths().HeadPic("P1"), "");
    EXPECT_EQ(Paths().HeadFrame(""), std::nullopt);
}

} // namespace
