#include "shops/CustomStoreProduct.h"

#include "core/TimeHelper.h"

namespace Game {

bool CustomStoreProduct::IsOn() const {
    if (!IsLimitTime) return true;
    const eng::DateTime now = TimeHelper::NowTime();
    return StartTime <= now && now <= EndTime;
}

} // namespace Game
