#include "quests/data/TeachingStaticData.h"

#include <algorithm>
#include <map>

#include "content/DataTable.h"
#include "core/RunState.h"

namespace Game {

ENG_RECORD_DEFINE(TeachingStaticData, ENG_FIELD(ID), ENG_FIELD(ShowType), ENG_FIELD(INDEX), ENG_FIELD(Focus),
                  ENG_FIELD(FocusTag), ENG_FIELD(Sound), ENG_FIELD(Info), ENG_FIELD(Info2),
                  ENG_FIELD(SetComplated_OnStart), ENG_FIELD(SetComplated_OnClick), ENG_FIELD(Condition_TeachID),
                  ENG_FIELD(Condition_Stage), ENG_FIELD(Condition_TeachID_Disable), ENG_FIELD(Condition_Role),
                  ENG_FIELD(Condition_NoRole), ENG_FIELD(Condition_Item), ENG_FIELD(Condition_NoItem),
                  ENG_FIELD(TriggerType), ENG_FIELD(ContinueTeachID), ENG_FIELD(NoAutoSave), ENG_FIELD(FisrtFail),
                  ENG_FIELD(TimePause), ENG_FIELD(Prefab), ENG_FIELD(DontCheckPreID), ENG_FIELD(Version))

namespace {
// The indexes read from the table.
struct TeachingTable {
    std::map<int, TeachingStaticData::RowList> rows;
    std::vector<int> ids;
    std::vector<int> lobby;
    std::vector<int> endBattle;
    std::vector<int> backToStage;
    int finalId = 0;
};
TeachingTable& Table() {
    static TeachingTable table;
    return table;
}
// The rows belong to the run: a new run (RunState) reads the table again.
[[maybe_unused]] const bool kTeachingEndsWithTheRun = RunState::AtNewRun(&Table(), [] { Table() = TeachingTable(); });

void AddOnce(std::vector<int>& list, int id) {
    if (std::find(list.begin(), list.end(), id) == list.end()) list.push_back(id);
}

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
    TeachingTable& table = Table();
    if (!table.rows.empty() && !force) return;
    table = TeachingTable();
    DataTable data = DataTable::View(text);
    for (auto& row : data.CreateDataObjectByTable<TeachingStaticData>()) {
        if (!row || row->ID == 0) continue;
        const int id = row->ID;
        auto& steps = table.rows[id];
        if (steps.empty()) table.ids.push_back(id);
        if (row->TriggerType == eTriggerType::Lobby) AddOnce(table.lobby, id);
        if (row->TriggerType == eTriggerType::BackStage) AddOnce(table.backToStage, id);
        if (row->TriggerType == eTriggerType::EndBattle) AddOnce(table.endBattle, id);
        table.finalId = id;
        steps.push_back(std::move(row));
    }
}

const TeachingStaticData::RowList& TeachingStaticData::GetStaticDataList(int inID) {
    static const RowList none;
    const auto found = Table().rows.find(inID);
    return found == Table().rows.end() ? none : found->second;
}

const std::vector<int>& TeachingStaticData::ContinueOnLobbyList() {
    return Table().lobby;
}

const std::vector<int>& TeachingStaticData::GetStaticDataList_IsBattle() {
    return Table().endBattle;
}

const std::vector<int>& TeachingStaticData::GetStaticDataList_BackToStage() {
    return Table().backToStage;
}

bool TeachingStaticData::IsShowOnLobby(int inID) {
    const auto& lobby = Table().lobby;
    return std::find(lobby.begin(), lobby.end(), inID) != lobby.end();
}

std::vector<int> TeachingStaticData::GetIDs() {
    return Table().ids;
}

int TeachingStaticData::FinalTeachingID() {
    return Table().finalId;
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
