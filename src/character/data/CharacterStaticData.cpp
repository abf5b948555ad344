/*
 * Serves the character rows from one static table and answers questions about a row by decoding
 * its text cells. The type is decoded while the table is filled; the split lists, the description
 * and the attribute row are decoded on first request and kept in mutable members, so a later edit
 * of the source cell goes unnoticed. Skill rows are looked up again on each call. Level chains are
 * not stored either: GetNextLevel scans the table for the following row, and AddExp climbs through
 * it step by step.
 */
#include "character/data/CharacterStaticData.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdint>
#include <unordered_map>

#include "character/data/AttributeStaticData.h"
#include "character/data/SharedServices.h"
#include "combat/data/SkillStaticData.h"
#include "content/DataTable.h"
#include "content/PublicVariableStaticData.h"
#include "content/StaticTable.h"
#include "core/RunState.h"

namespace Game {

ENG_RECORD_DEFINE(CharacterStaticData, ENG_FIELD(ID), ENG_FIELD(Title), ENG_FIELD(NAME), ENG_FIELD(Description),
                  ENG_FIELD(RarityImage), ENG_FIELD(FullScreenImage), ENG_FIELD(LobbyScreenImage),
                  ENG_FIELD(LobbyScreenImageBG), ENG_FIELD(MODEL_NAME), ENG_FIELD(Element), ENG_FIELD(SpecialWeapon),
                  ENG_FIELD(TYPE), ENG_FIELD(LEVEL), ENG_FIELD(StarLimit), ENG_FIELD(FragmentID),
                  ENG_FIELD(FragmentCount), ENG_FIELD(FragmentRoutine), ENG_FIELD(InitialClass), ENG_FIELD(Image),
                  ENG_FIELD(RoleImage), ENG_FIELD(Icon), ENG_FIELD(ItemIcon), ENG_FIELD(LEARN_GROUP), ENG_FIELD(EXP),
                  ENG_FIELD(SubCharacter), ENG_FIELD(VersionControl), ENG_FIELD(ATTRIBUTE_ID), ENG_FIELD(DROP_ID),
                  ENG_FIELD(Tags), ENG_FIELD(CollectSkill), ENG_FIELD(NormalSkills), ENG_FIELD(Skills),
                  ENG_FIELD(CollectTimes), ENG_FIELD(CollectEfffects), ENG_FIELD(DashSkill), ENG_FIELD(ChangeSkill),
                  ENG_FIELD(PowerUpSkill))

namespace {

StaticTable<CharacterStaticData>& TheTable() {
    static StaticTable<CharacterStaticData> table{std::string(CharacterStaticData::TableName)};
    return table;
}

} // namespace

void CharacterStaticData::InitStaticData(std::string_view text, bool force) {
    // The fighter's kind, which every hit asks, is read here, before the rows are shared.
    TheTable().Fill(text, force, [](const std::shared_ptr<CharacterStaticData>& row) { row->GetCharacterType(); });
}

void CharacterStaticData::Clear() {
    TheTable().Clear();
}

namespace {
// The rows belong to the run: a new run (RunState) starts without them.
[[maybe_unused]] const bool kCharacterStaticDataEndsWithTheRun =
    RunState::AtNewRun(nullptr, &CharacterStaticData::Clear);
} // namespace

std::shared_ptr<CharacterStaticData> CharacterStaticData::GetStaticData(std::string_view id) {
    return TheTable().Get(id);
}

// This is the table's own list, not a copy, so its contents change with Clear and with a refill.
const std::vector<std::shared_ptr<CharacterStaticData>>& CharacterStaticData::StaticDataList() {
    return TheTable().Rows();
}

std::vector<std::shared_ptr<CharacterStaticData>> CharacterStaticData::GetAllPlayer() {
    std::vector<std::shared_ptr<CharacterStaticData>> out;
    for (const auto& row : TheTable().Rows()) {
        if (row->IsPlayer()) out.push_back(row);
    }
    return out;
}

std::vector<std::string> CharacterStaticData::GetIDList(CharacterType type) {
    std::vector<std::string> out;
    for (const auto& row : TheTable().Rows()) {
        if (row->GetCharacterType() == type) out.push_back(row->ID);
    }
    return out;
}

std::vector<std::string> CharacterStaticData::GetIDNameList() {
    std::vector<std::string> out;
    for (const auto& row : TheTable().Rows())
        out.push_back(row->ID + "-" + row->CHAR_NAME());
    return out;
}

std::vector<std::shared_ptr<CharacterStaticData>> CharacterStaticData::GetAllModelStatic() {
    std::vector<std::shared_ptr<CharacterStaticData>> out;
    std::unordered_map<std::string, bool> seen;
    for (const auto& row : TheTable().Rows()) {
        // The empty test runs first, so rows without a model never enter the set; try_emplace
        // reports true just for the first row with a given name.
        if (!row->MODEL_NAME.empty() && seen.try_emplace(row->MODEL_NAME, true).second) out.push_back(row);
    }
    return out;
}

// TYPE is compared as text here, so "3" and "03" are different types, although GetCharacterType
// reads both as Player.
std::shared_ptr<CharacterStaticData> CharacterStaticData::GetStaticDataByLevel(std::string_view type, int level) {
    for (const auto& row : TheTable().Rows()) {
        if (row->TYPE == type && row->LEVEL == level) return row;
    }
    return nullptr;
}

std::string CharacterStaticData::GetFullModelName(std::string_view name) {
    // The empty test guards front(), which needs at least one character. An empty name therefore
    // gives "Monster/", and the test for 'P' is case-sensitive.
    return (!name.empty() && name.front() == 'P' ? "Player/" : "Monster/") + std::string(name);
}

int CharacterStaticData::CompareElement(CharacterElement first, CharacterElement second) {
    using E = CharacterElement;
    // Light and Dark beat each other; Water beats Fire, Fire beats Wind, Wind beats Water.
    const auto beats = [](E a, E b) {
        return (a == E::Light && b == E::Dark) || (a == E::Dark && b == E::Light) || (a == E::Water && b == E::Fire) ||
               (a == E::Fire && b == E::Wind) || (a == E::Wind && b == E::Water);
    };
    // The first argument is asked first, which settles the mutual pair: Light against Dark gives 1
    // in either order. Fire against Wind gives 1 and Wind against Fire gives -1. Thunder and None
    // appear in no pair, so they give 0 against everything.
    if (beats(first, second)) return 1;
    if (beats(second, first)) return -1;
    return 0;
}

std::vector<std::string> CharacterStaticData::StartList() {
    return DataTable::SplitList(PublicVariableStaticData::StartRole());
}

std::string CharacterStaticData::PlayerInitID_1() {
    // An empty setting still splits into one empty entry, so front() has an element to return; the
    // id may then be empty.
    return StartList().front();
}

std::string CharacterStaticData::PlayerInitID_2() {
    const auto list = StartList();
    return list.size() < 2 ? std::string("183") : list[1];
}

std::vector<std::string> CharacterStaticData::PicInitID() {
    return DataTable::SplitList(PublicVariableStaticData::PicInitID());
}

std::string CharacterStaticData::InitShowLobbyRoleID() {
    return PublicVariableStaticData::ShowLobbyRoleID();
}

std::string CharacterStaticData::CHAR_NAME() const {
    return SharedServices::Localize(NAME);
}

std::string CharacterStaticData::CHAR_TITLE() const {
    return SharedServices::Localize(Title);
}

// An empty translation is returned but not kept, so the next call asks again. Once a text is kept,
// later changes in localization no longer reach this row.
std::string CharacterStaticData::DESC() const {
    if (desc_) return *desc_;
    auto text = SharedServices::Localize(Description);
    if (!text.empty()) desc_ = text;
    return text;
}

// Applies the same first-letter rule as GetFullModelName, without the slash or the name; the two
// have to change together.
std::string CharacterStaticData::ModelPath() const {
    return !MODEL_NAME.empty() && MODEL_NAME.front() == 'P' ? "Player" : "Monster";
}

std::string CharacterStaticData::FullModelName() const {
    return GetFullModelName(MODEL_NAME);
}

// The whole cell must be a number: "3" gives Player, while "3a", " 3" and a value too large for
// int give None. A number outside 0 to 3 is cast as it is and equals none of the named types. The
// result is kept, so TYPE is read once per row.
CharacterStaticData::CharacterType CharacterStaticData::GetCharacterType() const {
    if (!type_) {
        int value = 0;
        const auto* end = TYPE.data() + TYPE.size();
        const auto [ptr, ec] = std::from_chars(TYPE.data(), end, value);
        type_ =
            ec != std::errc() || ptr != end || TYPE.empty() ? CharacterType::None : static_cast<CharacterType>(value);
    }
    return *type_;
}

std::shared_ptr<AttributeStaticData> CharacterStaticData::AttributeStaticData() const {
    if (attribute_) return attribute_;
    auto row = ATTRIBUTE_ID.empty() ? nullptr : Game::AttributeStaticData::StaticDataMap().Find(ATTRIBUTE_ID);
    // The blank row is made fresh and not kept, so a call made before the attribute table is
    // filled does not pin an empty result. Once a real row is found it is held for the life of
    // this row, even if the attribute table is reloaded.
    if (!row) return std::make_shared<Game::AttributeStaticData>();
    attribute_ = std::move(row);
    return attribute_;
}

// Split on first use and kept in the row; the reference stays valid as long as the row lives, so a
// caller that stores it must also hold the row. The other list getters work the same way.
const std::vector<std::string>& CharacterStaticData::DropList() const {
    if (!dropList_) dropList_ = DataTable::SplitList(DROP_ID);
    return *dropList_;
}

const std::vector<std::string>& CharacterStaticData::NormalSkillList() const {
    if (!normalSkillList_) normalSkillList_ = DataTable::SplitList(NormalSkills);
    return *normalSkillList_;
}

const std::vector<std::string>& CharacterStaticData::SkillList() const {
    if (!skillList_) skillList_ = DataTable::SplitList(Skills);
    return *skillList_;
}

const std::vector<float>& CharacterStaticData::CollectTimeList() const {
    if (!collectTimeList_) {
        std::vector<float> times;
        for (const auto& part : DataTable::SplitList(CollectTimes)) {
            float value = 0;
            const auto* end = part.data() + part.size();
            const auto [ptr, ec] = std::from_chars(part.data(), end, value);
            // An entry counts only if all of it parses, so "0.5-x-1.2" gives {0.5, 1.2}. Dropped
            // entries shift the later ones, so an index here need not match the position in the
            // cell or in CollectEfffectList. As "-" is the separator, a negative time cannot be
            // written: "-1" gives {1}.
            if (!part.empty() && ec == std::errc() && ptr == end) times.push_back(value);
        }
        collectTimeList_ = std::move(times);
    }
    return *collectTimeList_;
}

const std::vector<std::string>& CharacterStaticData::CollectEfffectList() const {
    if (!collectEffectList_) collectEffectList_ = DataTable::SplitList(CollectEfffects);
    return *collectEffectList_;
}

// A genre without a skill row leaves a null in its place, which keeps the indexes equal to those
// of NormalSkillList; callers must check each entry. The account level has no effect.
std::vector<std::shared_ptr<SkillStaticData>> CharacterStaticData::GetNormalAttacks(int /*accountLevel*/) const {
    std::vector<std::shared_ptr<SkillStaticData>> out;
    for (const auto& genre : NormalSkillList())
        out.push_back(SkillStaticData::GetFirstStaticDataByGenre(genre));
    return out;
}

std::vector<std::shared_ptr<SkillStaticData>> CharacterStaticData::GetMonsterSkills(int /*level*/) const {
    std::vector<std::shared_ptr<SkillStaticData>> out;
    for (const auto& id : SkillList()) {
        // Unlike GetNormalAttacks, missing rows are skipped, so the result holds no nulls but its
        // indexes can differ from those of SkillList. The level has no effect.
        if (auto skill = SkillStaticData::GetStaticData(id)) out.push_back(std::move(skill));
    }
    return out;
}

std::vector<std::string> CharacterStaticData::GetCreateRoleAutoLearnSkillList() const {
    // A role without normal skills starts from its skill list alone.
    std::vector<std::string> out;
    if (!NormalSkillList().empty()) out.push_back(NormalSkillList().front());
    out.insert(out.end(), SkillList().begin(), SkillList().end());
    return out;
}

std::shared_ptr<SkillStaticData> CharacterStaticData::GetChargeSkill() const {
    return SkillStaticData::GetStaticData(DashSkill);
}

std::shared_ptr<SkillStaticData> CharacterStaticData::GetChangeSkill() const {
    return SkillStaticData::GetStaticData(ChangeSkill);
}

// Looks for an exact match in Skills only; an id that appears just in NormalSkills, DashSkill or
// ChangeSkill gives false.
bool CharacterStaticData::IsOwnGenre(std::string_view skillId) const {
    for (const auto& id : SkillList()) {
        if (id == skillId) return true;
    }
    return false;
}

// Levels must be consecutive for the chain to continue: with rows for levels 1, 2 and 4 of a type,
// level 2 has no next row.
std::shared_ptr<CharacterStaticData> CharacterStaticData::GetNextLevel() const {
    for (const auto& row : TheTable().Rows()) {
        if (row->TYPE == TYPE && row->LEVEL == LEVEL + 1) return row;
    }
    return nullptr;
}

// Each step pays the EXP of the row being left. With EXP 100, 150 and 200 at levels 1 to 3, a
// level 1 row with 80 experience and 200 added starts at 280, pays 100 and then 150, and returns
// the level 3 row with experience 30. The row must be owned by a shared_ptr, because
// shared_from_this throws otherwise.
std::shared_ptr<CharacterStaticData> CharacterStaticData::AddExp(int& experience, int added) {
    std::shared_ptr<CharacterStaticData> current = shared_from_this();
    // On the last level the call ends here: the added amount is discarded and experience keeps its
    // value.
    if (!GetNextLevel()) return current;
    // Summed wide and saturated: a large reward cannot overflow the counter.
    std::int64_t total = static_cast<std::int64_t>(experience) + added;
    total = std::clamp<std::int64_t>(total, INT32_MIN, INT32_MAX);
    while (total >= current->EXP) {
        auto next = current->GetNextLevel();
        // Reached when the climb arrives at the last level with enough left to pay its EXP too;
        // the surplus is dropped and the counter restarts at 0. A smaller remainder is kept.
        if (!next) {
            total = 0;
            break;
        }
        total -= current->EXP;
        current = std::move(next);
    }
    experience = static_cast<int>(total);
    return current;
}

} // namespace Game
