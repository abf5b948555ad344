#include "activities/ActivityGroupSettingContainer.h"

#include "account/AccountData.h"
#include "activities/ActivityStaticData.h"

namespace Game {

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
