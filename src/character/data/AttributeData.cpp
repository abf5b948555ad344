/*
 * Sums attribute rows into one owned row and derives from it the values a fight reads, such as hit
 * points, attack, defence and critical rates. Writes raise a version, and WorkOut stamps its
 * results with that version, the row and the table generation, so that the getters can tell when
 * to work them out again. The fight value takes another path: it weighs the accumulated fields
 * directly with tuning constants.
 */
#include "character/data/AttributeData.h"

#include <string>
#include <unordered_set>

#include "character/data/AttributeStaticData.h"
#include "character/data/FloatMath.h"
#include "character/data/SharedServices.h"
#include "content/PublicVariableStaticData.h"

namespace Game {
namespace {

using PV = PublicVariableStaticData;

constexpr float kMilli = 0.001f;

// Float fields gain (r * value) * 0.001 with r = rate * 1000: the two steps are part of the result.
void AddFloat(float& target, float value, float r) {
    // AddsNothing relies on a zero adding nothing at any rate. Without this test a zero times an
    // infinite rate would turn the sum into NaN.
    if (value != 0) {
        target += (r * value) * kMilli;
    }
}

// Each gain is rounded down by itself, so fractions are not carried from row to row: two rows of 5
// at rate 0.5 add 2 and 2, not 5.
void AddInt(int& target, int value, float r) {
    if (value != 0) {
        const int gain = FloatMath::FloorToInt((r * static_cast<float>(value)) * kMilli);
        // A double holds the sum of two ints exactly, so nothing overflows before Saturate brings
        // it back to int.
        target = FloatMath::Saturate<int>(static_cast<double>(target) + gain);
    }
}

void AddText(std::string& target, const std::string& value) {
    // The dash goes in even when the target is empty, so an accumulated list begins with "-".
    if (!value.empty()) {
        target += "-";
        target += value;
    }
}

} // namespace

ENG_RECORD_DEFINE(AttributeData, ENG_FIELD_EX(row_, "AttributeStaticData", ::eng::reflect::FieldFlags::None))

std::string AttributeData::DisplayAttribute(bool isShortName, const AttributeData* last) const {
    return row_->DisplayAttribute(isShortName, last != nullptr ? last->row_.get() : nullptr);
}

// Every set starts with a row of its own, because the other methods dereference row_ without a
// check.
AttributeData::AttributeData() : row_(std::make_shared<Game::AttributeStaticData>()) {}

// The other set must still hold its row. The version is carried over but derived_ is not: it
// starts at version 0, so the first read works the values out for the new row.
AttributeData::AttributeData(const AttributeData& other)
    : row_(std::make_shared<Game::AttributeStaticData>(*other.row_)), version_(other.version_) {}

AttributeData& AttributeData::operator=(const AttributeData& other) {
    if (this != &other) CopyRow(other);
    return *this;
}

void AttributeData::Clear() {
    row_->Clear();
    Wrote();
}

void AttributeData::CopyRow(const AttributeData& other) {
    if (this == &other) return;
    *row_ = *other.row_;
    // The row object stays the same here, so the version is the only sign that the kept values are
    // old. Taking over the other set's version instead could match the kept one by chance and
    // leave them in use.
    Wrote();
}

void AttributeData::SetMaxHP(std::int64_t value) {
    row_->MAX_HP = value;
    Wrote();
}

// Can be called only on an rvalue, such as std::move(set). Assigning to the set afterwards does
// not give it a row again, since CopyRow writes through row_.
std::shared_ptr<Game::AttributeStaticData> AttributeData::TakeRow() && {
    Wrote();
    return std::move(row_);
}

// A negative rate does not undo an earlier call. A value of 5 adds 2 at rate 0.5 but -3 at rate
// -0.5 in the AddInt fields, and the unscaled rates, texts and immunities are added whatever the
// rate.
void AttributeData::CalculateAttr(const Game::AttributeStaticData* src, float rate) {
    if (src == nullptr) {
        return;
    }
    auto& t = *row_;
    const float r = rate * 1000.0f;
    AddFloat(t.Strength, src->Strength, r);
    AddFloat(t.Agility, src->Agility, r);
    AddFloat(t.Stamina, src->Stamina, r);
    AddFloat(t.HP_RATE, src->HP_RATE, r);
    AddFloat(t.ATK_RATE, src->ATK_RATE, r);
    AddFloat(t.DEF_RATE, src->DEF_RATE, r);
    AddFloat(t.SPD_RATE, src->SPD_RATE, r);
    AddFloat(t.SPEED, src->SPEED, r);
    AddFloat(t.Walk_Speed, src->Walk_Speed, r);
    AddFloat(t.ATK_SPEED, src->ATK_SPEED, r);
    AddFloat(t.CRT_RATE, src->CRT_RATE, r);
    AddFloat(t.CRT_DMG_Rate, src->CRT_DMG_Rate, r);
    AddFloat(t.CRT_Resist_Rate, src->CRT_Resist_Rate, r);
    AddFloat(t.MASTER_LIGHT, src->MASTER_LIGHT, r);
    AddFloat(t.MASTER_DARK, src->MASTER_DARK, r);
    AddFloat(t.MASTER_FIRE, src->MASTER_FIRE, r);
    AddFloat(t.MASTER_WATER, src->MASTER_WATER, r);
    AddFloat(t.MASTER_WIND, src->MASTER_WIND, r);
    AddFloat(t.MASTER_THUNDER, src->MASTER_THUNDER, r);
    AddFloat(t.MASTER_PHYSICAL, src->MASTER_PHYSICAL, r);
    AddFloat(t.RESIST_LIGHT, src->RESIST_LIGHT, r);
    AddFloat(t.RESIST_DARK, src->RESIST_DARK, r);
    AddFloat(t.RESIST_FIRE, src->RESIST_FIRE, r);
    AddFloat(t.RESIST_WATER, src->RESIST_WATER, r);
    AddFloat(t.RESIST_WIND, src->RESIST_WIND, r);
    AddFloat(t.RESIST_THUNDER, src->RESIST_THUNDER, r);
    AddFloat(t.RESIST_PHYSICAL, src->RESIST_PHYSICAL, r);
    AddFloat(t.VAMPIRE, src->VAMPIRE, r);
    AddFloat(t.CDTIME_CHANGE, src->CDTIME_CHANGE, r);
    AddFloat(t.Scale, src->Scale, r);
    AddFloat(t.Friction, src->Friction, r);
    AddFloat(t.DamageReduce, src->DamageReduce, r);

    if (src->MAX_HP != 0) {
        // Hit points are cut toward zero where the AddInt fields round down: 5 at rate -0.5
        // changes MAX_HP by -2. The value passes through float, which holds every whole number
        // only up to 16,777,216.
        t.MAX_HP += FloatMath::TruncToInt64((r * static_cast<float>(src->MAX_HP)) * kMilli);
    }

    AddInt(t.HP_RECOVER, src->HP_RECOVER, r);
    AddInt(t.ATTACK, src->ATTACK, r);
    AddInt(t.DEFENSE, src->DEFENSE, r);
    AddInt(t.CRT_Value, src->CRT_Value, r);
    AddInt(t.CRT_DMG_Value, src->CRT_DMG_Value, r);
    AddInt(t.CRT_Resist_Value, src->CRT_Resist_Value, r);
    AddInt(t.IRT_VALUE, src->IRT_VALUE, r);
    AddInt(t.HitFlyValue, src->HitFlyValue, r);
    AddInt(t.WEIGHT, src->WEIGHT, r);
    AddInt(t.VAMPIRE_Value, src->VAMPIRE_Value, r);
    AddInt(t.CDTIME_Value, src->CDTIME_Value, r);

    // Not scaled by the rate.
    t.C1_PlusRate += src->C1_PlusRate;
    t.C2_PlusRate += src->C2_PlusRate;
    t.C3_PlusRate += src->C3_PlusRate;
    t.C4_PlusRate += src->C4_PlusRate;
    t.C5_PlusRate += src->C5_PlusRate;
    t.PowerValueRate += src->PowerValueRate;

    // The lists grow as text: adding "7" and then "9" gives "-7-9". Repeated ids stay in the text.
    AddText(t.SKILLUP, src->SKILLUP);
    AddText(t.BONUS_SKILL, src->BONUS_SKILL);
    AddText(t.ImmunityStatusAnimationLimitType, src->ImmunityStatusAnimationLimitType);

    // When a set is given its own row, AddImmunity would read the same map it is changing, so that
    // case works from a copy.
    if (src != &t) {
        t.AddImmunity(src->ImmunityMap());
    } else {
        const auto copy = src->ImmunityMap();
        t.AddImmunity(copy);
    }
    // Counted once for the whole row, even when each field was zero; AddsNothing lets a caller
    // find that out beforehand.
    Wrote();
}

// Has to cover the same fields as CalculateAttr: one that is added there but left out here would
// make a useful row look empty. NaN compares unequal to 0 and so counts as adding something.
bool AttributeData::AddsNothing(const Game::AttributeStaticData* src) {
    // The fields CalculateAttr reads, in its order. A zero (of either sign) adds nothing to a sum that started
    // from +0 (the cleared row's), and an empty text is not joined.
    if (src == nullptr) return true;
    const auto& s = *src;
    const float floats[] = {s.Strength,       s.Agility,         s.Stamina,         s.HP_RATE,        s.ATK_RATE,
                            s.DEF_RATE,       s.SPD_RATE,        s.SPEED,           s.Walk_Speed,     s.ATK_SPEED,
                            s.CRT_RATE,       s.CRT_DMG_Rate,    s.CRT_Resist_Rate, s.MASTER_LIGHT,   s.MASTER_DARK,
                            s.MASTER_FIRE,    s.MASTER_WATER,    s.MASTER_WIND,     s.MASTER_THUNDER, s.MASTER_PHYSICAL,
                            s.RESIST_LIGHT,   s.RESIST_DARK,     s.RESIST_FIRE,     s.RESIST_WATER,   s.RESIST_WIND,
                            s.RESIST_THUNDER, s.RESIST_PHYSICAL, s.VAMPIRE,         s.CDTIME_CHANGE,  s.Scale,
                            s.Friction,       s.DamageReduce,    s.C1_PlusRate,     s.C2_PlusRate,    s.C3_PlusRate,
                            s.C4_PlusRate,    s.C5_PlusRate,     s.PowerValueRate};
    for (const float value : floats)
        if (value != 0) return false;
    const int ints[] = {s.HP_RECOVER, s.ATTACK,      s.DEFENSE, s.CRT_Value,     s.CRT_DMG_Value, s.CRT_Resist_Value,
                        s.IRT_VALUE,  s.HitFlyValue, s.WEIGHT,  s.VAMPIRE_Value, s.CDTIME_Value};
    for (const int value : ints)
        if (value != 0) return false;
    return s.MAX_HP == 0 && s.SKILLUP.empty() && s.BONUS_SKILL.empty() && s.ImmunityStatusAnimationLimitType.empty() &&
           s.ImmunityMap().empty();
}

// Reached from const getters through Kept, so even reading a set may write to derived_.
void AttributeData::WorkOut() const {
    Derived& d = derived_;
    const auto& a = *row_;
    // Flat points are joined first and then multiplied by the rate plus its base. If the base were
    // 1, 1000 hit points with 200 more from stamina and an HP_RATE of 0.5 would give 1800. Attack
    // and defence follow the same pattern but round down.
    d.maxHp = FloatMath::TruncToInt64((static_cast<float>(a.MAX_HP) + a.StaToHP()) *
                                      (a.HP_RATE + static_cast<float>(Game::AttributeStaticData::BASE_HP_RATE)));
    d.attack = FloatMath::FloorToInt((static_cast<float>(a.ATTACK) + a.StrToDMG()) *
                                     (a.ATK_RATE + static_cast<float>(Game::AttributeStaticData::BASE_ATK_RATE)));
    d.defense = FloatMath::FloorToInt((static_cast<float>(a.DEFENSE) + a.AgiToDefense()) *
                                      (a.DEF_RATE + static_cast<float>(Game::AttributeStaticData::BASE_DEF_RATE)));
    // The flat terms are guarded like the others: a missing "CRTChange" would otherwise make them infinite or NaN.
    d.crtRate = a.CRT_RATE + a.AgiToCri() + static_cast<float>(a.CRT_Value) / SharedServices::NotZero(PV::CRTChange());
    d.crtDmgRate = a.CRT_DMG_Rate + a.StrToCRTValue() +
                   static_cast<float>(a.CRT_DMG_Value) / SharedServices::NotZero(PV::CRTDMGChange());
    d.crtResistRate = a.CRT_Resist_Rate + a.StaToResistValue() +
                      static_cast<float>(a.CRT_Resist_Value) / SharedServices::NotZero(PV::CRTChange());
    // Needs the defence derived above, not the row's DEFENSE, so it must come after it.
    d.flatReduction = PV::ConstantReduce() * static_cast<float>(d.defense);
    d.vampire = a.VAMPIRE;
    d.vampireValue = a.VAMPIRE_Value;
    // The reduction also depends on the attacker's level, so the old one is only dropped here and
    // worked out when next asked for.
    d.reduceKnown = false;
    // Kept compares these three stamps: the version shows counted writes, the pointer an exchanged
    // row, and the generation reloaded tuning constants.
    d.version = version_;
    d.row = row_.get();
    d.tables = StaticTableGeneration();
}

float AttributeData::SPEED() const {
    return row_->SPEED * (row_->SPD_RATE + static_cast<float>(Game::AttributeStaticData::BASE_SPD_RATE));
}
float AttributeData::ATK_SPEED() const {
    return row_->ATK_SPEED + static_cast<float>(Game::AttributeStaticData::BASE_ATK_SPEED);
}
float AttributeData::Scale() const {
    return row_->Scale + static_cast<float>(Game::AttributeStaticData::BASE_SCALE);
}
float AttributeData::POWER_VALUE_RATE() const {
    return row_->PowerValueRate + static_cast<float>(Game::AttributeStaticData::BASE_POWER_VALUE_RATE);
}

int AttributeData::HP_RECOVER() const {
    return row_->HP_RECOVER;
}
float AttributeData::Walk_Speed() const {
    return row_->Walk_Speed;
}
int AttributeData::WEIGHT() const {
    return row_->WEIGHT;
}
int AttributeData::CDTIME_Value() const {
    return row_->CDTIME_Value;
}
float AttributeData::CDTIME_CHANGE() const {
    return row_->CDTIME_CHANGE;
}

// With a spread of 0.1 the factor lies between 0.9 and 1.1, so an ATTACK of 200 gives 180 to 220.
// A caller that needs the same number twice must keep the result.
int AttributeData::REAL_ATTACK() const {
    const float v = PV::ATK_RANDOM_VALUE();
    const float factor = SharedServices::RandomFloat(1.0f - v, 1.0f + v);
    return SharedServices::RoundToInt(factor * static_cast<float>(ATTACK()));
}

float AttributeData::WorkOutReduceRate(int sourceLevel) const {
    // Taken first because a stale set runs WorkOut here, which clears reduceKnown; later it would
    // wipe the result stored below.
    const Derived& kept = Kept();
    const float d = static_cast<float>(kept.defense);
    const float r =
        row_->DamageReduce +
        d / SharedServices::NotZero(PV::CONSTANT_DEFENSE() + (PV::LEVEL_POWER() * static_cast<float>(sourceLevel) + d));
    // Only the upper end is limited. With a constant of 100, a level power of 10, level 10 and
    // defence 200, the quotient is 200 / 400 = 0.5; a DamageReduce of 0.1 makes it 0.6, and a cap
    // of 0.55 brings it down to 0.55.
    const float cap = PV::DAMAGE_REDUCE();
    derived_.reduceKnown = true;
    // One level is kept at a time, so attackers of alternating levels have the rate worked out
    // again at each change.
    derived_.reduceLevel = sourceLevel;
    derived_.reduceRate = r > cap ? cap : r;
    return derived_.reduceRate;
}

// Both parts are already rounded down: sums of 10.6 and 5.6 count as 10 and 5, giving 15 instead
// of 16.
int AttributeData::FightValue() const {
    return FloatMath::FloorToInt(static_cast<float>(AttackValue()) + static_cast<float>(AliveValue()));
}

int AttributeData::AttackValue() const {
    // Accumulated fields as they stand, not the derived values.
    const auto& a = *row_;
    float sum = PV::ValueATK() * static_cast<float>(a.ATTACK);
    // Rates are weighed per hundredth: a CRT_RATE of 0.05 with a weight of 2 adds 0.05 x 2 x 100 =
    // 10.
    sum += a.CRT_RATE * PV::ValueCRT() * 100.0f;
    sum += PV::ValueCRTValue() * static_cast<float>(a.CRT_Value);
    sum += a.CRT_DMG_Rate * PV::ValueCRTDMGRate() * 100.0f;
    sum += PV::ValueCRTDMGValue() * static_cast<float>(a.CRT_DMG_Value);
    sum += a.ATK_SPEED * PV::ValueATS() * 100.0f;
    sum += a.MASTER_LIGHT * PV::ValueMLT() * 100.0f;
    sum += a.MASTER_DARK * PV::ValueMDK() * 100.0f;
    sum += a.MASTER_FIRE * PV::ValueMFR() * 100.0f;
    sum += a.MASTER_WATER * PV::ValueMWR() * 100.0f;
    sum += a.MASTER_THUNDER * PV::ValueMTR() * 100.0f;
    sum += a.MASTER_WIND * PV::ValueMWD() * 100.0f;
    sum += PV::ValueSkillUp() * static_cast<float>(a.Skill_LvUps().size());
    std::unordered_set<std::string> seen;
    for (const auto& id : a.BONUS_SKILLs()) {
        // A bonus skill counts once however many rows brought it in, and empty ids are passed
        // over. An id without a known value adds nothing.
        if (id.empty() || !seen.insert(id).second) {
            continue;
        }
        if (const auto value = SharedServices::BonusSkillValue(id)) {
            sum += *value;
        }
    }
    return FloatMath::FloorToInt(sum);
}

// Weighs the survival fields in the way AttackValue weighs the attack ones. MAX_HP and DEFENSE are
// the row's own numbers, without the stamina, agility and rate parts that WorkOut adds.
int AttributeData::AliveValue() const {
    const auto& a = *row_;
    float sum = PV::ValueHP() * static_cast<float>(a.MAX_HP);
    sum += PV::ValueDEF() * static_cast<float>(a.DEFENSE);
    sum += a.CRT_Resist_Rate * PV::ValueResistRate() * 100.0f;
    sum += PV::ValueResistValue() * static_cast<float>(a.CRT_Resist_Value);
    sum += a.SPD_RATE * PV::ValueSPD() * 100.0f;
    sum += a.RESIST_LIGHT * PV::ValueRLT() * 100.0f;
    sum += a.RESIST_DARK * PV::ValueRDK() * 100.0f;
    sum += a.RESIST_FIRE * PV::ValueRFR() * 100.0f;
    sum += a.RESIST_WATER * PV::ValueRWR() * 100.0f;
    sum += a.RESIST_THUNDER * PV::ValueRTR() * 100.0f;
    sum += a.RESIST_WIND * PV::ValueRWD() * 100.0f;
    sum += PV::ValueWeight() * static_cast<float>(a.WEIGHT);
    sum += a.DamageReduce * PV::ValueDR() * 100.0f;
    return FloatMath::FloorToInt(sum);
}

} // namespace Game
