#pragma once

#include <memory>
#include <string_view>

#include "engine/reflect/Reflect.h"

namespace Game {

// One pet level of "StaticData/PetAttack": an attack period and damage terms. The table is loaded with the other
// design tables, but the battle pet does not read it: its period is the tuning constant "PetAttackTime" and its
// damage that of its normal-attack skill's missile.
class PetAttackStaticData {
public:
    static constexpr const char* TableName = "StaticData/PetAttack";

    int Level = 0;
    float Period = 0;
    float AtkRate = 0;
    int AtkConstant = 0;

    // Reads the table text into the rows by Level; returns at once when rows are held and IsFouce is false.
    static void InitStaticData(std::string_view inDataText, bool IsFouce);
    // The row of that level, or none.
    static std::shared_ptr<PetAttackStaticData> GetStaticData(int inLevel);
};
ENG_RECORD_DECLARE(PetAttackStaticData)

} // namespace Game
