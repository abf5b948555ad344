/*
 * Defines the row widget's record from its header's field list.
 */
#include "rooms/NetPlayerItem.h"

namespace Game {

ENG_RECORD_DEFINE(NetPlayerItem, ENG_LISTED_FIELDS(GC_NET_PLAYER_ITEM_FIELDS))

} // namespace Game
