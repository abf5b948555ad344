#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/reflect/Reflect.h"

namespace Game {

class AttributeStaticData;

// An attribute set: one accumulator row into which rows are added at a rate, and the values that fighting and
// the screens derive from it. Every derived value is recomputed from the row and the current tuning constants.
class AttributeData {
public:
    AttributeData();

    // The set's own row (not a copy).
    const std::shared_ptr<Game::AttributeStaticData>& AttributeStaticData() const { return row_; }
    void Clear();
    // Adds the row scaled by the rate; nothing happens for no row.
    void CalculateAttr(const Game::AttributeStaticData* row, float rate);
    void CalculateAttr(const std::shared_ptr<Game::AttributeStaticData>& row, float rate) {
        CalculateAttr(row.get(), rate);
    }
    // A shallow copy that shares the row.
    AttributeData Clone() const { return *this; }

    std::int64_t MAX_HP() const;
    int ATTACK() const;
    int DEFENSE() const;
    float SPEED() const;
    float ATK_SPEED() const;
    float Scale() const;
    float POWER_VALUE_RATE() const;
    float CRT_RATE() const;
    float CRT_DMG_Rate() const;
    float CRT_Resist_Rate() const;
    int HP_RECOVER() const;
    float Walk_Speed() const;
    int WEIGHT() const;
    int VAMPIRE_Value() const;
    float VAMPIRE() const;
    int CDTIME_Value() const;
    float CDTIME_CHANGE() const;

    // The attack randomised by "ATK_RANDOM_VALUE" from the shared generator; a new draw on every read.
    int REAL_ATTACK() const;
    // The share of damage the defence removes against an attacker of that level, capped at "DAMAGE_REDUCE".
    float GetDAMAGE_REDUCE_RATE(int sourceLevel) const;
    int FightValue() const;
    int AttackValue() const;
    int AliveValue() const;

    // The row's comparison text against the previous set's row (none without a previous set).
    std::string DisplayAttribute(bool isShortName, const AttributeData* last) const;

private:
    ENG_REFLECT_FRIEND(AttributeData)
    std::shared_ptr<Game::AttributeStaticData> row_;
};
// On the wire the set is its one row, under "AttributeStaticData".
ENG_RECORD_DECLARE(AttributeData)

} // namespace Game
