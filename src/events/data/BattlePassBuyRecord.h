#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/base/DateTime.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// The account's battle-pass purchases: the times the membership was obtained. The quest manager keeps the raw
// reply; From reads it.
class BattlePassBuyRecord {
public:
    std::string AID;
    std::vector<eng::DateTime> BuyTimes;

    // The record in a reply; an empty record (no purchases) for none or a reply that does not map, the latter
    // logged.
    static BattlePassBuyRecord From(const nlohmann::ordered_json* inRecord);

    // A purchase falls in the game clock's current year and month.
    bool IsMemberEnable() const;
};

ENG_RECORD_DECLARE(BattlePassBuyRecord)

} // namespace Game
