/*
 * Stores the attribute table and lets a row serve as a running sum that is cleared and filled
 * again. The public fields are the source, and the lists, skill rows and immunity map are derived
 * from them on first read into mutable caches. Sums therefore have to be complete before those
 * reads: BONUS_SKILL, SKILLUP and the immunity texts are not looked at again once read. Clear
 * resets the fields but keeps the caches that can be checked against their source text, so an
 * unchanged list costs no new split.
 */
#include "character/data/AttributeStaticData.h"
#include "content/DataTable.h"

#include <type_traits>
#include <utility>

#include "character/data/BonusSkillStaticData.h"
#include "character/data/FloatMath.h"
#include "character/data/SharedServices.h"
#include "content/PublicVariableStaticData.h"
#include "content/StaticTable.h"
#include "engine/base/Log.h"

namespace Game {

// Loading, named adds, random copies and the display reach fields through this list alone; a
// member missing here would be passed over by them without any error.
ENG_RECORD_DEFINE(AttributeStaticData, ENG_FIELD(ID), ENG_FIELD(Strength), ENG_FIELD(Agility), ENG_FIELD(Stamina),
                  ENG_FIELD(HP_RATE), ENG_FIELD(ATK_RATE), ENG_FIELD(DEF_RATE), ENG_FIELD(SPD_RATE), ENG_FIELD(MAX_HP),
                  ENG_FIELD(HP_RECOVER), ENG_FIELD(ATTACK), ENG_FIELD(DEFENSE), ENG_FIELD(SPEED), ENG_FIELD(Walk_Speed),
                  ENG_FIELD(ATK_SPEED), ENG_FIELD(CRT_RATE), ENG_FIELD(CRT_Value), ENG_FIELD(CRT_DMG_Rate),
                  ENG_FIELD(CRT_DMG_Value), ENG_FIELD(CRT_Resist_Rate), ENG_FIELD(CRT_Resist_Value),
                  ENG_FIELD(MASTER_LIGHT), ENG_FIELD(MASTER_DARK), ENG_FIELD(MASTER_FIRE), ENG_FIELD(MASTER_WATER),
                  ENG_FIELD(MASTER_WIND), ENG_FIELD(MASTER_THUNDER), ENG_FIELD(MASTER_PHYSICAL),
                  ENG_FIELD(RESIST_LIGHT), ENG_FIELD(RESIST_DARK), ENG_FIELD(RESIST_FIRE), ENG_FIELD(RESIST_WATER),
                  ENG_FIELD(RESIST_WIND), ENG_FIELD(RESIST_THUNDER), ENG_FIELD(RESIST_PHYSICAL), ENG_FIELD(WEIGHT),
                  ENG_FIELD(IRT_VALUE), ENG_FIELD(HitFlyValue), ENG_FIELD(VAMPIRE_Value), ENG_FIELD(VAMPIRE),
                  ENG_FIELD(CDTIME_Value), ENG_FIELD(CDTIME_CHANGE), ENG_FIELD(BONUS_SKILL), ENG_FIELD(SKILLUP),
                  ENG_FIELD(Scale), ENG_FIELD(DamageReduce), ENG_FIELD(Friction),
                  ENG_FIELD(ImmunityStatusAnimationLimitType), ENG_FIELD(C1_PlusRate), ENG_FIELD(C2_PlusRate),
                  ENG_FIELD(C3_PlusRate), ENG_FIELD(C4_PlusRate), ENG_FIELD(C5_PlusRate), ENG_FIELD(ImmunityTags),
                  ENG_FIELD(ImmunityRates), ENG_FIELD(PowerValueRate))

namespace {

// A function-local static is built on first use, so it is ready even when called during the
// start-up of other static objects.
StaticTable<AttributeStaticData>& Rows() {
    static StaticTable<AttributeStaticData> rows("StaticData/Attribute");
    return rows;
}

std::vector<std::string> Split(const std::string& text) {
    return DataTable::SplitList(text);
}

std::vector<std::string> WithoutEmpty(const std::vector<std::string>& parts) {
    std::vector<std::string> kept;
    for (const auto& p : parts) {
        if (!p.empty()) {
            kept.push_back(p);
        }
    }
    return kept;
}

} // namespace

void AttributeStaticData::InitStaticData(std::string_view text, bool force) {
    Rows().Fill(text, force);
}

std::shared_ptr<AttributeStaticData> AttributeStaticData::GetStaticData(const std::string& id) {
    if (!id.empty()) {
        // This is the table's own object, so a change to it shows for every holder. The blank row
        // returned otherwise is fresh for each call, and callers never get null.
        if (auto row = Rows().Get(id)) return row;
    }
    return std::make_shared<AttributeStaticData>();
}

const StaticTable<AttributeStaticData>& AttributeStaticData::StaticDataMap() {
    return Rows();
}

int AttributeStaticData::GetInt(std::string_view text) {
    int value = 0;
    eng::reflect::SetFromText(eng::reflect::TypeOf<int>(), &value, text);
    return value;
}

float AttributeStaticData::GetFloat(std::string_view text) {
    float value = 0;
    eng::reflect::SetFromText(eng::reflect::TypeOf<float>(), &value, text);
    return value;
}

// An unknown id draws from a blank row and gives a blank result. Text fields are not copied, so
// the new row has no ID.
std::shared_ptr<AttributeStaticData> AttributeStaticData::CreateRandomAttributeByStaticData(const std::string& id,
                                                                                            bool getTop) {
    using eng::reflect::Kind;
    const auto source = GetStaticData(id);
    auto result = std::make_shared<AttributeStaticData>();
    for (const auto& field : eng::reflect::RecordOf<AttributeStaticData>().Fields()) {
        if (field.type->kind == Kind::Int32) {
            const int value = field.Ref<int>(source.get());
            // The upper bound of the draw is exclusive, so 1 would leave an empty range. A source
            // of 5 draws 1 to 4, a source of 2 can only give 1, and getTop gives the 5 or 2
            // itself; a source of 1 stays 0 in both modes.
            if (value >= 2) {
                field.Ref<int>(result.get()) = getTop ? value : SharedServices::RandomInt(1, value);
            }
        } else if (field.type->kind == Kind::Float) {
            const float value = field.Ref<float>(source.get());
            if (value > 0) {
                field.Ref<float>(result.get()) = getTop ? value : SharedServices::RandomFloat(0, value);
            }
        }
    }
    return result;
}

void AttributeStaticData::Clear() {
    // ImmunityTags and ImmunityRates stay: the emptied immunity map is never rebuilt from them. The row is assigned
    // from a blank one, so that its texts keep their buffers for the sums that follow a clear.
    static const AttributeStaticData blank;
    std::string keepTags = std::move(ImmunityTags);
    std::string keepRates = std::move(ImmunityRates);
    // Moved aside because the assignment below overwrites every member, the caches included.
    BonusSkillCache bonusSkills = std::move(bonusSkills_);
    LimitTypesCache limitTypes = std::move(immunityLimitTypes_);
    *this = blank;
    ImmunityTags = std::move(keepTags);
    ImmunityRates = std::move(keepRates);
    // An engaged but empty map counts as already built, so ImmunityMap does not turn to the kept
    // tag texts.
    immunityMap_.emplace();
    // The assignment has also reset bonusSkillsRead_, so the restored rows do not count as fresh
    // until BONUS_SKILLs has compared the text again.
    bonusSkills_ = std::move(bonusSkills);
    immunityLimitTypes_ = std::move(limitTypes);
}

// Values are added to what the row already holds, so several groups can be applied in turn. An
// entry with text is handled as text alone, and its number is not used.
void AttributeStaticData::AddAllValue(const std::map<std::string, AttributeGroupStaticData>& values) {
    using eng::reflect::Kind;
    const auto& record = eng::reflect::RecordOf<AttributeStaticData>();
    for (const auto& [name, group] : values) {
        const auto* field = record.Find(name);
        if (field == nullptr) {
            continue;
        }
        void* address = field->Address(this);
        const Kind kind = field->type->kind;
        if (!group.AddupValue2.empty()) {
            if (kind != Kind::String) {
                // A text value for a numeric field cannot be stored; the field keeps its number.
                eng::log::Warning("Attribute value text '{}' ignored for the numeric field {}", group.AddupValue2,
                                  name);
                continue;
            }
            auto& text = *static_cast<std::string*>(address);
            // The dash is the separator the lists are split at: A followed by B-C becomes A-B-C,
            // while an empty field takes the text as it is.
            if (!text.empty()) {
                text += "-";
            }
            text += group.AddupValue2;
        } else if (kind == Kind::Int32) {
            auto& v = *static_cast<int*>(address);
            // The addition is done in double, which holds the sum of two ints exactly, so it
            // cannot overflow before Saturate brings it back to int.
            v = FloatMath::Saturate<int>(static_cast<double>(v) +
                                         static_cast<double>(FloatMath::TruncToInt(group.AddupValue)));
        } else if (kind == Kind::Int64) {
            *static_cast<std::int64_t*>(address) += FloatMath::TruncToInt64(group.AddupValue);
        } else if (kind == Kind::Float) {
            *static_cast<float*>(address) += group.AddupValue;
        } else if (kind == Kind::Double) {
            *static_cast<double*>(address) += group.AddupValue;
        }
    }
}

// Any nonzero value counts, negative ones too, and mastery and resistance weigh the same. The
// order of the tests decides for mixed rows: fire with wind gives Fire.
AttributeStaticData::Element AttributeStaticData::GetElement() const {
    const bool light = MASTER_LIGHT != 0 || RESIST_LIGHT != 0;
    const bool dark = MASTER_DARK != 0 || RESIST_DARK != 0;
    const bool fire = MASTER_FIRE != 0 || RESIST_FIRE != 0;
    const bool water = MASTER_WATER != 0 || RESIST_WATER != 0;
    const bool wind = MASTER_WIND != 0 || RESIST_WIND != 0;
    const bool thunder = MASTER_THUNDER != 0 || RESIST_THUNDER != 0;
    // Tested ahead of the single elements, since light alone would otherwise answer for a row that
    // has them all.
    if (light && dark && fire && water && wind) return Element::All;
    if (light) return Element::Light;
    if (dark) return Element::Dark;
    if (fire) return Element::Fire;
    if (water) return Element::Water;
    if (wind) return Element::Wind;
    if (thunder) return Element::Thunder;
    return Element::None;
}

float AttributeStaticData::StaToHP() const {
    return Stamina * PublicVariableStaticData::StaToHP();
}
float AttributeStaticData::StrToDMG() const {
    return Strength * PublicVariableStaticData::StrToDMG();
}
float AttributeStaticData::AgiToDefense() const {
    return Agility * PublicVariableStaticData::AgiToDefense();
}
// With an Agility of 20, a value of 5 per point and a CRTChange of 1000, the result is 100 / 1000,
// or 0.1. NotZero wraps the divisor because it comes from configured data.
float AttributeStaticData::AgiToCri() const {
    return Agility * PublicVariableStaticData::AgiToCRTValue() /
           SharedServices::NotZero(PublicVariableStaticData::CRTChange());
}
// Scaled by CRTDMGChange, unlike AgiToCri and StaToResistValue, which share CRTChange and so move
// together when that is tuned.
float AttributeStaticData::StrToCRTValue() const {
    return Strength * PublicVariableStaticData::StrToCRTValue() /
           SharedServices::NotZero(PublicVariableStaticData::CRTDMGChange());
}
float AttributeStaticData::StaToResistValue() const {
    return Stamina * PublicVariableStaticData::StaToResistValue() /
           SharedServices::NotZero(PublicVariableStaticData::CRTChange());
}

const std::vector<std::string>& AttributeStaticData::BONUS_SKILLs() const {
    if (!bonusSkillsRead_) {
        // From here until Clear the text is not compared again, so later changes to BONUS_SKILL go
        // unseen.
        bonusSkillsRead_ = true;
        // Reached on the first read after a Clear. Equal text keeps the split and its resolved
        // rows; different text replaces the whole cache, as the old rows belong to the old ids.
        if (bonusSkills_.text != BONUS_SKILL) bonusSkills_ = BonusSkillCache{BONUS_SKILL, Split(BONUS_SKILL), {}, 0};
    }
    return bonusSkills_.split;
}

// The header only forward-declares BonusSkillStaticData and spells the set as a 32-bit integer.
// Should ConditionSet change, this stops the build before condition bits could be lost.
static_assert(std::is_same_v<BonusSkillStaticData::ConditionSet, std::uint32_t>);

std::shared_ptr<const AttributeStaticData::BonusSkillRowList> AttributeStaticData::ResolveBonusSkillRows() const {
    // Has to run before the check below, since it may replace the cache and drop its rows.
    const auto& ids = BONUS_SKILLs();
    // Every table's count (it changes with the bonus-skill table's), read inline.
    const std::uint64_t generation = StaticTableGeneration();
    if (!bonusSkills_.rows || bonusSkills_.rowsGeneration != generation) {
        // A new list is built instead of editing the old one, which earlier callers may still
        // hold.
        auto rows = std::make_shared<BonusSkillRowList>();
        rows->reserve(ids.size());
        BonusSkillStaticData::ConditionSet conditions = 0;
        for (const auto& id : ids) {
            if (auto row = BonusSkillStaticData::GetStaticData(id)) {
                // Read before the row is moved into the list, after which the pointer is empty.
                // Sets with bits 0 and 2 combine to 5.
                conditions |= row->ConditionBits();
                rows->push_back(std::move(row));
            }
        }
        bonusSkills_.rows = std::move(rows);
        bonusSkills_.conditions = conditions;
        // Taken before the lookups, so a table change during them would leave the list stale, not
        // wrongly fresh.
        bonusSkills_.rowsGeneration = generation;
    }
    return bonusSkills_.rows;
}

// The split is kept with its empty entries and filtered on each call, so the caller gets its own
// copy.
std::vector<std::string> AttributeStaticData::Skill_LvUps() const {
    if (!skillUps_) {
        skillUps_ = Split(SKILLUP);
    }
    return WithoutEmpty(*skillUps_);
}

std::map<std::string, int> AttributeStaticData::Skill_LvUpMap() const {
    std::map<std::string, int> counts;
    for (const auto& id : Skill_LvUps()) {
        // A new id starts at 0, so A-A-B gives 2 for A and 1 for B.
        ++counts[id];
    }
    return counts;
}

const std::vector<std::string>& AttributeStaticData::ImmunityStatusAnimationLimitTypes() const {
    LimitTypesCache& kept = immunityLimitTypes_;
    // The text is compared on every read, so a changed field is noticed without a Clear. The
    // optional tells a list never split from one split from empty text.
    if (!kept.text || *kept.text != ImmunityStatusAnimationLimitType) {
        kept.text = ImmunityStatusAnimationLimitType;
        kept.split = WithoutEmpty(Split(ImmunityStatusAnimationLimitType));
    }
    return kept.split;
}

const std::map<std::string, float>& AttributeStaticData::ImmunityMap() const {
    if (!immunityMap_) {
        immunityMap_.emplace();
        if (!ImmunityTags.empty() && !ImmunityRates.empty()) {
            // Split keeps empty entries, so each tag stays at the position of its rate.
            const auto tags = Split(ImmunityTags);
            const auto rates = Split(ImmunityRates);
            if (tags.size() != rates.size()) {
                // Unequal lists pair up to the shorter one.
                eng::log::Error("Attribute {}: {} immunity tags but {} rates; the extra entries are ignored", ID,
                                tags.size(), rates.size());
            }
            const std::size_t n = std::min(tags.size(), rates.size());
            // A tag that occurs twice sums its rates: 0.25 and 0.5 give 0.75.
            for (std::size_t i = 0; i < n; ++i) {
                float rate = 0;
                if (!eng::reflect::SetFromText(eng::reflect::TypeOf<float>(), &rate, rates[i])) {
                    eng::log::Error("Attribute {}: immunity rate '{}' of tag '{}' is not a number; read as 0", ID,
                                    rates[i], tags[i]);
                    // The tag still enters the map with 0, and the remaining pairs are read as
                    // usual.
                    rate = 0;
                }
                (*immunityMap_)[tags[i]] += rate;
            }
        }
    }
    return *immunityMap_;
}

void AttributeStaticData::SetImmunityMap(const std::map<std::string, float>* map) {
    // Even null leaves the map engaged, so the tag texts are no longer consulted after this call.
    immunityMap_ = map != nullptr ? *map : std::map<std::string, float>();
}

void AttributeStaticData::AddImmunity(const std::map<std::string, float>& rates) {
    // Builds the map from the texts first; the loop needs an engaged map, and the row's own rates
    // must be in it before others are added.
    ImmunityMap();
    for (const auto& [tag, rate] : rates) {
        (*immunityMap_)[tag] += rate;
    }
}

const AttributeDisplay::ValueMap& AttributeStaticData::GetAttributeMap(bool isShortName, bool /*isColor*/,
                                                                       bool getBaseRate) const {
    // Overwrites the kept map, so a reference from an earlier call shows the new contents.
    valueMap_ = AttributeDisplay::GetAttributeMap(*this, isShortName, getBaseRate);
    return valueMap_;
}

std::string AttributeStaticData::DisplayAttribute(bool isShortName, const AttributeStaticData* last) const {
    return AttributeDisplay::DisplayAttribute(*this, isShortName, last);
}

} // namespace Game
