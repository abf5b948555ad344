/*
 * Picks the lobby background from a single table that the registered parse entry fills. The row of
 * the current game hour gives the starting path, and special rows whose switch is active then
 * overwrite it.
 */
#include "lobby/data/LobbyBgStaticData.h"

#include "content/StaticDataControl.h"
#include "content/StaticTable.h"
#include "core/AccountView.h"
#include "core/ClientServices.h"
#include "core/TimeHelper.h"
#include "core/VersionControlManager.h"
#include "engine/base/Log.h"

namespace Game {

ENG_RECORD_DEFINE(LobbyBgStaticData, ENG_FIELD(ID), ENG_FIELD(Type), ENG_FIELD(PrefabPath), ENG_FIELD(VersionControl))

namespace {
StaticTable<LobbyBgStaticData>& Rows() {
    static StaticTable<LobbyBgStaticData> rows(LobbyBgStaticData::Name);
    return rows;
}

bool SwitchOn(const std::string& inVersionID) {
    // The client object's switches, as the lobby reads them; a run without the account's view has none.
    const AccountView* view = ClientServices::Current().Find<AccountView>();
    const VersionControlManager* switches = view ? view->Switches() : nullptr;
    return switches && switches->IsVersionActive(inVersionID);
}
} // namespace

void LobbyBgStaticData::InitStaticData(std::string_view inDataText, bool IsFouce) {
    Rows().Fill(inDataText, IsFouce);
}

bool LobbyBgStaticData::RegisterParseEntry() {
    return StaticDataControl::RegisterParseEntry(Name, &LobbyBgStaticData::InitStaticData);
}

std::shared_ptr<LobbyBgStaticData> LobbyBgStaticData::GetStaticData(std::string_view inID) {
    return Rows().Find(inID);
}

std::string LobbyBgStaticData::GetPrefabPath() {
    if (Rows().Empty()) return "";
    // Hour() starts at 0 while the row IDs start at 1, so 14:30 has hour 14 and looks up row "15".
    const std::string hourly = std::to_string(TimeHelper::NowTime().Hour() + 1);
    std::string path;
    if (const auto row = Rows().Find(hourly))
        path = row->PrefabPath;
    else
        eng::log::Error("{}: no hourly row \"{}\"; the lobby background stays as it is", Name, hourly);
    // There is no early exit, because a later special row must overwrite an earlier one. Type is
    // tested first, so an hourly row never reaches the switch check.
    for (const auto& row : Rows().Rows())
        if (row->Type != 0 && SwitchOn(row->VersionControl)) path = row->PrefabPath;
    return path;
}

} // namespace Game
