#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace Game {

class AccountInfo;
class AccountSubInfo;
class PVP1V1Score;

// A leaderboard row: the player's place, name, head pictures, the ranking's value and a second value shown beside
// the name (a guild name, for most rankings).
class RankData {
public:
    std::optional<std::string> _id;
    // 0 when not ranked.
    int Rank = 0;
    std::string Name;
    std::string Icon;
    std::string Frame;
    std::vector<std::string> RoleIDs;
    std::string SecendValue;
    int Value = 0;

    // Name, head picture and frame, account id and guild name (as the second value) of the account.
    void SetInfo(const AccountInfo& info);
    // The same from a summary, without the account id.
    void SetInfo(const AccountSubInfo& info);
    // The summary of a one-against-one record, its score as the value and its role ids when it has any.
    void Set1V1Info(const PVP1V1Score& score);
};

ENG_RECORD_DECLARE(RankData)

} // namespace Game
