/*
 * Checks which activities the schedule reports as current, running or open for co-op at a fixed
 * game time. The fixture sets the clock and seeds a small activity table; a test may then add
 * groups with SeedSchedule, and without them the queries fall back to the table itself. Results
 * are compared as id lists, so order and repeats count as much as membership. Moving the clock or
 * removing the guild changes the answers without reseeding the table.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "activities/ActivityGroupSetting.h"
#include "activities/ActivityGroupSettingContainer.h"
#include "activities/data/ActivityStaticData.h"
#include "guilds/data/GuildData.h"
#include "support/client/EventTest.h"

namespace {

using Game::ActivityStaticData;

// The schedule's queries on the game clock: Monday 28 Dec 2026, noon.
class ActivityContainerTest : public gc_test::EventTest {
protected:
    // SHUT is the one row with a weekday entry, and its 2 keeps it closed on this Monday; the rows
    // with an empty entry are open. LP and LG share group 10, which the limited-time queries look
    // at.
    void SetUp() override {
        ASSERT_TRUE(loggedIn);
        SetGameClock(At(12, 28, 12));
        SeedActivities("ID,Group,Type,Weeks,CanPVE\n"
                       "D6,6,Element,,0\nD51,51,Element,,0\nSHUT,8,Element,2,0\n"
                       "COOP,52,NetPVE,,1\nGB,6,Gboss,,1\nAB,70,Abyss,,1\nWB,7,WBoss,,1\n"
                       "LP,10,ActivityPoint,,0\nLG,10,Gboss,,1\n");
    }
    const Game::ActivityGroupSettingContainer& Schedule() const { return Activities().ActivityGroupSettingContainer; }
    // A null row becomes the text "null", so a hole in a list shows up as a readable mismatch
    // instead of a crash.
    static std::vector<std::string> Ids(const std::vector<std::shared_ptr<ActivityStaticData>>& rows) {
        std::vector<std::string> ids;
        for (const auto& row : rows)
            ids.push_back(row ? row->ID : "null");
        return ids;
    }
};

TEST_F(ActivityContainerTest, WithoutGroupsEveryRowIsCurrentWhateverItsWeekdaysButNoLimitedTimeOneRuns) {
    EXPECT_EQ(Ids(Schedule().NowAllActivitys()),
              (std::vector<std::string>{"D6", "D51", "SHUT", "COOP", "GB", "AB", "WB", "LP", "LG"}));
    EXPECT_EQ(Schedule().GetLimitedTimeActivity(), nullptr) << "no group has given it a window";
    EXPECT_EQ(Schedule().GetStartTimeSpan(*ActivityStaticData::GetStaticData("D6")).ticks, 0);
    // Sorted by group as text: "51", "6", "7", "70", "8".
    EXPECT_EQ(Ids(Schedule().GetAllActivitys(false)), (std::vector<std::string>{"D51", "D6", "WB", "AB", "SHUT"}));
}

TEST_F(ActivityContainerTest, GroupsGiveTheCurrentRowsOpenTodayInTheirOrderAndARowTwiceForTwoGroups) {
    // The two numbers after the ids are how many days ago the group started and how many days it
    // lasts. For group 51 that is 30 and 7, so it ended 23 days ago. Group 99 is inside D6's slot,
    // so D6 comes once from group 6 and once from group 99, while D51 is not current.
    SeedSchedule({Group("8", {"SHUT"}), Group("6", {"D6"}), Group("99", {"D6", "D51"}), Group("51", {"D51"}, 30, 7)});
    // SHUT is closed on Mondays; the last group ended three weeks ago.
    EXPECT_EQ(Ids(Schedule().NowAllActivitys()), (std::vector<std::string>{"D6", "D6"}));
    EXPECT_TRUE(Schedule().CheckActivity(ActivityStaticData::GetStaticData("D6")));
    EXPECT_FALSE(Schedule().CheckActivity(ActivityStaticData::GetStaticData("D51")));
    EXPECT_FALSE(Schedule().CheckActivity(nullptr));
    // The first group naming the row answers for it.
    const auto& d51 = *ActivityStaticData::GetStaticData("D51");
    // Group 99 comes before group 51 in the seeded order, so it answers for D51 even though D51's
    // slot there has not begun.
    EXPECT_EQ(Schedule().GetGroupSetting(d51)->GroupID, "99");
    // With seven-day slots and a start one day ago, D6 ends in 6 days and D51 seven days later: 7
    // + 7 - 1 = 13.
    EXPECT_NEAR(Schedule().GetEndTimeSpan(d51).TotalDays(), 13, 1e-6) << "its slot after D6's, a day into D6's";
}

TEST_F(ActivityContainerTest, TheLimitedTimeActivityRunsInsideItsGroupsWindowOnly) {
    // Two groups may carry the same id. Each started a day ago and lasts 28 days, so both end 27
    // days from now.
    SeedSchedule({Group("10", {"LP"}, 1, 28), Group("10", {"LG"}, 1, 28)});
    ASSERT_NE(Schedule().GetLimitedTimeActivity(), nullptr);
    EXPECT_EQ(Schedule().GetLimitedTimeActivity()->ID, "LP");
    ASSERT_NE(Schedule().GetLimitedTimeGuildActivity(), nullptr);
    EXPECT_EQ(Schedule().GetLimitedTimeGuildActivity()->ID, "LG");
    // A second past the windows' end: both groups still give their rows, neither runs.
    SetGameClock(At(12, 28, 12).AddDays(27).AddSeconds(1));
    EXPECT_EQ(Ids(Schedule().NowAllActivitys()), (std::vector<std::string>{"LP", "LG"}));
    EXPECT_EQ(Schedule().GetLimitedTimeActivity(), nullptr);
    EXPECT_EQ(Schedule().GetLimitedTimeGuildActivity(), nullptr);
}

TEST_F(ActivityContainerTest, CoopListsLeaveOutTheAbyssTheWorldBossAndAGuildBossWithoutGuildOrWindow) {
    // Without a guild both Gboss rows drop out, GB and LG alike; the new empty guild is enough to
    // bring them back.
    Data().Guild.reset();
    EXPECT_EQ(Ids(Schedule().GetAllMutiPVEActivitys(Data())), (std::vector<std::string>{"COOP"}));
    Data().Guild = std::make_shared<Game::GuildData>();
    EXPECT_EQ(Ids(Schedule().GetAllMutiPVEActivitys(Data())), (std::vector<std::string>{"COOP", "GB", "LG"}));

    // Without groups no group runs a guild boss: only a rewarded query keeps them.
    EXPECT_EQ(Ids(Schedule().GetAllNetPVEActivitys(Data(), false)), (std::vector<std::string>{"COOP"}));
    EXPECT_EQ(Ids(Schedule().GetAllNetPVEActivitys(Data(), true)), (std::vector<std::string>{"COOP", "GB", "LG"}));
    // LG's window began 40 days ago and lasted 7, so it closed 33 days ago, while GB's group is
    // still inside its own.
    SeedSchedule({Group("52", {"COOP"}), Group("6", {"GB"}), Group("10", {"LG"}, 40, 7)});
    // LG's group has ended: it is current (group "10") but no group in its window runs it.
    EXPECT_EQ(Ids(Schedule().GetAllNetPVEActivitys(Data(), false)), (std::vector<std::string>{"COOP", "GB"}));
    // Both GB and LG have this type; the first in order wins. A type without a row gives null.
    EXPECT_EQ(Schedule().GetFirstActivityByType("Gboss")->ID, "GB");
    EXPECT_EQ(Schedule().GetFirstActivityByType("Holiday"), nullptr);
}

} // namespace
