#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/Reflect.h"
#include "items/data/ItemData.h"

namespace Game {

// The body of "GemHandler.Mosaic": the equipment piece and the gem stack a gem is taken from.
class GemMosaicRequest {
public:
    std::string EquipUID;
    std::string GemUID;
};
ENG_RECORD(GemMosaicRequest, ENG_FIELD(EquipUID), ENG_FIELD(GemUID))

// The body of "GemHandler.Remove": the piece, the item id (not a UID) of the gem in the hole, and whether it is
// taken out with payment.
class GemRemoveRequest {
public:
    std::string EquipUID;
    std::string GemItemID;
    bool UseGold = false;
};
ENG_RECORD(GemRemoveRequest, ENG_FIELD(EquipUID), ENG_FIELD(GemItemID), ENG_FIELD(UseGold))

// The reply of "GemHandler.Remove": the piece after the removal and the gems given back.
class GemRemoveResult {
public:
    std::shared_ptr<ItemData> NewEquip;
    std::vector<std::shared_ptr<ItemData>> ReturnGem;
};
ENG_RECORD(GemRemoveResult, ENG_FIELD(NewEquip), ENG_FIELD(ReturnGem))

// The body of "GemHandler.Upgrade": gem stack UID to the number of gems taken from it.
class GemUpgradeRequest {
public:
    std::map<std::string, int> GemUIDs;
};
ENG_RECORD(GemUpgradeRequest, ENG_FIELD(GemUIDs))

// The reply of "GemHandler.Upgrade": the gem made, the forging event (empty when none), the money after the
// upgrade, what the event gave back, and the changed pet item when there is one.
class GemUpgradeResult {
public:
    std::shared_ptr<ItemData> NewGemItem;
    std::string EventID;
    int NowMoney = 0;
    int ReturnMoney = 0;
    std::vector<std::shared_ptr<ItemData>> ReturnGems;
    std::shared_ptr<ItemData> NewPetItem;
};
ENG_RECORD(GemUpgradeResult, ENG_FIELD(NewGemItem), ENG_FIELD(EventID), ENG_FIELD(NowMoney), ENG_FIELD(ReturnMoney),
           ENG_FIELD(ReturnGems), ENG_FIELD(NewPetItem))

} // namespace Game
