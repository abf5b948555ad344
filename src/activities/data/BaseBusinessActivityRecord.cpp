/*
 * Defines the reflection data of the base record, whose one field is TableID.
 */
#include "activities/data/BaseBusinessActivityRecord.h"

namespace Game {

ENG_RECORD_DEFINE(BaseBusinessActivityRecord, ENG_FIELD(TableID))

} // namespace Game
