#pragma once

#include <optional>
#include <string>
#include <vector>

#include "account/data/AccountSubInfo.h"
#include "engine/base/DateTime.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// The player's ladder record of stored-team fights as the server keeps it, with the player's public summary. The
// client's screens read only the reward rule; the other operations are the server's.
class AIPVPRankData : public AccountSubInfo {
public:
    static constexpr const char* SingleDropID = "87001";
    // Drops of the extra rewards after 3, 6 and 9 breaks of a set.
    static constexpr const char* ThreeDropID = "87002";
    static constexpr const char* SixDropID = "87003";
    static constexpr const char* NineDropID = "87004";
    static constexpr const char* ScoreKey = "Score";
    static constexpr const char* WeekKey = "Week";
    // The strength level of a new record's first set, and what each next set adds.
    static constexpr int FirstFightValue = 2500;
    static constexpr int NextLevelFightValue = 1000;

    std::string GuildName;
    int NowFightValue = FirstFightValue;
    int Score = 0;
    // Extra rewards taken in the current set: 0, 1 or 2.
    int Reward = 0;
    int Week = 0;
    eng::DateTime LastResetTime;
    std::vector<std::string> Enemys;
    std::vector<std::string> Breaks;

    // The drop due at a reward stage with a number of breaks: 3 breaks at stage 0, 6 at stage 1, 9 at stage 2;
    // none otherwise.
    static std::optional<std::string> RewardIDFor(int reward, int breakCount);
    std::optional<std::string> GetRewardID() const;
    // A new set of the same strength: no reward taken, no opponents.
    void ResetEnemy();
    // The next, stronger set.
    void GotoNextLevel();
    // A new week: ResetEnemy, no score, the game clock's week of the year.
    void Reset();
};

ENG_RECORD_DECLARE_DERIVED(AIPVPRankData, AccountSubInfo)

} // namespace Game
