#include "challenges/data/KingSetting.h"

#include <algorithm>
#include <cstdint>

#include "core/TimeHelper.h"

namespace Game {

KingSetting::KingSetting() : StartDateTime(TimeHelper::NowTime().AddDays(-1)) {}

std::shared_ptr<KingSetting> KingSetting::CreateDefaultSetting() {
    auto setting = std::make_shared<KingSetting>();
    setting->Buffs.push_back(std::make_shared<KingBuffSetting>());
    return setting;
}

std::shared_ptr<KingBuffSetting> KingSetting::NowBuffSetting() const {
    if (Buffs.empty()) return nullptr;
    const auto days = static_cast<std::int64_t>((TimeHelper::NowTime() - StartDateTime).TotalDays());
    // A start still to come would give a negative step: it counts as the first.
    const std::int64_t step = std::max<std::int64_t>(0, days / std::max(1, Day));
    return Buffs[static_cast<std::size_t>(step % static_cast<std::int64_t>(Buffs.size()))];
}

} // namespace Game
