/*
 * Restarts a tower record at layer 0, stamped with the current time.
 */
#include "progression/UnlimitedTowerData.h"

#include "core/TimeHelper.h"

namespace Game {

void UnlimitedTowerData::Refresh() {
    Date = TimeHelper::NowTime();
    Layer = 0;
}

} // namespace Game
