/*
 * Defines the popup's reflection record; its behaviour is inline in the header.
 */
#include "shops/ui/BuySummonTicketPopupUIControl.h"

namespace Game {

ENG_RECORD_DEFINE(BuySummonTicketPopupUIControl, ENG_LISTED_FIELDS(GC_BUY_SUMMON_TICKET_POPUP_FIELDS))

} // namespace Game
