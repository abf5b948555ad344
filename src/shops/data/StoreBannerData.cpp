/*
 * Decides whether a banner shows now; IsForever overrides the window, and otherwise the start is
 * included and the end is not.
 */
#include "shops/data/StoreBannerData.h"

#include "core/TimeHelper.h"

namespace Game {

bool StoreBannerData::IsShow() const {
    if (IsForever) return true;
    const eng::DateTime now = TimeHelper::NowTime();
    return StartTime <= now && now < EndTime;
}

ENG_RECORD_DEFINE(StoreBannerData, ENG_FIELD(_id), ENG_FIELD(Lang), ENG_FIELD(Type), ENG_FIELD(IsForever),
                  ENG_FIELD(StartTime), ENG_FIELD(EndTime), ENG_FIELD(BannerBase64))

} // namespace Game
