/*
 * Raises drop counts while an event runs, for a whole roll result or for a single count. Both
 * paths return their input unchanged when there are no rules or the time is outside the event,
 * skip null rules, and clamp the result to the int range.
 */
#include "items/ExtraDropCountSetting.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/TimeHelper.h"
#include "engine/math/Mathf.h"
#include "items/data/DropRollResult.h"

namespace Game {

namespace {} // namespace

bool ExtraDropCountSetting::CheckTime() const {
    const eng::DateTime now = TimeHelper::NowTime();
    // The end is exclusive: of two events that meet at one moment, only the later one runs at that
    // moment.
    return StartTime <= now && now < EndTime;
}

DropRollResult& ExtraDropCountSetting::GetNewDrop(DropRollResult& inSourceDrop, int inItemSource) const {
    if (SettingList.empty() || !CheckTime()) return inSourceDrop;
    for (const auto& rule : SettingList) {
        if (!rule) continue;
        for (auto& [itemId, counts] : inSourceDrop.Entries()) {
            // The count is written back before the next rule reads it. With two rules that each
            // add the count once more, 10 becomes 20 and then 40; GetNewCount would give 30. The
            // sum is made in 64 bits so that it cannot wrap before the clamp.
            for (int& count : counts)
                count = eng::Mathf::ClampToInt(static_cast<std::int64_t>(count) +
                                               rule->GetExtraDropCount(itemId, count, inItemSource, nullptr));
        }
    }
    return inSourceDrop;
}

int ExtraDropCountSetting::GetNewCount(const std::string& inItemID, int inCount, int inItemSource,
                                       const SceneStaticData* inScene) const {
    if (SettingList.empty() || !CheckTime()) return inCount;
    std::int64_t total = inCount;
    for (const auto& rule : SettingList)
        if (rule) total += rule->GetExtraDropCount(inItemID, inCount, inItemSource, inScene);
    return eng::Mathf::ClampToInt(total);
}

ENG_RECORD_DEFINE(ExtraDropCountSetting, ENG_FIELD(_id), ENG_FIELD(StartTime), ENG_FIELD(EndTime), ENG_FIELD(Info),
                  ENG_FIELD(SettingList))

} // namespace Game
