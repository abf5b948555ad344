#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace Game {

class AttributeStaticData;

// One class step of a pet ("StaticData/PetClassRefrence"): what the pet has at class `Class` and what the step
// to the next class costs. A pet's rows are kept in table order.
class PetClassRefrenceStaticData {
public:
    std::string ID;
    int Class = 0;
    int MaxLv = 0;
    std::string FragmentID;
    int FragmentCount = 0;
    std::string material_1;
    int cost_1 = 0;
    int CostMoney = 0;
    int NowStars = 0;
    std::string VersionControl;
    std::string PassiveInfoTitle;
    std::string PassiveInfo;
    std::string UnAwakeAttribute;
    float UnAwakeAttrRate = 1;
    std::string AwakeAttribute;
    float AwakeAttrRate = 1;

    using RowList = std::vector<std::shared_ptr<PetClassRefrenceStaticData>>;

    static void InitStaticData(std::string_view text, bool force);
    // The first row of that pet whose Class matches, or null.
    static std::shared_ptr<PetClassRefrenceStaticData> GetPetStaticData(const std::string& petId, int petClass);
    // The pet's rows in table order (the index's own list), or null when it has none.
    static const RowList* GetPetStaticDataListByID(const std::string& petId);

    // The attributes at this class: the row of this ID and Class, its UnAwakeAttribute scaled by its rate; an
    // empty set when that row is missing. A new set every call.
    std::shared_ptr<Game::AttributeStaticData> UnAwakeAttributeStaticData() const;
    std::shared_ptr<Game::AttributeStaticData> AwakeAttributeStaticData() const;
    // True when this is the pet's last class row, or the next row in table order is switched off for the
    // account's switch text.
    bool IsMaxClass(std::string_view versionControlInfo) const;
};
ENG_RECORD_DECLARE(PetClassRefrenceStaticData)

} // namespace Game
