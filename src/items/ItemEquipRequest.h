#pragma once

#include <string>

#include "engine/reflect/Reflect.h"

namespace Game {

// The body of "ItemHandler.SetItemEquipRole": the role to wear the item (empty takes it off) and the slot.
class ItemEquipRequest {
public:
    std::string RoleGenre;
    std::string ItemUID;
    std::string EquipPart;
};

ENG_RECORD(ItemEquipRequest, ENG_FIELD(RoleGenre), ENG_FIELD(ItemUID), ENG_FIELD(EquipPart))

} // namespace Game
