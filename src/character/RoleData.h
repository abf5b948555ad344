#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace Game {

// One owned role as the server sends it (AccountData.RoleMap). The attribute set and the table rows land with the
// role rules; FV is the fight value as last computed or sent.
class RoleData {
public:
    std::string _id;
    std::string StaticID;
    int Class = 0;
    int Level = 1;
    int Exp = 0;
    int DateLevel = 1;
    int DateExp = 0;
    float FV = 10;
    std::string SkinID;
    std::set<std::string> SkinIDs;
    std::vector<int> FateIDs;
    bool Teached = false;

    static constexpr const char* FightValueKey = "FV";
};

ENG_RECORD(RoleData, ENG_FIELD(_id), ENG_FIELD(StaticID), ENG_FIELD(Class), ENG_FIELD(Level), ENG_FIELD(Exp),
           ENG_FIELD(DateLevel), ENG_FIELD(DateExp), ENG_FIELD(FV), ENG_FIELD(SkinID), ENG_FIELD(SkinIDs),
           ENG_FIELD(FateIDs), ENG_FIELD(Teached))

} // namespace Game
