#pragma once

#include <map>
#include <string>

#include "character/AttributeGroupStaticData.h"

#include "engine/reflect/Reflect.h"

namespace Game {

// The account's star-chart record (AccountData.StarInfo); DKP holds the star-chart points.
class StarInfo {
public:
    std::string _id;
    int DKP = 0;

    // The attribute bonus of the role type's open nodes, by attribute name (numbers added, texts joined with "-").
    // Empty until the open-node record lands with the star-chart screens.
    std::map<std::string, AttributeGroupStaticData> GetEquipAttributeGroupDatas(const std::string& /*roleType*/) const {
        return {};
    }
};

ENG_RECORD(StarInfo, ENG_FIELD(_id), ENG_FIELD(DKP))

} // namespace Game
