#include "quests/TeachingStaticData.h"

#include <algorithm>

#include "content/DataTable.h"
#include "core/RunState.h"

namespace Game {

ENG_RECORD_DEFINE(TeachingStaticData, ENG_FIELD(ID), ENG_FIELD(TriggerType))

namespace {
// The trigger lists read from the table, each id once in order of first appearance.
struct TriggerLists {
    std::vector<int> lobby;
    std::vector<int> backToStage;
    bool filled = false;
};
TriggerLists& Lists() {
    static TriggerLists lists;
    return lists;
}
// The rows belong to the run: a new run (RunState) reads the table again.
[[maybe_unused]] const bool kTeachingEndsWithTheRun = RunState::AtNewRun(&Lists(), [] { Lists() = TriggerLists(); });

void AddOnce(std::vector<int>& list, int id) {
    if (std::find(list.begin(), list.end(), id) == list.end()) list.push_back(id);
}
} // namespace

void TeachingStaticData::InitStaticData(std::string_view text, bool force) {
    TriggerLists& lists = Lists();
    if (lists.filled && !force) return;
    lists = TriggerLists();
    lists.filled = true;
    DataTable table = DataTable::View(text);
    for (const auto& row : table.CreateDataObjectByTable<TeachingStaticData>()) {
        if (!row || row->ID == 0) continue;
        if (row->TriggerType == eTriggerType::Lobby) AddOnce(lists.lobby, row->ID);
        if (row->TriggerType == eTriggerType::BackStage) AddOnce(lists.backToStage, row->ID);
    }
}

const std::vector<int>& TeachingStaticData::ContinueOnLobbyList() {
    return Lists().lobby;
}

std::vector<int> TeachingStaticData::GetStaticDataList_BackToStage() {
    return Lists().backToStage;
}

} // namespace Game
