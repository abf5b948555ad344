/*
 * Checks the score records of the king challenge: levels read from a score, the JSON reply of the
 * ranking, and the way stored scores, fight counts and the current buff follow the calendar. The
 * first tests need no clock and work on plain rows. The others run on a fixture that pins the game
 * clock to a moment in March 2026 and moves it forward by hand, because weekly, part-of-week and
 * daily resets are decided by comparing a stored time with the present one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "challenges/ChallengesTestSupport.h"
#include "challenges/data/BestKingScoreData.h"
#include "challenges/data/KingRankData.h"
#include "challenges/data/KingScore.h"
#include "challenges/data/KingSetting.h"
#include "core/TimeHelper.h"
#include "engine/core/Clock.h"
#include "net/json/JsonSerializer.h"
#include "rooms/KingRankDataList.h"
#include "support/EngineTest.h"

namespace king_records_test {

using Game::BestKingScoreData;
using Game::KingScore;

// A level is the number of thresholds the score has reached, with the threshold itself included:
// 299 is still level 1 and 300 is level 2. Below the first threshold of 0 there is level 0, and
// past 2400 the level stays at 8.
TEST(KingScoreTest, LevelsCountTheThresholdsReached) {
    struct Case {
        int score, level;
    };
    for (const Case& c : {Case{-1, 0}, Case{0, 1}, Case{299, 1}, Case{300, 2}, Case{1599, 5}, Case{1600, 6},
                          Case{2399, 7}, Case{2400, 8}, Case{100000, 8}}) {
        SCOPED_TRACE(c.score);
        EXPECT_EQ(KingScore::GetScoreLevel(c.score), c.level);
        // The row must give the same level as the static function, so both forms are checked with
        // one score.
        Game::KingRankData row;
        row.Score = c.score;
        EXPECT_EQ(row.ScoreLevel(), c.level);
    }
}

TEST(KingScoreTest, CopyToTakesTheScoreCountsAndPictures) {
    Game::KingRankData from;
    from.Score = 5;
    from.Kill = 4;
    from.BossKill = 3;
    from.Dead = 2;
    from.HeadPic = "P";
    from.HeadFrame = "F";
    from.Name = "not copied";
    Game::KingRankData to;
    from.CopyTo(to);
    // The four numbers differ from one another, so two fields swapped in the copy would show here.
    EXPECT_EQ(std::vector<int>({to.Score, to.Kill, to.BossKill, to.Dead}), std::vector<int>({5, 4, 3, 2}));
    EXPECT_EQ(to.HeadPic + to.HeadFrame, "PF");
    EXPECT_EQ(to.Name, "");
}

TEST(KingScoreTest, TheRankingReplyReadsTheDerivedRowsAndTheSetting) {
    const challenges_test::PlainKeys plainKeys;
    const auto json = nlohmann::ordered_json::parse(R"({
        "Settings": {"_id": "s", "Day": 3, "Buffs": [{"BuffID": "905"}]},
        "MyData": {"Rank": 4, "Score": 700, "Name": "Me", "FightValue": 1200, "RoleIDs": ["1", "2"]},
        "RankList": [{"Rank": 1, "Score": 2500, "Kill": 9}],
        "BestData": {"Scores": [90, 80], "Count": 2}})");
    const auto list = Game::JsonSerializer::Deserialize<Game::KingRankDataList>(json);
    ASSERT_TRUE(list);
    ASSERT_TRUE(list->Settings && list->MyData && list->BestData);
    EXPECT_EQ(list->Settings->Day, 3);
    // One buff means the reply's list stands alone; the default buff of a constructed setting is
    // not kept beside it.
    ASSERT_EQ(list->Settings->Buffs.size(), 1u);
    EXPECT_EQ(list->Settings->Buffs[0]->BuffID, "905");
    // The reply names no icon, so a field absent from the JSON keeps the value its object was
    // constructed with.
    EXPECT_EQ(list->Settings->Buffs[0]->Icon, "UI/MonsterImage/King_001");
    EXPECT_EQ(list->MyData->Rank, 4);
    EXPECT_EQ(list->MyData->ScoreLevel(), 3);
    EXPECT_EQ(list->MyData->RoleIDs, (std::vector<std::string>{"1", "2"}));
    ASSERT_EQ(list->RankList.size(), 1u);
    EXPECT_EQ(list->RankList[0]->Kill, 9);
    EXPECT_EQ(list->BestData->Scores, (std::vector<int>{90, 80}));
    // A reply without them keeps the constructed ones.
    const auto empty = Game::JsonSerializer::Deserialize<Game::KingRankDataList>(nlohmann::ordered_json::object());
    ASSERT_TRUE(empty && empty->Settings && empty->BestData);
    EXPECT_EQ(empty->Settings->Buffs.size(), 1u);
}

// The game clock runs at UTC; 2026-03-04 is a Wednesday.
class KingClockTest : public gc_test::EngineTest {
protected:
    // The time zone offset is static and outlives the test, so the destructor puts it back to 8
    // for whatever runs next. With offset 0 the hours given to At are also the hours of the game
    // day.
    KingClockTest() {
        Game::TimeHelper::SetTimeZoneUtcOffset(0);
        At(4, 12);
    }
    ~KingClockTest() override { Game::TimeHelper::SetTimeZoneUtcOffset(8); }
    void At(int day, int hour) {
        engine->manualClock()->SetUtcNow(*eng::DateTime::FromYMDHMS(2026, 3, day, hour, 0, 0));
    }
};

// The week begins on Monday at 00:00. Seen from Wednesday the 4th, Monday the 2nd is the same week
// and the score stays, while Sunday the 1st at 23:00 belongs to the week before, so the score
// drops to 0 and the call returns true.
TEST_F(KingClockTest, AScoreOfAnotherWeekStartsAgain) {
    Game::KingRankData row;
    row.Score = 900;
    EXPECT_FALSE(row.ResetScore(*eng::DateTime::FromYMDHMS(2026, 3, 2, 0, 0, 0)));
    EXPECT_EQ(row.Score, 900);
    EXPECT_TRUE(row.ResetScore(*eng::DateTime::FromYMDHMS(2026, 3, 1, 23, 0, 0)));
    EXPECT_EQ(row.Score, 0);
}

TEST_F(KingClockTest, ABetterScoreReplacesTheLowestKept) {
    BestKingScoreData best;
    best.Scores = {100, 90, 80, 70, 60, 50};
    // The return value is what the total gains, not the score itself: 75 pushes out the lowest,
    // 50, and yields 25. The list stays at six entries in descending order, and a score under the
    // lowest yields 0.
    EXPECT_EQ(best.SetBestScore(75), 25);
    EXPECT_EQ(best.Scores, (std::vector<int>{100, 90, 80, 75, 70, 60}));
    EXPECT_EQ(best.SetBestScore(40), 0);
    EXPECT_EQ(best.Scores, (std::vector<int>{100, 90, 80, 75, 70, 60}));
    // Thursday is the same part of the week.
    At(5, 9);
    EXPECT_EQ(best.SetBestScore(61), 1);
    // Friday starts a new part: the list is cleared and the score is kept as it is.
    At(6, 9);
    EXPECT_EQ(best.SetBestScore(40), 40);
    EXPECT_EQ(best.Scores, (std::vector<int>{40}));
}

// While the list has room, a score counts in full. Once three are held, 5 is below the lowest and
// gives nothing, and 25 takes the place of 10 for a gain of 15.
TEST_F(KingClockTest, OnASundayThreeScoresCount) {
    At(8, 10);
    BestKingScoreData best;
    for (int score : {10, 20, 30})
        EXPECT_EQ(best.SetBestScore(score), score);
    EXPECT_EQ(best.GetBestScoreCount(), 3);
    EXPECT_EQ(best.SetBestScore(5), 0);
    EXPECT_EQ(best.SetBestScore(25), 15);
    EXPECT_EQ(best.Scores, (std::vector<int>{30, 25, 20}));
    // Monday is the next week: six count again.
    At(9, 10);
    best.CheckTime();
    EXPECT_TRUE(best.Scores.empty());
    EXPECT_EQ(best.GetBestScoreCount(), 6);
}

// Counting stops at six although eight fights end. The two checks differ at the limit: CheckCount
// already refuses at 6, while CheckCount_InServer accepts 6 and refuses from 7.
TEST_F(KingClockTest, SixFightsADayCount) {
    BestKingScoreData best;
    for (int i = 0; i < 8; ++i)
        best.OnSceneEnd();
    EXPECT_EQ(best.Count, 6);
    EXPECT_FALSE(best.CheckCount());
    EXPECT_TRUE(best.CheckCount_InServer());
    best.Count = 7;
    EXPECT_FALSE(best.CheckCount_InServer());
    // The next day the count starts again.
    At(5, 0);
    best.CheckTime();
    EXPECT_EQ(best.Count, 0);
    EXPECT_EQ(best.Time, Game::TimeHelper::NowTime());
}

// The buff index is the number of whole steps since the start, wrapped around the list. With Day
// 7, 15 days make 2 steps and give the third buff, and 21 days make 3 steps and wrap to the first.
// A Day of 0 works as steps of one day: 4 days with three buffs give index 1.
TEST_F(KingClockTest, TheBuffFollowsTheDaysSinceTheStart) {
    Game::KingSetting setting;
    // An empty list has no buff to pick and yields null.
    EXPECT_FALSE(setting.NowBuffSetting());
    for (const char* id : {"1", "2", "3"}) {
        auto buff = std::make_shared<Game::KingBuffSetting>();
        buff->BuffID = id;
        setting.Buffs.push_back(buff);
    }
    struct Case {
        double daysAgo;
        int day;
        const char* buff;
    };
    // A start after now counts as the first step rather than indexing before the list.
    for (const Case& c : {Case{15, 7, "3"}, Case{21, 7, "1"}, Case{6.9, 7, "1"}, Case{7, 7, "2"}, Case{-3, 7, "1"},
                          Case{-30, 7, "1"}, Case{2, 0, "3"}, Case{4, 0, "2"}}) {
        SCOPED_TRACE(c.daysAgo);
        setting.Day = c.day;
        setting.StartDateTime = Game::TimeHelper::NowTime().AddDays(-c.daysAgo);
        const auto buff = setting.NowBuffSetting();
        ASSERT_TRUE(buff);
        EXPECT_EQ(buff->BuffID, c.buff);
    }
}

TEST_F(KingClockTest, TheDefaultSettingHoldsOneDefaultBuffFromYesterday) {
    const auto setting = Game::KingSetting::CreateDefaultSetting();
    EXPECT_EQ(setting->Day, 7);
    EXPECT_EQ(setting->StartDateTime, Game::TimeHelper::NowTime().AddDays(-1));
    // One day into a step of seven is still step 0, which picks the only buff in the list.
    const auto buff = setting->NowBuffSetting();
    ASSERT_TRUE(buff);
    EXPECT_EQ(buff->BuffID, "903");
    EXPECT_EQ(buff->Description, "UI_PVP_KingDescription1");
}

} // namespace king_records_test
