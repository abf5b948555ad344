#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/reflect/Reflect.h"
#include "items/data/ItemData.h"

namespace Game {

// The body of "PetHandler.AddPetExp": the pet item and the materials fed to it (unique id to count).
class PetAddExpRequest {
public:
    std::string PetUID;
    std::map<std::string, int> ExpMaterialMap;
};
ENG_RECORD(PetAddExpRequest, ENG_FIELD(PetUID), ENG_FIELD(ExpMaterialMap))

// The reply of a class-up or an awakening: the account's money after the step, the pet item after it and what it
// took from the inventory (unique id to count).
class PetUpgradeResult {
public:
    int NowMoney = 0;
    std::shared_ptr<ItemData> NewPetItem;
    std::map<std::string, int> CostItems;
};
ENG_RECORD(PetUpgradeResult, ENG_FIELD(NowMoney), ENG_FIELD(NewPetItem), ENG_FIELD(CostItems))

// The reply of a head touch: the touches left, when they were last counted and what the touch gave.
class NetTouchHeadData {
public:
    NetTouchHeadData();

    int TouchHead = 0;
    eng::DateTime LastUpdateTime;
    std::vector<std::shared_ptr<ItemData>> Rewards;
};
ENG_RECORD_DECLARE(NetTouchHeadData)

// Upgrade and awakening log lines as the server files them; the client neither fills nor reads them.
class PetUpgradeLog {
public:
    std::string PetStaticID;
    std::string PetUID;
    int PetClass = 0;
    int PetLevel = 0;
    int PetAddExp = 0;
};
ENG_RECORD(PetUpgradeLog, ENG_FIELD(PetStaticID), ENG_FIELD(PetUID), ENG_FIELD(PetClass), ENG_FIELD(PetLevel),
           ENG_FIELD(PetAddExp))

class PetAwakeninglog {
public:
    std::string PetStaticID;
    std::string PetUID;
};
ENG_RECORD(PetAwakeninglog, ENG_FIELD(PetStaticID), ENG_FIELD(PetUID))

} // namespace Game
