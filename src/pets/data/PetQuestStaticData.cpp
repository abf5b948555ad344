/*
 * Loads the four pet quest tables and answers lookups on them. Quests, abilities and conditions
 * have unique keys and go through FillUnique, while rate rows are grouped because one id covers
 * several levels. Quests have a second index by Group that leaves out activity quests; those are
 * collected by a walk over the whole table instead. The quest table and its groups share row
 * objects and must be reloaded together.
 */
#include "pets/data/PetQuestStaticData.h"

#include "content/LocalizationText.h"
#include "content/RowGroups.h"
#include "content/StaticTable.h"
#include "engine/base/Log.h"

namespace Game {

ENG_RECORD_DEFINE(PetQuestStaticData, ENG_FIELD(ID), ENG_FIELD(SortValue), ENG_FIELD(Type), ENG_FIELD(Weight),
                  ENG_FIELD(Group), ENG_FIELD(Level), ENG_FIELD(Conditions), ENG_FIELD(NeedPetCount),
                  ENG_FIELD(Limit_Low), ENG_FIELD(Limit_High), ENG_FIELD(Title), ENG_FIELD(Info), ENG_FIELD(Icon),
                  ENG_FIELD(CostMins), ENG_FIELD(CDHours), ENG_FIELD(Drop_Normal), ENG_FIELD(Drop_Big),
                  ENG_FIELD(PetFeel_Normal), ENG_FIELD(PetFeel_Big), ENG_FIELD(VersionControl))
ENG_RECORD_DEFINE(PetQuestAbilityStaticData, ENG_FIELD(PetID), ENG_FIELD(Ability), ENG_FIELD(QuestGroup),
                  ENG_FIELD(ComplateRateRefrence))
ENG_RECORD_DEFINE(PetQuestConditionStaticData, ENG_FIELD(ConditionID), ENG_FIELD(ComplateRate), ENG_FIELD(Type),
                  ENG_FIELD(Value), ENG_FIELD(Value2), ENG_FIELD(Info))
ENG_RECORD_DEFINE(PetQuestRateRefrenceStaticData, ENG_FIELD(ID), ENG_FIELD(Level), ENG_FIELD(ComplateRate))

namespace {
// Fills a table whose key is unique: a repeated key keeps the first row and is logged as a table error, and the
// rest of the table loads. `each` sees every kept row.
template <class Row, class KeyOf, class Each>
void FillUnique(StaticTable<Row>& table, std::string_view text, bool force, KeyOf keyOf, Each each) {
    // A table that already has rows is left alone unless force is set, and then `each` is not
    // called at all.
    if (!table.Empty() && !force) return;
    // Without this, a forced reload would find the old rows' keys and reject the new rows as
    // repeated.
    table.Clear();
    for (auto& row : DataTable::View(text).CreateDataObjectByTable<Row>()) {
        // keyOf must give the same key the table itself uses, or the Contains test below would
        // miss repeats.
        const std::string key = keyOf(*row);
        if (table.Contains(key)) {
            eng::log::Error("{}: repeated key \"{}\"; the first row is kept", table.Name(), eng::log::Outside(key));
            continue;
        }
        // Must run before Add, which takes the row by move and leaves this pointer empty.
        each(row);
        table.Add(std::move(row));
    }
}

StaticTable<PetQuestStaticData>& QuestRows() {
    static StaticTable<PetQuestStaticData> rows("StaticData/PetQuest");
    return rows;
}
RowGroups<PetQuestStaticData>& QuestGroups() {
    static RowGroups<PetQuestStaticData> groups;
    return groups;
}
StaticTable<PetQuestAbilityStaticData>& AbilityRows() {
    static StaticTable<PetQuestAbilityStaticData> rows("StaticData/PetQuestAbility",
                                                       [](const PetQuestAbilityStaticData& row) { return row.PetID; });
    return rows;
}
StaticTable<PetQuestConditionStaticData>& ConditionRows() {
    static StaticTable<PetQuestConditionStaticData> rows(
        "StaticData/PetQuestCondition", [](const PetQuestConditionStaticData& row) { return row.ConditionID; });
    return rows;
}
RowGroups<PetQuestRateRefrenceStaticData>& RateRows() {
    static RowGroups<PetQuestRateRefrenceStaticData> rows;
    return rows;
}
} // namespace

void PetQuestStaticData::InitStaticData(std::string_view text, bool force) {
    // Tested here as well as in FillUnique, because the groups are cleared in between; a skipped
    // load would otherwise lose them.
    if (!QuestRows().Empty() && !force) return;
    QuestGroups().Clear();
    FillUnique(
        QuestRows(), text, true, [](const PetQuestStaticData& row) { return row.ID; },
        [](const std::shared_ptr<PetQuestStaticData>& row) {
            // Activity quests and quests without a group stay out of the index, so a group lookup
            // does not return them. They can still be found by id.
            if (!row->Group.empty() && row->Type != static_cast<int>(ePetQuestType::Activity))
                QuestGroups().Add(row->Group, row);
        });
}

std::shared_ptr<PetQuestStaticData> PetQuestStaticData::GetPetQuestStaticData(const std::string& questId) {
    return QuestRows().Find(questId);
}

// Takes group names joined with "-" and returns their rows in the order named: "A-B" gives the
// rows of A, then those of B. Empty pieces and unknown names add nothing, and a name given twice
// brings its rows twice.
std::vector<std::shared_ptr<PetQuestStaticData>>
PetQuestStaticData::GetPetQuestStaticDataList(const std::string& groups) {
    std::vector<std::shared_ptr<PetQuestStaticData>> rows;
    DashList names;
    for (const auto& name : names.Parts(groups))
        if (const auto* group = name.empty() ? nullptr : QuestGroups().Find(name))
            rows.insert(rows.end(), group->begin(), group->end());
    return rows;
}

// Reads the full table, since the group index does not hold these quests. The list is built anew
// on each call.
std::vector<std::shared_ptr<PetQuestStaticData>> PetQuestStaticData::GetAllActivityQuest() {
    std::vector<std::shared_ptr<PetQuestStaticData>> rows;
    for (const auto& row : QuestRows().Rows())
        if (row->Type == static_cast<int>(ePetQuestType::Activity)) rows.push_back(row);
    return rows;
}

// Title is a key into the localization texts, not the text to show.
std::string PetQuestStaticData::QuestName() const {
    return LocalizationText::Get(Title);
}

void PetQuestAbilityStaticData::InitStaticData(std::string_view text, bool force) {
    // The empty callback is there because this table has no second index to fill.
    FillUnique(
        AbilityRows(), text, force, [](const PetQuestAbilityStaticData& row) { return row.PetID; }, [](const auto&) {});
}

std::shared_ptr<PetQuestAbilityStaticData> PetQuestAbilityStaticData::GetStaticData(const std::string& petId) {
    return AbilityRows().Find(petId);
}

void PetQuestConditionStaticData::InitStaticData(std::string_view text, bool force) {
    FillUnique(
        ConditionRows(), text, force, [](const PetQuestConditionStaticData& row) { return row.ConditionID; },
        [](const auto&) {});
}

std::shared_ptr<PetQuestConditionStaticData>
PetQuestConditionStaticData::GetStaticData(const std::string& conditionId) {
    return ConditionRows().Find(conditionId);
}

// Does not go through FillUnique: the same ID repeats here, once for each Level, and must not be
// refused as a repeated key.
void PetQuestRateRefrenceStaticData::InitStaticData(std::string_view text, bool force) {
    if (!RateRows().Empty() && !force) return;
    RateRows().Fill(text, [](const PetQuestRateRefrenceStaticData& row) { return row.ID; });
}

std::shared_ptr<PetQuestRateRefrenceStaticData> PetQuestRateRefrenceStaticData::GetStaticData(const std::string& rateId,
                                                                                              int level) {
    // Both parts must match. If an id has two rows of one level, the first is returned.
    return RateRows().FindFirst(rateId, [level](const auto& row) { return row.Level == level; });
}

} // namespace Game
