/*
 * Restarts a tower record in place, leaving _id alone, and lists the serialized fields.
 */
#include "progression/data/UnlimitedTowerData.h"

#include "core/TimeHelper.h"

namespace Game {

void UnlimitedTowerData::Refresh() {
    Date = TimeHelper::NowTime();
    Layer = 0;
}

ENG_RECORD_DEFINE(UnlimitedTowerData, ENG_FIELD(_id), ENG_FIELD(Date), ENG_FIELD(Layer))

} // namespace Game
