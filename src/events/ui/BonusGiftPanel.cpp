/*
 * Defines the serialized records of both bonus-gift screens from one field list.
 */
#include "events/ui/BonusGiftPanel.h"

namespace Game {

ENG_RECORD_DEFINE(BonusGiftPanel, ENG_LISTED_FIELDS(GC_BONUS_GIFT_PANEL_FIELDS))
ENG_RECORD_DEFINE(NewAccountBonusGiftPanel, ENG_LISTED_FIELDS(GC_BONUS_GIFT_PANEL_FIELDS))

} // namespace Game
