/*
 * Works out which activities run now from the schedule groups and the game clock. NowAllActivitys
 * builds a new list, and the list queries filter or search that list, so erasing from it leaves
 * the schedule alone. The span queries instead find the row's group by its rotation and do not ask
 * whether the row is current. The row pointers are shared, so a change to a row reaches its other
 * holders.
 */
#include "activities/ActivityGroupSettingContainer.h"

#include <algorithm>

#include "account/data/AccountData.h"
#include "activities/ActivityGroupSetting.h"
#include "activities/data/ActivityStaticData.h"
#include "core/TimeHelper.h"

namespace Game {

std::vector<std::shared_ptr<ActivityStaticData>> ActivityGroupSettingContainer::NowAllActivitys() const {
    if (Settings.empty()) return ActivityStaticData::StaticDataList();
    // One clock reading serves all groups; separate readings could mix slots from both sides of a
    // changeover.
    const eng::DateTime now = TimeHelper::NowTime();
    std::vector<std::shared_ptr<ActivityStaticData>> rows;
    for (const auto& group : Settings) {
        if (!group) continue;
        auto row = group->NowActivity(now);
        // The group chooses the entry by its slot, then the row's own time test must pass as well,
        // so a group can add nothing.
        if (row && row->IsInTime(now)) rows.push_back(std::move(row));
    }
    return rows;
}

bool ActivityGroupSettingContainer::CheckActivity(const std::shared_ptr<ActivityStaticData>& inRow) const {
    if (!inRow) return false;
    const auto rows = NowAllActivitys();
    // Rows are compared by ID, so a different object with the same ID also matches.
    return std::any_of(rows.begin(), rows.end(), [&](const auto& row) { return row && row->ID == inRow->ID; });
}

std::shared_ptr<ActivityGroupSetting>
ActivityGroupSettingContainer::GetGroupSetting(const ActivityStaticData& inRow) const {
    // The group's window is not tested, so a group that has ended or not yet begun can be the one
    // found.
    for (const auto& group : Settings)
        if (group && std::find(group->Activitys.begin(), group->Activitys.end(), inRow.ID) != group->Activitys.end())
            return group;
    return nullptr;
}

eng::TimeSpan ActivityGroupSettingContainer::GetStartTimeSpan(const ActivityStaticData& inRow) const {
    const auto group = GetGroupSetting(inRow);
    return group ? group->GetStartTimeSpan(inRow) : eng::TimeSpan{};
}

eng::TimeSpan ActivityGroupSettingContainer::GetEndTimeSpan(const ActivityStaticData& inRow) const {
    const auto group = GetGroupSetting(inRow);
    return group ? group->GetEndTimeSpan(inRow) : eng::TimeSpan{};
}

std::vector<std::shared_ptr<ActivityStaticData>>
ActivityGroupSettingContainer::GetAllMutiPVEActivitys(const AccountData& inAccount) const {
    auto rows = NowAllActivitys();
    std::erase_if(rows, [&](const auto& row) {
        return !row || !row->IsMutiPVE() || (row->Type == ActivityStaticData::GuildBossType && !inAccount.Guild);
    });
    return rows;
}

std::vector<std::shared_ptr<ActivityStaticData>>
ActivityGroupSettingContainer::GetAllNetPVEActivitys(const AccountData&, bool isGetReward) const {
    const eng::DateTime now = TimeHelper::NowTime();
    // A guild boss counts only while a group inside its window runs it now.
    auto scheduledNow = [&](const ActivityStaticData& boss) {
        return std::any_of(Settings.begin(), Settings.end(), [&](const auto& group) {
            // NowActivity alone is not enough: group "10" keeps its entry after EndTime. If it
            // ends at 12:00, at 12:05 its guild boss may still be in the list, but it fails here
            // and stays only with isGetReward. With no groups this is false for every boss.
            if (!group || !group->IsInTime(now)) return false;
            const auto current = group->NowActivity(now);
            return current && current->Type == ActivityStaticData::GuildBossType && current->ID == boss.ID;
        });
    };
    auto rows = NowAllActivitys();
    std::erase_if(rows, [&](const auto& row) {
        if (!row) return true;
        if (row->Type == ActivityStaticData::NetPVEType) return false;
        if (row->Type != ActivityStaticData::GuildBossType) return true;
        return !isGetReward && !scheduledNow(*row);
    });
    return rows;
}

std::shared_ptr<ActivityStaticData>
ActivityGroupSettingContainer::GetFirstActivityByType(std::string_view inType) const {
    for (auto& row : NowAllActivitys())
        if (row && row->Type == inType) return row;
    return nullptr;
}

std::vector<std::shared_ptr<ActivityStaticData>> ActivityGroupSettingContainer::GetAllEverydayActivitys(bool) const {
    return GetAllActivitys(false);
}

std::vector<std::shared_ptr<ActivityStaticData>> ActivityGroupSettingContainer::GetAllActivitys(bool) const {
    auto rows = NowAllActivitys();
    // Null rows must go before the sort, whose comparison dereferences both sides.
    std::erase_if(rows, [](const auto& row) {
        return !row || row->IsLimitedTimeActivity() || row->Type == ActivityStaticData::NetPVEType ||
               row->Type == ActivityStaticData::GuildBossType;
    });
    // The stable sort keeps schedule order among rows of equal Group.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->Group < b->Group; });
    return rows;
}

std::shared_ptr<ActivityStaticData> ActivityGroupSettingContainer::LimitedTime(bool guildOnly) const {
    const eng::DateTime now = TimeHelper::NowTime();
    for (auto& row : NowAllActivitys()) {
        if (!row || !row->IsLimitedTimeActivity()) continue;
        if (guildOnly && row->Type != ActivityStaticData::GuildBossType) continue;
        // The backend window was written to the row by NowActivity during the call above. Both
        // ends are inclusive, and an entry that group "10" still lists after its end is dropped
        // here.
        if (row->BackendStartTime <= now && now <= row->BackendEndTime) return row;
    }
    return nullptr;
}

std::shared_ptr<ActivityStaticData> ActivityGroupSettingContainer::GetLimitedTimeActivity() const {
    return LimitedTime(false);
}

std::shared_ptr<ActivityStaticData> ActivityGroupSettingContainer::GetLimitedTimeGuildActivity() const {
    return LimitedTime(true);
}

ENG_RECORD_DEFINE(ActivityGroupSettingContainer, ENG_FIELD(Settings))

} // namespace Game
