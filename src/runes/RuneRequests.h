#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/reflect/Reflect.h"
#include "items/data/ItemData.h"

namespace Game {

// The body of "RuneHandler.RuneUpgrade": the rune to upgrade and the material items, unique id to count.
class RuneUpgradeRequest {
public:
    std::string RuneUID;
    std::map<std::string, int> SupportRuneUIDs;
};
ENG_RECORD(RuneUpgradeRequest, ENG_FIELD(RuneUID), ENG_FIELD(SupportRuneUIDs))

// The reply of "RuneHandler.RuneUpgrade": the upgraded rune item and the account's money after the charge.
class RuneUpgradeResult {
public:
    std::shared_ptr<ItemData> RuneItemData = std::make_shared<ItemData>();
    int NowMoney = 0;
};
ENG_RECORD(RuneUpgradeResult, ENG_FIELD(RuneItemData), ENG_FIELD(NowMoney))

// The reply of "RuneHandler.RemoveRune": the account's money after the removal.
class RuneRemoveResult {
public:
    int NowMoney = 0;
};
ENG_RECORD(RuneRemoveResult, ENG_FIELD(NowMoney))

// The body of "RuneHandler.SaveRuneEquip": per role id the rune UIDs to set on it, then the UIDs to take off.
class RuneEquipRequest {
public:
    std::map<std::string, std::vector<std::string>> EquipRuneList;
    std::vector<std::string> UnEquipRuneList;
};
ENG_RECORD(RuneEquipRequest, ENG_FIELD(EquipRuneList), ENG_FIELD(UnEquipRuneList))

// Rune break-down records the server files; no client request sends or reads them (a break-down is an item sale).
class DecomposeRuneRequest {
public:
    std::vector<std::string> SellRuneUIDs;
};
ENG_RECORD(DecomposeRuneRequest, ENG_FIELD(SellRuneUIDs))

class DecomposeRuneResult {
public:
    std::vector<std::string> ErrorUIDs;
    int GetDustCount = 0;
    std::shared_ptr<ItemData> DustItem = std::make_shared<ItemData>();
};
ENG_RECORD(DecomposeRuneResult, ENG_FIELD(ErrorUIDs), ENG_FIELD(GetDustCount), ENG_FIELD(DustItem))

// The body of "RuneHandler.MosaicRune": the rune, the role that wears it and the account.
class RuneMosaicRequest {
public:
    std::string ItemUID;
    std::string RoleGenre;
    std::string AID;
};
ENG_RECORD(RuneMosaicRequest, ENG_FIELD(ItemUID), ENG_FIELD(RoleGenre), ENG_FIELD(AID))

// The body of "RuneHandler.RemoveRune": the rune taken off and the account.
class RuneRemoveRequest {
public:
    std::string ItemUID;
    std::string AID;
};
ENG_RECORD(RuneRemoveRequest, ENG_FIELD(ItemUID), ENG_FIELD(AID))

// The reply of "RuneHandler.SaveRuneEquip": the bag count, as text or as a number.
class RuneEquipReply {
public:
    std::optional<std::string> BagItemCount;
};
ENG_RECORD(RuneEquipReply, ENG_FIELD(BagItemCount))

} // namespace Game
