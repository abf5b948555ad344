/*
 * Holds the skill table and answers lookups by id, genre, combo step and character, and derives
 * display texts and type information from a row's raw cells. Derived values are cached in the row
 * on first use and are not rebuilt when a cell changes, so TYPE and the status and version cells
 * must stay as loaded once they have been read. The type caches are made during the fill, the
 * status and version lists when first asked for.
 */
#include "combat/data/SkillStaticData.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

#include "character/data/CharacterStaticData.h"
#include "character/data/SharedServices.h"
#include "content/DataTable.h"
#include "content/StaticTable.h"
#include "items/data/ItemStaticData.h"

namespace Game {

// The cached values are not listed here, as they are derived from these fields.
ENG_RECORD_DEFINE(SkillStaticData, ENG_FIELD(ID), ENG_FIELD(LevelGroup), ENG_FIELD(SKILL_NAME), ENG_FIELD(SKILL_TIP),
                  ENG_FIELD(HurtRateOnUI), ENG_FIELD(HurtConstRateOnUI), ENG_FIELD(SPRateOnUI), ENG_FIELD(ICON),
                  ENG_FIELD(HitCount), ENG_FIELD(PROPERTY), ENG_FIELD(ANIMATON_START), ENG_FIELD(ANIMATON_CASTING),
                  ENG_FIELD(ANIMATON_FIRE), ENG_FIELD(AnimationKey_Start), ENG_FIELD(AnimationKey_Casting),
                  ENG_FIELD(AnimationKey_Fire), ENG_FIELD(CD_TIME), ENG_FIELD(CAST_TIME), ENG_FIELD(USING_TIME),
                  ENG_FIELD(COMBO_GROUP), ENG_FIELD(COMBO_STEP), ENG_FIELD(AUTO_LEARN), ENG_FIELD(FollowTarget),
                  ENG_FIELD(CancelAutoSelectTarget), ENG_FIELD(SkillRotationSpeed), ENG_FIELD(CAN_ROTATE),
                  ENG_FIELD(CAN_MOVE), ENG_FIELD(INVINCIBILITY), ENG_FIELD(IsOverwriteByCharacter), ENG_FIELD(TYPE),
                  ENG_FIELD(NORMAL_ATTACK_STEP), ENG_FIELD(STATUS_IDs), ENG_FIELD(NetSTATUS_IDs),
                  ENG_FIELD(Remove_Status), ENG_FIELD(VersionControl))

namespace {

StaticTable<SkillStaticData>& Rows() {
    static StaticTable<SkillStaticData> rows{"StaticData/SKILL"};
    return rows;
}

const std::vector<std::string>& SplitCached(std::optional<std::vector<std::string>>& cache, const std::string& text) {
    if (!cache) {
        // The cache is engaged before the loop, so a text without entries is remembered as an
        // empty list and not split again. A text such as 12--15 gives 12 and 15.
        cache.emplace();
        for (auto& part : DataTable::SplitList(text)) {
            if (!part.empty()) cache->push_back(std::move(part));
        }
    }
    return *cache;
}

} // namespace

void SkillStaticData::InitStaticData(std::string_view text, bool force) {
    // The derived values that every hit reads are made here, before the rows are shared.
    Rows().Fill(text, force, [](const std::shared_ptr<SkillStaticData>& row) {
        // TypeSet() reads through TYPEs(), so this one call caches both the split texts and their
        // numbers; Element() caches separately.
        row->TypeSet();
        row->Element();
    });
}

std::shared_ptr<SkillStaticData> SkillStaticData::GetStaticData(const std::string& id) {
    // One hit asks for its skill's row several times in a row.
    return Rows().GetKept(id);
}

std::shared_ptr<SkillStaticData> SkillStaticData::GetFirstStaticDataByGenre(const std::string& genre) {
    return GetStaticData(genre);
}

std::vector<std::shared_ptr<SkillStaticData>>
SkillStaticData::GetFirstStaticDataByGenreList(const std::vector<std::string>& genres) {
    std::vector<std::shared_ptr<SkillStaticData>> out;
    for (const auto& genre : genres) {
        // A genre listed twice gives its row twice, and a skipped genre shifts the later ones, so
        // results can't be matched to genres by index.
        if (auto row = Rows().Find(genre)) out.push_back(std::move(row));
    }
    return out;
}

std::vector<std::shared_ptr<SkillStaticData>>
SkillStaticData::GetCreateRoleAutoLearnSkillList(const CharacterStaticData& character) {
    return GetFirstStaticDataByGenreList(character.GetCreateRoleAutoLearnSkillList());
}

std::vector<std::string> SkillStaticData::GetIDNameList(const CharacterStaticData& character) {
    std::vector<std::string> out{"0-NONE"};
    const auto& owned = character.SkillList();
    // The walk goes over the table and not over the character's list, which gives table order and
    // lists a skill once per row even if the character names it twice.
    for (const auto& row : Rows().Rows()) {
        if (std::find(owned.begin(), owned.end(), row->ID) != owned.end()) out.push_back(row->ID + "-" + row->NAME());
    }
    return out;
}

std::shared_ptr<SkillStaticData> SkillStaticData::GetSkillDataByComboGroup(int group, int step) {
    for (const auto& row : Rows().Rows()) {
        // Both fields default to 0, so asking for group 0 and step 0 finds the first row that
        // belongs to no combo.
        if (row->COMBO_GROUP == group && row->COMBO_STEP == step) return row;
    }
    return nullptr;
}

std::string SkillStaticData::GetShortAnimationName(std::string_view path) {
    // Player/Attack/Fire gives Fire; a path ending in a slash gives empty text.
    const auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string SkillStaticData::NAME() const {
    return SharedServices::Localize(SKILL_NAME);
}

std::string SkillStaticData::TIP() const {
    return SharedServices::Localize(SKILL_TIP);
}

std::string SkillStaticData::SPRateTip() const {
    return SharedServices::Localize(SPRateOnUI);
}

std::string SkillStaticData::IconFullName() const {
    // Appended in place: GCC 12 at -O2 misreads the temporaries of a + chain as an out-of-bounds copy.
    std::string name(ItemStaticData::IconPath);
    name += "Skill/";
    name += ICON;
    return name;
}

int SkillStaticData::HurtOnUI(float attack) const {
    // With a rate of 1.5, an attack of 101 and a constant of 10, the sum 161.5 shows as 161. The
    // floor matters below zero, where the cast alone would round towards zero: -0.5 becomes -1,
    // not 0.
    return static_cast<int>(std::floor(HurtRateOnUI * attack + HurtConstRateOnUI));
}

const std::vector<std::string>& SkillStaticData::SplitTypes() const {
    if (!_Types) _Types = DataTable::SplitList(TYPE);
    return *_Types;
}

const TypeNumbers& SkillStaticData::ReadTypeSet() const {
    // Goes through TYPEs(), so the split list is cached before the numbers are made from it.
    if (!typeSet_) typeSet_ = TypeNumbers::Of(TYPEs());
    return *typeSet_;
}

const std::vector<std::string>& SkillStaticData::StatusList() const {
    return SplitCached(m_StatusList, STATUS_IDs);
}

const std::vector<std::string>& SkillStaticData::NetStatusList() const {
    return SplitCached(m_NewStatusList, NetSTATUS_IDs);
}

const std::vector<std::string>& SkillStaticData::RemoveStatusList() const {
    return SplitCached(m_RemoveStatusList, Remove_Status);
}

const std::vector<std::string>& SkillStaticData::VersionList() const {
    return SplitCached(_VersionList, VersionControl);
}

AttributeStaticData::Element SkillStaticData::Type() const {
    using E = AttributeStaticData::Element;
    // The number picks the case, and the text comparison then accepts only the plain spelling: 08
    // reads as 8 but still answers All. Buff codes 1 to 7, lists of several codes and unreadable
    // text reach the default.
    switch (Element()) {
    case 8:
        return TYPE == "8" ? E::Physical : E::All;
    case 9:
        return TYPE == "9" ? E::Light : E::All;
    case 10:
        return TYPE == "10" ? E::Dark : E::All;
    case 11:
        return TYPE == "11" ? E::Fire : E::All;
    case 12:
        return TYPE == "12" ? E::Water : E::All;
    case 13:
        return TYPE == "13" ? E::Thunder : E::All;
    case 14:
        return TYPE == "14" ? E::Wind : E::All;
    default:
        return E::All;
    }
}

int SkillStaticData::Element() const {
    if (!element_) {
        int value = 0;
        const char* end = TYPE.data() + TYPE.size();
        const auto [ptr, ec] = std::from_chars(TYPE.data(), end, value);
        // The parse must succeed and also use up the whole text. For 8-9 it stops at the dash with
        // value 8, so the answer is 0, as it is for an empty cell or a number too large for int.
        element_ = ec == std::errc() && ptr == end ? value : 0;
    }
    return *element_;
}

} // namespace Game
