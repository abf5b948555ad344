#pragma once

#include <string>

#include "engine/reflect/Reflect.h"

namespace Game {

// A row of the star-chart table "StaticData/Star". Its table class and lookups belong to the star-chart screens; the
// attributes of its AttributeID are the attribute group table's (AttributeGroupStaticData).
class StarData {
public:
    // The star manager's values: an unset cost, and the position of the last star of a page.
    static constexpr int DefaultDKP = 9999999;
    static constexpr int AllOpenStarPosition = 99;

    std::string StarID;
    std::string RoleID;
    std::string Page;
    int Level = 0;
    int StarPosition = 0;
    std::string Junction;
    std::string NeedDKP;
    int NeedCount = DefaultDKP;
    std::string AttributeID;
    int Frame = 0;
    int Base = 0;
    int VERSION_SWITCH = 0;

    bool IsLastStar() const { return StarPosition == AllOpenStarPosition; }
};
ENG_RECORD_DECLARE(StarData)

} // namespace Game
