/*
 * Keeps a short list of top scores and a daily fight counter, both aged against the game clock.
 * SetBestScore first calls CheckTime, so a score never joins a list from an expired part of the
 * week.
 */
#include "challenges/data/BestKingScoreData.h"

#include <algorithm>
#include <functional>

#include "core/TimeHelper.h"

namespace Game {

namespace {

// 0 Sunday, 1 Monday and Tuesday, 2 Wednesday and Thursday, 3 Friday and Saturday.
int PartOfWeek(eng::DateTime inTime) {
    const int day = inTime.DayOfWeek();
    // Integer division pairs the days: Monday (1 + 1) / 2 = 1, Wednesday 2, Saturday 3.
    return day == 0 ? 0 : (day + 1) / 2;
}

// The count the match rules allow on a weekday.
constexpr int kBestScoreCount = 6;

} // namespace

BestKingScoreData::BestKingScoreData() : Time(TimeHelper::NowTime()) {}

bool BestKingScoreData::CheckResetTime() const {
    const eng::DateTime now = TimeHelper::NowTime();
    // True means the scores are still current, so CheckTime clears on false.
    return TimeHelper::GetWeekOfYear(Time) == TimeHelper::GetWeekOfYear(now) && PartOfWeek(Time) == PartOfWeek(now);
}

void BestKingScoreData::CheckTime() {
    // Must run before Time moves to now below, or the old part of the week could no longer be
    // detected.
    if (!CheckResetTime()) Scores.clear();
    const eng::DateTime now = TimeHelper::NowTime();
    if (Time.Date() != now.Date()) {
        Count = 0;
        Time = now;
    }
}

int BestKingScoreData::GetBestScoreCount() const {
    return Time.DayOfWeek() == 0 ? static_cast<int>(kBestScoreCount * 0.5) : kBestScoreCount;
}

int BestKingScoreData::SetBestScore(int inScore) {
    CheckTime();
    const auto count = static_cast<std::size_t>(GetBestScoreCount());
    if (Scores.size() < count) {
        Scores.push_back(inScore);
        std::sort(Scores.begin(), Scores.end(), std::greater<>());
        return inScore;
    }
    // A full list sorted highest first has its lowest score at the back; a tie with it changes
    // nothing.
    if (Scores.empty() || Scores.back() >= inScore) return 0;
    const int replaced = Scores.back();
    Scores.back() = inScore;
    std::sort(Scores.begin(), Scores.end(), std::greater<>());
    // Replacing a lowest score of 10 with 25 returns 15.
    return inScore - replaced;
}

void BestKingScoreData::OnSceneEnd() {
    Count = std::min(Count + 1, MaxDayFightCount);
}

} // namespace Game
