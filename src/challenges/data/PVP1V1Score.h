/*
 * Holds one player's weekly ladder record and takes its level rules from KingScore, so both scores
 * are graded alike. The record adds its own fields to those of AccountSubInfo, and the level is
 * worked out from Score on each call, not stored.
 */
#pragma once

#include <string>
#include <vector>

#include "account/data/AccountSubInfo.h"
#include "challenges/data/KingScore.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// A player's one-against-one ladder record of a week. Its score levels are the king score's.
class PVP1V1Score : public AccountSubInfo {
public:
    // A reference to KingScore's table, not a copy, so a change there holds here too.
    static constexpr const auto& sLevelScores = KingScore::sLevelScores;
    static constexpr int MaxLevel = KingScore::MaxLevel;
    static constexpr const char* NowScoreKey = "NowScore";
    static constexpr const char* AddScoreKey = "AddScore";
    static constexpr const char* AccountIDKey = "AID";
    static constexpr const char* WeekKey = "Week";
    static constexpr const char* ScoreKey = "Score";
    static constexpr const char* IsGotRewardKey = "IsGotReward";

    std::string _id;
    int Score = 0;
    int Week = 0;
    std::vector<std::string> RoleIDs;
    bool IsGotReward = false;

    static int GetScoreLevel(int inScore) { return KingScore::GetScoreLevel(inScore); }
    int ScoreLevel() const { return GetScoreLevel(Score); }
};

ENG_RECORD_DERIVED(PVP1V1Score, AccountSubInfo, ENG_FIELD(_id), ENG_FIELD(Score), ENG_FIELD(Week), ENG_FIELD(RoleIDs),
                   ENG_FIELD(IsGotReward))

} // namespace Game
