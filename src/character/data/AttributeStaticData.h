#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "character/data/AttributeDisplay.h"
#include "character/data/AttributeGroupStaticData.h"
#include "content/StaticTable.h"
#include "content/TableGeneration.h"
#include "engine/reflect/Reflect.h"

namespace Game {

class BonusSkillStaticData;

// One row of "StaticData/Attribute", and the accumulator into which any number of rows are added at a rate
// (AttributeData::CalculateAttr). The public fields are described in declaration order: the table reader, the
// named adds of AddAllValue and the random copy find them by name and walk them in that order.
class AttributeStaticData {
public:
    enum class Element {
        None = 0,
        Physical = 1,
        Light = 2,
        Dark = 3,
        Fire = 4,
        Water = 5,
        Wind = 6,
        Thunder = 7,
        All = 8
    };

    // The bases that the corresponding rates are added to.
    static constexpr int BASE_ATK_SPEED = 1;
    static constexpr int BASE_SCALE = 1;
    static constexpr int BASE_HP_RATE = 1;
    static constexpr int BASE_ATK_RATE = 1;
    static constexpr int BASE_DEF_RATE = 1;
    static constexpr int BASE_SPD_RATE = 1;
    static constexpr int BASE_POWER_VALUE_RATE = 1;

    std::string ID;
    float Strength = 0;
    float Agility = 0;
    float Stamina = 0;
    float HP_RATE = 0;
    float ATK_RATE = 0;
    float DEF_RATE = 0;
    float SPD_RATE = 0;
    std::int64_t MAX_HP = 0;
    int HP_RECOVER = 0;
    int ATTACK = 0;
    int DEFENSE = 0;
    float SPEED = 0;
    float Walk_Speed = 0;
    float ATK_SPEED = 0;
    float CRT_RATE = 0;
    int CRT_Value = 0;
    float CRT_DMG_Rate = 0;
    int CRT_DMG_Value = 0;
    float CRT_Resist_Rate = 0;
    int CRT_Resist_Value = 0;
    float MASTER_LIGHT = 0;
    float MASTER_DARK = 0;
    float MASTER_FIRE = 0;
    float MASTER_WATER = 0;
    float MASTER_WIND = 0;
    float MASTER_THUNDER = 0;
    float MASTER_PHYSICAL = 0;
    float RESIST_LIGHT = 0;
    float RESIST_DARK = 0;
    float RESIST_FIRE = 0;
    float RESIST_WATER = 0;
    float RESIST_WIND = 0;
    float RESIST_THUNDER = 0;
    float RESIST_PHYSICAL = 0;
    int WEIGHT = 0;
    int IRT_VALUE = 0;
    int HitFlyValue = 0;
    int VAMPIRE_Value = 0;
    float VAMPIRE = 0;
    int CDTIME_Value = 0;
    float CDTIME_CHANGE = 0;
    std::string BONUS_SKILL;
    std::string SKILLUP;
    float Scale = 0;
    float DamageReduce = 0;
    float Friction = 0;
    std::string ImmunityStatusAnimationLimitType;
    float C1_PlusRate = 0;
    float C2_PlusRate = 0;
    float C3_PlusRate = 0;
    float C4_PlusRate = 0;
    float C5_PlusRate = 0;
    std::string ImmunityTags;
    std::string ImmunityRates;
    float PowerValueRate = 0;

    // Fills the table from the table text; returns at once when it holds rows and force is false.
    static void InitStaticData(std::string_view text, bool force);
    // The table's own shared row of that id; a new blank row for an empty id or one the table lacks.
    static std::shared_ptr<AttributeStaticData> GetStaticData(const std::string& id);
    static const StaticTable<AttributeStaticData>& StaticDataMap();
    // The text as an integer or a float; 0 when it does not parse.
    static int GetInt(std::string_view text);
    static float GetFloat(std::string_view text);
    // A new row whose numbers are drawn from the row of that id: integers of at least 2 in [1, value), floats
    // above 0 in [0, value); with getTop the values themselves. 64-bit and text fields stay blank.
    static std::shared_ptr<AttributeStaticData> CreateRandomAttributeByStaticData(const std::string& id, bool getTop);

    // Zeroes every number, empties the id and the three text lists, drops the cached splits and the immunity map.
    void Clear();
    // Adds named values (attribute name to group row) unscaled; a name no field bears is skipped.
    void AddAllValue(const std::map<std::string, AttributeGroupStaticData>& values);
    Element GetElement() const;

    float StaToHP() const;
    float StrToDMG() const;
    float AgiToDefense() const;
    float AgiToCri() const;
    float StrToCRTValue() const;
    float StaToResistValue() const;

    // BONUS_SKILL split at "-", empty entries kept; cached on first read until Clear.
    const std::vector<std::string>& BONUS_SKILLs() const;
    using BonusSkillRowList = std::vector<std::shared_ptr<BonusSkillStaticData>>;
    // The bonus-skill rows of BONUS_SKILLs() in order, ids without a row left out; resolved on first read and
    // again after the bonus-skill table changed. The list does not change once returned: a holder may keep it.
    // Every roll of the fighter's bonus skills reads it: a list still resolved is answered inline.
    std::shared_ptr<const BonusSkillRowList> BonusSkillRows() const {
        if (BonusSkillRowsFresh()) return bonusSkills_.rows;
        return ResolveBonusSkillRows();
    }
    // The conditions the rows of BonusSkillRows() roll on (bit n for condition number n, as
    // BonusSkillStaticData::ConditionSet): an event that raises none of them rolls nothing. Kept with the rows and
    // answered inline while they are.
    std::uint32_t BonusSkillConditions() const {
        if (!BonusSkillRowsFresh()) ResolveBonusSkillRows();
        return bonusSkills_.conditions;
    }
    // BonusSkillRows and BonusSkillConditions in one check, the list read in place (no share of it taken): it
    // stays valid while this row lives and the bonus-skill table is not replaced. For a roll, which changes
    // neither.
    const BonusSkillRowList& KeptBonusSkillRows(std::uint32_t& conditions) const {
        if (!BonusSkillRowsFresh()) ResolveBonusSkillRows();
        conditions = bonusSkills_.conditions;
        return *bonusSkills_.rows;
    }
    // SKILLUP split at "-" without empty entries; one entry per extra level.
    std::vector<std::string> Skill_LvUps() const;
    std::map<std::string, int> Skill_LvUpMap() const;
    // ImmunityStatusAnimationLimitType split at "-" without empty entries; cached on first read until Clear.
    const std::vector<std::string>& ImmunityStatusAnimationLimitTypes() const;

    // Status tag to immunity rate; built from ImmunityTags and ImmunityRates on first read.
    const std::map<std::string, float>& ImmunityMap() const;
    // Replaces the map by a copy of the given one, or by an empty map when given none.
    void SetImmunityMap(const std::map<std::string, float>* map);
    // Adds every entry into the immunity map (summing tags already present).
    void AddImmunity(const std::map<std::string, float>& rates);

    // The value map for the screens (text key to value text, in field order); the row keeps it until the next
    // call. `isColor` has no effect: values never carry colour tags.
    const AttributeDisplay::ValueMap& GetAttributeMap(bool isShortName, bool isColor, bool getBaseRate) const;
    // Localized lines, compared with the previous row with up and down marks when one is given.
    std::string DisplayAttribute(bool isShortName, const AttributeStaticData* last) const;
    static std::map<std::string, float> GetAttributeSourceValue(const AttributeDisplay::ValueMap& values) {
        return AttributeDisplay::GetAttributeSourceValue(values);
    }
    static std::string AddElementColorTag(const std::string& text, const eng::Color& color) {
        return AttributeDisplay::AddElementColorTag(text, color);
    }

private:
    mutable std::optional<std::map<std::string, float>> immunityMap_;
    // The last split of BONUS_SKILL with the text it was split from (none before the first) and its rows. Clear
    // keeps it: a read after Clear splits again unless the text is the same, for a fighter's row is cleared and
    // summed again on every status change, mostly to the same list, whose rows then stay resolved.
    struct BonusSkillCache {
        std::optional<std::string> text;
        std::vector<std::string> split;
        std::shared_ptr<const BonusSkillRowList> rows;
        std::uint64_t rowsGeneration = 0;
        // The union of the rows' conditions, made with them.
        std::uint32_t conditions = 0;
    };
    mutable BonusSkillCache bonusSkills_;
    // The resolved rows (and their conditions) are still those of BONUS_SKILLs() and of today's tables.
    bool BonusSkillRowsFresh() const {
        return bonusSkillsRead_ && bonusSkills_.rows && bonusSkills_.rowsGeneration == StaticTableGeneration();
    }
    // BonusSkillRows once the list is stale or not resolved yet.
    std::shared_ptr<const BonusSkillRowList> ResolveBonusSkillRows() const;
    // BONUS_SKILLs was read since the last Clear (until then it answers with the split it made).
    mutable bool bonusSkillsRead_ = false;
    mutable std::optional<std::vector<std::string>> skillUps_;
    // The last split of ImmunityStatusAnimationLimitType with the text it was split from: Clear keeps it too, and a
    // read splits again only when the text differs (a status change sums the row again, mostly to the same text).
    struct LimitTypesCache {
        std::optional<std::string> text;
        std::vector<std::string> split;
    };
    mutable LimitTypesCache immunityLimitTypes_;
    mutable AttributeDisplay::ValueMap valueMap_;
};
ENG_RECORD_DECLARE(AttributeStaticData)

} // namespace Game
