#include "events/AddGoldContinueManager.h"

#include <algorithm>

namespace Game {

void AddGoldContinueManager::QueryRecord(bool forceUpdate, StoredQuery<AddGoldContinueRecord>::Callback callback) {
    if (!Table.Held || Table.Held->Settings.empty()) {
        if (callback) callback(nullptr);
        return;
    }
    AddGoldContinueRecordRequest request;
    request.TableID = Table.Held->_id;
    Record.Query(Account, QueryRecordRoute, forceUpdate, std::move(callback), request);
}

std::string AddGoldContinueManager::RewardCheck(const std::string& inID, const AddGoldContinueTable& inTable,
                                                const AddGoldContinueRecord& inRecord) {
    const auto& claimed = inRecord.RewardedIDs;
    if (std::find(claimed.begin(), claimed.end(), inID) != claimed.end()) return Error_Rewarded;
    const auto& settings = inTable.Settings;
    const auto setting = std::find_if(settings.begin(), settings.end(),
                                      [&](const AddGoldContinueData& data) { return data.ID == inID; });
    if (setting == settings.end()) return Error_Data;
    const auto days = std::count_if(inRecord.DayOfGolds.begin(), inRecord.DayOfGolds.end(),
                                    [&](const auto& day) { return day.second >= setting->TargetGold; });
    if (days < setting->Day) return Error_AddGoldDay;
    return {};
}

ENG_RECORD_DEFINE(AddGoldContinueData, ENG_FIELD(ID), ENG_FIELD(TargetGold), ENG_FIELD(Day))
ENG_RECORD_DEFINE(AddGoldContinueTable, ENG_FIELD(Settings))
ENG_RECORD_DEFINE(AddGoldContinueRecord, ENG_FIELD(TableID), ENG_FIELD(DayOfGolds), ENG_FIELD(RewardedIDs))
ENG_RECORD_DEFINE(AddGoldContinueRecordRequest, ENG_FIELD(TableID))

} // namespace Game
