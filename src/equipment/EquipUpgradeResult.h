#pragma once

#include <memory>

#include "engine/reflect/Reflect.h"
#include "items/data/ItemData.h"

namespace Game {

// The reply to both upgrade requests: the piece as the server now holds it (after a class-up, the item of the
// next step) and the account's money after the charge.
class EquipUpgradeResult {
public:
    std::shared_ptr<ItemData> NewItemData;
    int NowMoney = 0;
};
ENG_RECORD(EquipUpgradeResult, ENG_FIELD(NewItemData), ENG_FIELD(NowMoney))

// An upgrade log line as the server files it; the client neither fills nor reads it.
class EquipUpgradeLog {
public:
    std::string UpgradeItemID;
    std::string UpgradeItemUID;
    int EquipClass = 0;
    int EquipLevel = 0;
    int SupportExp = 0;
};
ENG_RECORD(EquipUpgradeLog, ENG_FIELD(UpgradeItemID), ENG_FIELD(UpgradeItemUID), ENG_FIELD(EquipClass),
           ENG_FIELD(EquipLevel), ENG_FIELD(SupportExp))

} // namespace Game
