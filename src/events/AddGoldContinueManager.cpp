/*
 * Answers questions about the continuous top-up from its table of settings and the account's
 * record. The table has to be held before the record can be asked for, because the record request
 * carries the table's id. A claim updates the held record in place, so a later RewardCheck on that
 * record reports the setting as claimed.
 */
#include "events/AddGoldContinueManager.h"

#include <algorithm>

#include "core/TimeHelper.h"
#include "items/data/ItemData.h"

namespace Game {

std::vector<std::shared_ptr<ItemData>> AddGoldContinueData::RewardItemDataList() const {
    return RewardItemSimple::ItemLines(Rewards);
}

std::map<std::string, int> AddGoldContinueData::RewardMap() const {
    return RewardItemSimple::CountMap(Rewards);
}

std::map<int, std::vector<AddGoldContinueData>> AddGoldContinueTable::GetMapByTargetGold() const {
    std::map<int, std::vector<AddGoldContinueData>> byGold;
    for (const AddGoldContinueData& setting : Settings)
        byGold[setting.TargetGold].push_back(setting);
    // Settings with the same day count keep their table order.
    for (auto& [gold, settings] : byGold)
        std::stable_sort(settings.begin(), settings.end(), [](const auto& a, const auto& b) { return a.Day < b.Day; });
    return byGold;
}

std::vector<std::string> AddGoldContinueTable::GoldOfDays() const {
    std::vector<std::string> golds;
    for (const AddGoldContinueData& setting : Settings) {
        std::string gold = std::to_string(setting.TargetGold);
        // Amounts 30, 60, 30 give "30" and "60": a repeated amount is dropped and the first
        // appearance sets the place.
        if (std::find(golds.begin(), golds.end(), gold) == golds.end()) golds.push_back(std::move(gold));
    }
    return golds;
}

std::vector<AddGoldContinueData> AddGoldContinueTable::SettingsOfGold(const std::string& gold) const {
    std::vector<AddGoldContinueData> shown;
    // Compares text, so the argument must be written as GoldOfDays writes it: "30" matches the
    // amount 30, "030" does not.
    std::copy_if(Settings.begin(), Settings.end(), std::back_inserter(shown),
                 [&](const auto& setting) { return std::to_string(setting.TargetGold) == gold; });
    return shown;
}

std::string AddGoldContinueRecord::DayKey(eng::DateTime day) {
    // For example, 1 February gives "32", with no padding.
    return std::to_string(day.DayOfYear());
}

int AddGoldContinueRecord::AddGoldOn(eng::DateTime now) const {
    const auto found = DayOfGolds.find(DayKey(now));
    return found == DayOfGolds.end() ? 0 : found->second;
}

void AddGoldContinueManager::QueryRecord(bool forceUpdate, StoredQuery<AddGoldContinueRecord>::Callback callback) {
    // The callback receives null before this method returns, so a caller must be ready for an
    // immediate answer.
    if (!Table.Held || Table.Held->Settings.empty()) {
        if (callback) callback(nullptr);
        return;
    }
    AddGoldContinueRecordRequest request;
    request.TableID = Table.Held->_id;
    Record.Query(Account, QueryRecordRoute, forceUpdate, std::move(callback), request);
}

void AddGoldContinueManager::Receive(const std::string& inID, EventClaimCallback inCallback) {
    AddGoldContinueReceiveRequest request;
    request.ID = inID;
    SendEventClaim(
        Account, ReceiveRoute, request,
        [this, inID] {
            // Without a held record there is nothing to mark, and a later query brings the record.
            // The search below keeps an id that is already listed from being added twice.
            if (!Record.Held) return;
            auto& claimed = Record.Held->RewardedIDs;
            if (std::find(claimed.begin(), claimed.end(), inID) == claimed.end()) claimed.push_back(inID);
        },
        std::move(inCallback));
}

// The claimed test comes first, so a claimed id gives Error_Rewarded even when the table no longer
// has its setting.
std::string AddGoldContinueManager::RewardCheck(const std::string& inID, const AddGoldContinueTable& inTable,
                                                const AddGoldContinueRecord& inRecord) {
    const auto& claimed = inRecord.RewardedIDs;
    if (std::find(claimed.begin(), claimed.end(), inID) != claimed.end()) return Error_Rewarded;
    const auto& settings = inTable.Settings;
    const auto setting = std::find_if(settings.begin(), settings.end(),
                                      [&](const AddGoldContinueData& data) { return data.ID == inID; });
    if (setting == settings.end()) return Error_Data;
    // Counts days that reach the amount, adjacent or not. With TargetGold 30 and Day 3, daily
    // amounts of 30, 5, 60 and 45 give three days, and the setting can be claimed.
    const auto days = std::count_if(inRecord.DayOfGolds.begin(), inRecord.DayOfGolds.end(),
                                    [&](const auto& day) { return day.second >= setting->TargetGold; });
    if (days < setting->Day) return Error_AddGoldDay;
    return {};
}

int AddGoldContinueManager::TodayAddGold() const {
    return Record.Held ? Record.Held->AddGoldOn(TimeHelper::NowTime()) : 0;
}

ENG_RECORD_DEFINE(AddGoldContinueData, ENG_FIELD(ID), ENG_FIELD(TargetGold), ENG_FIELD(Day), ENG_FIELD(Rewards))
ENG_RECORD_DEFINE(AddGoldContinueTable, ENG_FIELD(Settings))
ENG_RECORD_DEFINE(AddGoldContinueRecord, ENG_FIELD(DayOfGolds), ENG_FIELD(RewardedIDs))
ENG_RECORD_DEFINE(AddGoldContinueRecordRequest, ENG_FIELD(TableID))
ENG_RECORD_DEFINE(AddGoldContinueReceiveRequest, ENG_FIELD(ID))

} // namespace Game
