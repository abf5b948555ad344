#pragma once

#include <optional>
#include <string>

#include "engine/reflect/Reflect.h"

namespace Game {

// The body of "ItemHandler.QueryItemByID": the item id asked for.
class ItemQueryRequest {
public:
    std::string _StaticID;
};

ENG_RECORD(ItemQueryRequest, ENG_FIELD(_StaticID))

// The reply of "ItemHandler.SetItemEquipRole": the bag count, as text or as a number.
class ItemEquipReply {
public:
    std::optional<std::string> BagItemCount;
};

ENG_RECORD(ItemEquipReply, ENG_FIELD(BagItemCount))

// The body of "GMHandler.AddItem": the item id and how many.
class GMAddItemRequest {
public:
    std::string ItemID;
    int Count = 0;
};

ENG_RECORD(GMAddItemRequest, ENG_FIELD(ItemID), ENG_FIELD(Count))

// The body of "GMHandler.GMSetItemLv": the item id and its new level.
class GMSetItemLvRequest {
public:
    std::string ItemID;
    int Lv = 0;
};

ENG_RECORD(GMSetItemLvRequest, ENG_FIELD(ItemID), ENG_FIELD(Lv))

} // namespace Game
