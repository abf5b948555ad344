#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "content/TableGeneration.h"
#include "engine/reflect/Reflect.h"

namespace Game {

class AttributeStaticData;

// An attribute set: one accumulator row into which rows are added at a rate, and the values that fighting and
// the screens derive from it. The set is the row's one writer: every write (Clear, CalculateAttr, CopyRow,
// SetMaxHP, Edit) counts a version, and the derived values a hit reads are kept while the version, the row and
// the tables (the tuning constants) are those they were worked out from.
class AttributeData {
public:
    AttributeData();
    // A copy owns a copy of the row: a write to one set never changes the other.
    AttributeData(const AttributeData& other);
    AttributeData& operator=(const AttributeData& other);

    // The set's own row, read-only; null only after TakeRow.
    const Game::AttributeStaticData* AttributeStaticData() const { return row_.get(); }
    // Counts every write through the set.
    std::uint64_t Version() const { return version_; }

    void Clear();
    // Adds the row scaled by the rate; nothing happens for no row.
    void CalculateAttr(const Game::AttributeStaticData* row, float rate);
    // Adding the row at any rate leaves every field of a set's row as it was (no row, or every field CalculateAttr
    // reads zero or empty): only the version would count the write.
    static bool AddsNothing(const Game::AttributeStaticData* row);
    void CalculateAttr(const std::shared_ptr<Game::AttributeStaticData>& row, float rate) {
        CalculateAttr(row.get(), rate);
    }
    // The other set's row copied into this one.
    void CopyRow(const AttributeData& other);
    // Sets the row's maximum hit points (a fixed maximum).
    void SetMaxHP(std::int64_t value);
    // Any other write: `write` gets the row, the version is counted after it.
    template <class Write> void Edit(Write&& write) {
        write(MutableRow());
        Wrote();
    }
    // Hands the row out (for a set made only to sum rows into); the set holds none after it.
    std::shared_ptr<Game::AttributeStaticData> TakeRow() &&;

    std::int64_t MAX_HP() const { return Kept().maxHp; }
    int ATTACK() const { return Kept().attack; }
    int DEFENSE() const { return Kept().defense; }
    float SPEED() const;
    float ATK_SPEED() const;
    float Scale() const;
    float POWER_VALUE_RATE() const;
    float CRT_RATE() const { return Kept().crtRate; }
    float CRT_DMG_Rate() const { return Kept().crtDmgRate; }
    float CRT_Resist_Rate() const { return Kept().crtResistRate; }
    int HP_RECOVER() const;
    float Walk_Speed() const;
    int WEIGHT() const;
    int VAMPIRE_Value() const { return Kept().vampireValue; }
    float VAMPIRE() const { return Kept().vampire; }
    int CDTIME_Value() const;
    float CDTIME_CHANGE() const;

    // The attack randomised by "ATK_RANDOM_VALUE" from the shared generator; a new draw on every read.
    int REAL_ATTACK() const;
    // The share of damage the defence removes against an attacker of that level, capped at "DAMAGE_REDUCE".
    float GetDAMAGE_REDUCE_RATE(int sourceLevel) const { return Kept().ReduceRate(*this, sourceLevel); }
    // The damage the defence removes flat: "ConstantReduce" x DEFENSE, the one product the damage formula takes.
    float FlatReduction() const { return Kept().flatReduction; }
    int FightValue() const;
    int AttackValue() const;
    int AliveValue() const;

    // The row's comparison text against the previous set's row (none without a previous set).
    std::string DisplayAttribute(bool isShortName, const AttributeData* last) const;

    // The values derived from the row and the tuning constants that every hit reads, each worked out by the
    // formula of its getter. The damage formula takes them with one check a set (Kept) where each getter checks
    // again: nothing in the formula writes a set.
    struct Derived {
        std::uint64_t version = 0;
        std::uint64_t tables = 0;
        const Game::AttributeStaticData* row = nullptr;
        std::int64_t maxHp = 0;
        int attack = 0;
        int defense = 0;
        float crtRate = 0;
        float crtDmgRate = 0;
        float crtResistRate = 0;
        float flatReduction = 0;
        float vampire = 0;
        int vampireValue = 0;
        // The damage reduction against an attacker of the level last asked for.
        bool reduceKnown = false;
        int reduceLevel = 0;
        float reduceRate = 0;

        // GetDAMAGE_REDUCE_RATE of `set`, whose kept values these are.
        float ReduceRate(const AttributeData& set, int sourceLevel) const {
            return reduceKnown && reduceLevel == sourceLevel ? reduceRate : set.WorkOutReduceRate(sourceLevel);
        }
    };
    // The kept values, worked out again first when the set, its row or the tables have changed since.
    const Derived& Kept() const {
        if (derived_.version != version_ || derived_.row != row_.get() || derived_.tables != StaticTableGeneration())
            WorkOut();
        return derived_;
    }

private:
    ENG_REFLECT_FRIEND(AttributeData)

    // Works the derived values out again and notes what they were worked out from.
    void WorkOut() const;
    // Works the reduction against an attacker of that level out and keeps it.
    float WorkOutReduceRate(int sourceLevel) const;
    Game::AttributeStaticData& MutableRow() { return *row_; }
    void Wrote() { ++version_; }

    std::shared_ptr<Game::AttributeStaticData> row_;
    // Starts at 1 so that a kept state of version 0 is never taken for a worked-out one.
    std::uint64_t version_ = 1;
    mutable Derived derived_;
};
// On the wire the set is its one row, under "AttributeStaticData". A read from the wire fills a new record and
// counts no write: its receiver rebuilds the fighter's set (CharacterData::ResetAttribute) before any hit reads it.
ENG_RECORD_DECLARE(AttributeData)

} // namespace Game
