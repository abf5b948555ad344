/*
 * Loads the bonus skill rows and decides whether one row answers an event. The fill prepares each
 * row's split lists and number forms, which the rolls then only read. A roll checks type, genre
 * and held stacks in turn, and draws a random number only when all three pass.
 */
#include "character/data/BonusSkillStaticData.h"

#include <algorithm>
#include <array>
#include <unordered_map>

#include "character/data/OrderedStatusMap.h"
#include "character/data/SharedServices.h"
#include "content/DataTable.h"
#include "content/StaticTable.h"
#include "core/MathHelper.h"

namespace Game {

ENG_RECORD_DEFINE(BonusSkillStaticData, ENG_FIELD(ID), ENG_FIELD(CONDITION), ENG_FIELD(TYPE), ENG_FIELD(GENRE),
                  ENG_FIELD(StackTypeID), ENG_FIELD(PROBABILITY), ENG_FIELD(STATUS), ENG_FIELD(SkillValue),
                  ENG_FIELD(BSkillTips), ENG_FIELD(TriggerCDTime))

namespace {

StaticTable<BonusSkillStaticData>& BonusSkillTable() {
    static StaticTable<BonusSkillStaticData> rows("StaticData/BONUS_SKILL");
    return rows;
}

// Splits the text on the first call only: a later change to the row's text field does not reach a
// list already cached.
const std::vector<std::string>& Cached(std::optional<std::vector<std::string>>& cache, const std::string& text) {
    if (!cache) {
        cache = DataTable::SplitList(text);
    }
    return *cache;
}

bool ListContains(const std::vector<std::string>& list, std::string_view value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// A list that is empty or starts with an empty entry demands nothing.
bool Open(const std::vector<std::string>& list) {
    return list.empty() || list.front().empty();
}

} // namespace

void BonusSkillStaticData::InitStaticData(std::string_view text, bool force) {
    BonusSkillTable().Fill(text, force, [](const auto& row) {
        // A cooldown of 0.2 becomes 1; one of 3 stays 3.
        row->TriggerCDTime = std::max(row->TriggerCDTime, MinCDTime);
        // The derived values that every roll reads are made here, before the rows are shared.
        row->ConditionBits();
        row->typeSet_ = TypeNumbers::Of(row->TYPEs());
        row->GnereList();
        row->StackTypes();
        row->StatusList();
    });
}

std::shared_ptr<BonusSkillStaticData> BonusSkillStaticData::GetStaticData(const std::string& id) {
    return BonusSkillTable().Get(id);
}

std::string BonusSkillStaticData::ConditionText(std::string_view condition) {
    // The position is the condition number, so the order must follow the Condition_ constants in
    // the header.
    static const std::array<const char*, 16> kTexts{
        "擊中目標", "被擊中",          "被爆擊",          "被暈眩",          "被冰陳",          "使用技能",
        "爆擊",     "被詛咒",          "被擊飛",          "自身血量低於30%", "自身血量低於50%", "自身血量低於100%",
        "被上狀態", "目標血量低於30%", "目標血量低於50%", "目標血量低於100%"};
    for (std::size_t i = 0; i < kTexts.size(); ++i) {
        // Compares whole texts: "9" finds entry 9, while "09" finds none and gives the empty
        // string.
        if (condition == std::to_string(i)) {
            return kTexts[i];
        }
    }
    return {};
}

const std::vector<std::string>& BonusSkillStaticData::TYPEs() const {
    return Cached(types_, TYPE);
}
const std::vector<std::string>& BonusSkillStaticData::GnereList() const {
    return Cached(genres_, GENRE);
}
const std::vector<std::string>& BonusSkillStaticData::StackTypes() const {
    return Cached(stackTypes_, StackTypeID);
}
const std::vector<std::string>& BonusSkillStaticData::StatusList() const {
    return Cached(statuses_, STATUS);
}

std::string BonusSkillStaticData::Tip() const {
    return SharedServices::Localize(BSkillTips);
}

std::uint64_t BonusSkillStaticData::TableGeneration() {
    return BonusSkillTable().Generation();
}

std::span<const std::string> BonusSkillStaticData::GetRandomBonusSkill(std::span<const std::string> types,
                                                                       std::string_view genre,
                                                                       const OrderedStatusMap& held) const {
    return GetRandomBonusSkill(types, TypeNumbers::Of(types), genre, held);
}

std::span<const std::string> BonusSkillStaticData::GetRandomBonusSkill(std::span<const std::string> types,
                                                                       const TypeNumbers& numbers,
                                                                       std::string_view genre,
                                                                       const OrderedStatusMap& held) const {
    const auto& rowTypes = TYPEs();
    bool typeMatch = Open(rowTypes);
    if (!typeMatch) {
        // Covers a row whose number form was not made by the fill.
        if (!typeSet_) typeSet_ = TypeNumbers::Of(rowTypes);
        // Needs both sides plain: if either list holds another kind of entry, the numbers alone
        // can't settle the match and the texts are compared.
        if (typeSet_->allPlain && numbers.allPlain) {
            // Both lists are plain numbers only: they share an entry exactly when their numbers meet.
            typeMatch = (typeSet_->bits & numbers.bits) != 0;
        } else {
            for (std::size_t i = 0; !typeMatch && i < types.size(); ++i) {
                typeMatch = ListContains(rowTypes, types[i]);
            }
        }
    }
    // A status event has no genre, so a row that names skill ids rejects it and only a row with an
    // open genre list passes.
    const bool genreMatch = (!genre.empty() && !GENRE.empty()) ? ListContains(GnereList(), genre) : Open(GnereList());
    // The fighter holds one of the row's stack types: the same as one of its held types being in the row's list.
    const auto& rowStacks = StackTypes();
    // One held type from the row's list is enough; the number of stacks is not looked at.
    bool stackMatch = Open(rowStacks);
    for (std::size_t i = 0; !stackMatch && i < rowStacks.size(); ++i) {
        stackMatch = held.count(rowStacks[i]) != 0;
    }
    if (!typeMatch || !genreMatch || !stackMatch) {
        return {};
    }
    // With PROBABILITY 0.25 a draw of 0.1 wins and one of 0.25 loses; at 0 no draw wins. Drawing
    // before the filters would use up shared random numbers on rows that can't answer and so shift
    // every later roll of a seeded run.
    if (MathHelper::RandomFloat(0.0f, 1.0f) < PROBABILITY) {
        // The span points into this row's cached list, so the row must outlive its use.
        return StatusList();
    }
    return {};
}

} // namespace Game
