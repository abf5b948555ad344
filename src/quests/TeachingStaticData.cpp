#include "quests/TeachingStaticData.h"

#include <algorithm>

#include "content/DataTable.h"
#include "content/RunState.h"

namespace Game {

ENG_RECORD_DEFINE(TeachingStaticData, ENG_FIELD(ID), ENG_FIELD(TriggerType))

namespace {
std::vector<int>& LobbyIDs() {
    static std::vector<int> ids;
    return ids;
}
bool& Filled() {
    static bool filled = false;
    return filled;
}
// The rows belong to the run: a new run (RunState) reads the table again.
[[maybe_unused]] const bool kTeachingEndsWithTheRun = RunState::AtNewRun(&LobbyIDs(), [] {
    LobbyIDs().clear();
    Filled() = false;
});
} // namespace

void TeachingStaticData::InitStaticData(std::string_view text, bool force) {
    if (Filled() && !force) return;
    Filled() = true;
    LobbyIDs().clear();
    DataTable table = DataTable::View(text);
    for (const auto& row : table.CreateDataObjectByTable<TeachingStaticData>()) {
        if (!row || row->ID == 0 || row->TriggerType != eTriggerType::Lobby) continue;
        if (std::find(LobbyIDs().begin(), LobbyIDs().end(), row->ID) == LobbyIDs().end()) LobbyIDs().push_back(row->ID);
    }
}

const std::vector<int>& TeachingStaticData::ContinueOnLobbyList() {
    return LobbyIDs();
}

} // namespace Game
