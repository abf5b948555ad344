/*
 * Reads purchase times from a raw reply and answers from them whether the membership holds this
 * month.
 */
#include "events/data/BattlePassBuyRecord.h"

#include <nlohmann/json.hpp>

#include "core/TimeHelper.h"
#include "engine/base/Log.h"
#include "net/json/JsonSerializer.h"

namespace Game {

BattlePassBuyRecord BattlePassBuyRecord::From(const nlohmann::ordered_json* inRecord) {
    BattlePassBuyRecord record;
    if (!inRecord || inRecord->is_null()) return record;
    if (!JsonSerializer::Deserialize(*inRecord, record)) {
        eng::log::Error("battle pass: the purchase record does not map; taken as no purchases");
        // A fresh record goes back, so nothing a failed read left in the local one reaches the
        // caller.
        return {};
    }
    return record;
}

bool BattlePassBuyRecord::IsMemberEnable() const {
    const eng::DateTime now = TimeHelper::NowTime();
    // Calendar months are compared, not elapsed days: a purchase on 31 January no longer counts on
    // 1 February.
    for (const eng::DateTime& time : BuyTimes)
        if (time.Year() == now.Year() && time.Month() == now.Month()) return true;
    return false;
}

ENG_RECORD_DEFINE(BattlePassBuyRecord, ENG_FIELD(AID), ENG_FIELD(BuyTimes))

} // namespace Game
