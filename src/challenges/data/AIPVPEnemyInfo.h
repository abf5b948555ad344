#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace Game {

class AccountInfo;
class AIPVPRankData;

// The player's current ladder state of stored-team fights as the client shows it: the reply of the opponent
// queries and of a set reset.
class AIPVPEnemyInfo {
public:
    // The JSON key of the opponent's account id in the fight request.
    static constexpr const char* EnemyIDKey = "EnemyID";

    // Strength level of the current opponent set.
    int NowFightValue = 0;
    int Score = 0;
    // Extra rewards taken in the current set: 0, 1 or 2.
    int Reward = 0;
    int Rank = 0;
    // Opponents of the set not yet beaten, and those already beaten.
    std::vector<std::shared_ptr<AccountInfo>> Enemys;
    std::vector<std::shared_ptr<AccountInfo>> Breaks;

    // Takes the set's strength (the record's FightValue), the score and the reward stage from the server's record.
    void SetInfo(const AIPVPRankData& data);
    // The extra reward due now (AIPVPRankData::RewardIDFor with the number of Breaks); none when nothing is due.
    std::optional<std::string> GetRewardID() const;
};

ENG_RECORD_DECLARE(AIPVPEnemyInfo)

} // namespace Game
