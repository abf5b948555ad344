/*
 * Defines the reflection record for the cell's one listed field.
 */
#include "activities/ui/FirstAddGoldItem.h"

namespace Game {

ENG_RECORD_DEFINE(FirstAddGoldItem, ENG_LISTED_FIELDS(GC_FIRST_ADD_GOLD_ITEM_FIELDS))

} // namespace Game
