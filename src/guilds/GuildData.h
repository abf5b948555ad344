#pragma once

#include <string>

#include "engine/reflect/Reflect.h"

namespace Game {

// The account's guild record (AccountData.Guild). Only the members the account model reads so far.
class GuildData {
public:
    std::string _id;
    std::string GuildName;
    int Point = 0;

    // The value of the guild skill of a type at the guild's skill level; 1 until the guild skill table lands.
    float GetSkillValue(int) const { return 1.0f; }
    static constexpr int UpgradeCostOff = 2;
};

ENG_RECORD(GuildData, ENG_FIELD(_id), ENG_FIELD(GuildName), ENG_FIELD(Point))

} // namespace Game
