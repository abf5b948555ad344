#include "activities/ActivityGroupSettingContainer.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "account/AccountData.h"
#include "activities/ActivityStaticData.h"
#include "core/TimeHelper.h"

namespace Game {

namespace {

bool IsNetworked(const ActivityStaticData& row) {
    return row.Type == ActivityStaticData::NetPVEType || row.Type == ActivityStaticData::NetPVPType;
}

// The group as a number for sorting; a group that does not read as one sorts last.
long GroupNumber(const ActivityStaticData& row) {
    long value = 0;
    const auto [end, error] = std::from_chars(row.Group.data(), row.Group.data() + row.Group.size(), value);
    if (row.Group.empty() || error != std::errc() || end != row.Group.data() + row.Group.size())
        return std::numeric_limits<long>::max();
    return value;
}

} // namespace

std::vector<std::shared_ptr<ActivityStaticData>>
ActivityGroupSettingContainer::GetAllEverydayActivitys(bool isNET) const {
    const eng::DateTime now = TimeHelper::NowTime();
    std::vector<std::shared_ptr<ActivityStaticData>> out;
    for (const auto& row : ActivityStaticData::StaticDataList()) {
        if (!row || row->Group == ActivityStaticData::LimitedTimeGroup) continue;
        if (row->Type == ActivityStaticData::GuildBossType || IsNetworked(*row) != isNET) continue;
        if (row->IsInTime(now) && row->IsInWindow(now)) out.push_back(row);
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const auto& a, const auto& b) { return GroupNumber(*a) < GroupNumber(*b); });
    return out;
}

std::shared_ptr<ActivityStaticData> ActivityGroupSettingContainer::GetLimitedTimeActivity() const {
    const eng::DateTime now = TimeHelper::NowTime();
    for (const auto& row : ActivityStaticData::StaticDataList())
        if (row && row->Group == ActivityStaticData::LimitedTimeGroup && row->IsInWindow(now)) return row;
    return nullptr;
}

std::shared_ptr<ActivityStaticData>
ActivityGroupSettingContainer::GetFirstActivityByType(std::string_view inType) const {
    for (const auto& row : ActivityStaticData::StaticDataList())
        if (row && row->Type == inType && row->IsInTime()) return row;
    return nullptr;
}

std::vector<std::shared_ptr<ActivityStaticData>>
ActivityGroupSettingContainer::GetAllMutiPVEActivitys(const AccountData& inAccount) const {
    std::vector<std::shared_ptr<ActivityStaticData>> out;
    for (const auto& row : ActivityStaticData::StaticDataList()) {
        if (!row || !row->CanPVE || !row->IsInTime()) continue;
        if (row->Type == "Abyss" || row->Type == ActivityStaticData::WorldBossType) continue;
        if (row->Type == ActivityStaticData::GuildBossType && !inAccount.Guild) continue;
        out.push_back(row);
    }
    return out;
}

} // namespace Game
