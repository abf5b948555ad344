/*
 * Holds the tutorial step table in one list grouped by id and answers each lookup from it.
 * InitStaticData fills that list, and the lookups find no steps until it has. The three trigger
 * lists are derived from the steps on first use and cached; their getters all pass through
 * Triggers(), which rebuilds them once the list's generation number has moved on. Nothing here
 * sorts, so the order of the rows in the table decides the order of ids and steps.
 */
#include "quests/data/TeachingStaticData.h"

#include <algorithm>
#include <cstdint>

#include "content/StaticList.h"

namespace Game {

ENG_RECORD_DEFINE(TeachingStaticData, ENG_FIELD(ID), ENG_FIELD(ShowType), ENG_FIELD(INDEX), ENG_FIELD(Focus),
                  ENG_FIELD(FocusTag), ENG_FIELD(Sound), ENG_FIELD(Info), ENG_FIELD(Info2),
                  ENG_FIELD(SetComplated_OnStart), ENG_FIELD(SetComplated_OnClick), ENG_FIELD(Condition_TeachID),
                  ENG_FIELD(Condition_Stage), ENG_FIELD(Condition_TeachID_Disable), ENG_FIELD(Condition_Role),
                  ENG_FIELD(Condition_NoRole), ENG_FIELD(Condition_Item), ENG_FIELD(Condition_NoItem),
                  ENG_FIELD(TriggerType), ENG_FIELD(ContinueTeachID), ENG_FIELD(NoAutoSave), ENG_FIELD(FisrtFail),
                  ENG_FIELD(TimePause), ENG_FIELD(Prefab), ENG_FIELD(DontCheckPreID), ENG_FIELD(Version))

namespace {
// Every step with an id, grouped by tutorial id.
StaticList<TeachingStaticData, int>& TeachingSteps() {
    // A function-local static is built on the first call, so a lookup made while other statics are
    // still being set up finds a constructed list.
    static StaticList<TeachingStaticData, int> list("StaticData/Teaching",
                                                    [](const TeachingStaticData& row) { return row.ID; });
    return list;
}

// The tutorial ids of each trigger, each once, in order of first appearance, worked out from the steps of one
// generation of the list (so a new run's empty list has none). Main thread.
struct TeachingTriggers {
    std::uint64_t generation = 0;
    // Tells a cache that was never built from one built at generation 0, which the number alone
    // could not do.
    bool built = false;
    std::vector<int> lobby;
    std::vector<int> endBattle;
    std::vector<int> backToStage;
};
const TeachingTriggers& Triggers() {
    static TeachingTriggers triggers;
    const auto& steps = TeachingSteps();
    if (triggers.built && triggers.generation == steps.Generation()) return triggers;
    // Replaces the whole cache, so ids of the previous generation are gone before the refill. The
    // getters return references into this object: after a reload, the next trigger lookup changes
    // the contents under a caller that still iterates one.
    triggers = TeachingTriggers{steps.Generation(), true, {}, {}, {}};
    const auto addOnce = [](std::vector<int>& list, int id) {
        if (std::find(list.begin(), list.end(), id) == list.end()) list.push_back(id);
    };
    for (const auto& row : steps.Rows()) {
        // Every row is tested, not only a tutorial's first, so one step with the trigger is enough
        // to list its id, and an id can stand in several lists. Lobby rows with ids 3, 3, 5, 3
        // give 3, 5.
        if (row->TriggerType == TeachingStaticData::eTriggerType::Lobby) addOnce(triggers.lobby, row->ID);
        if (row->TriggerType == TeachingStaticData::eTriggerType::BackStage) addOnce(triggers.backToStage, row->ID);
        if (row->TriggerType == TeachingStaticData::eTriggerType::EndBattle) addOnce(triggers.endBattle, row->ID);
    }
    return triggers;
}

// Keeps empty pieces: "a-b" gives "a" and "b", "a-" gives "a" and an empty entry. The result
// therefore has at least one entry.
std::vector<std::string> SplitDash(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (;;) {
        const std::size_t dash = text.find('-', start);
        out.push_back(text.substr(start, dash == std::string::npos ? std::string::npos : dash - start));
        if (dash == std::string::npos) return out;
        start = dash + 1;
    }
}
} // namespace

void TeachingStaticData::InitStaticData(std::string_view text, bool force) {
    // Rows with ID 0 are left out, which frees 0 to mean "no tutorial" in FinalTeachingID.
    TeachingSteps().Fill(text, force, [](const std::shared_ptr<TeachingStaticData>& row) { return row->ID != 0; });
}

const TeachingStaticData::RowList& TeachingStaticData::GetStaticDataList(int inID) {
    return TeachingSteps().RowsOf(inID);
}

const std::vector<int>& TeachingStaticData::ContinueOnLobbyList() {
    return Triggers().lobby;
}

const std::vector<int>& TeachingStaticData::GetStaticDataList_IsBattle() {
    return Triggers().endBattle;
}

const std::vector<int>& TeachingStaticData::GetStaticDataList_BackToStage() {
    return Triggers().backToStage;
}

bool TeachingStaticData::IsShowOnLobby(int inID) {
    const auto& lobby = Triggers().lobby;
    return std::find(lobby.begin(), lobby.end(), inID) != lobby.end();
}

std::vector<int> TeachingStaticData::GetIDs() {
    std::vector<int> ids;
    for (const auto& [id, steps] : TeachingSteps().Groups())
        ids.push_back(id);
    return ids;
}

int TeachingStaticData::FinalTeachingID() {
    const auto& rows = TeachingSteps().Rows();
    // The last row by position, not the highest id: ids 1, 2, 9, 4 give 4.
    return rows.empty() ? 0 : rows.back()->ID;
}

std::vector<std::string> TeachingStaticData::Condition_RoleList() const {
    return SplitDash(Condition_Role);
}

std::vector<std::string> TeachingStaticData::Condition_NoRoleList() const {
    return SplitDash(Condition_NoRole);
}

std::vector<std::string> TeachingStaticData::Condition_ItemList() const {
    return SplitDash(Condition_Item);
}

std::vector<std::string> TeachingStaticData::Condition_NoItemList() const {
    return SplitDash(Condition_NoItem);
}

} // namespace Game
