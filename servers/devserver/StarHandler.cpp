#include "devserver/StarHandler.h"

#include <string>

#include <nlohmann/json.hpp>

#include "content/StarData.h"
#include "core/BaseBitData.h"
#include "devserver/DevHandlers.h"
#include "devserver/DevReader.h"
#include "devserver/DevRouteTable.h"
#include "devserver/DevStore.h"
#include "roles/StarManager.h"
#include "roles/data/StarInfo.h"
#include "roles/data/StarStaticData.h"

namespace devserver {

using Game::StarManager;
using nlohmann::ordered_json;

namespace {

// The client's record of the stored chart, so that the server judges a node by the client's own rules.
Game::StarInfo ChartOf(const DevAccount& account) {
    Game::StarInfo info;
    info.DKP = account.starDKP;
    info.RoleStarMap = account.starBits;
    return info;
}

// "StarHandler.QueryStarInfo": the chart record.
DevReply QueryStarInfo(const DevReader&, DevAccount& account, DevStore&) {
    return DevReply::Object(StarHandler::StarInfoOf(account));
}

// "StarHandler.StarUpgrade": "StraID", "RoleID". Opens a node that is closed, not a last star, within the account's
// level and points and whose parent is open (or a start node); the last star of a page opens by itself with the
// page's last other node. Answers the points left ("NowDKP").
DevReply StarUpgrade(const DevReader& request, DevAccount& account, DevStore&) {
    const std::string roleType = request.Text(StarManager::RoleTypeKey);
    const auto row = Game::StarStaticData::GetStarData(roleType, request.Text(StarManager::StarIDKey));
    if (!row) return DevReply::Error(StarManager::StarUpgradeError, "no such star");
    Game::StarInfo chart = ChartOf(account);
    if (row->IsLastStar()) return DevReply::Error(StarManager::StarUpgradeError, "the last star opens by itself");
    if (!chart.IsCanUpgrade(row.get(), account.level))
        return DevReply::Error(StarManager::StarUpgradeError, "the star cannot be opened now");
    chart.DKP -= row->NeedCount;
    chart.SaveData(roleType, row.get());
    if (chart.IsCanOpenLastStar(row.get()))
        if (const auto last = Game::StarInfo::GetLastStarData(row.get())) chart.SaveData(roleType, last.get());
    account.starDKP = chart.DKP;
    account.starBits = chart.RoleStarMap;
    return DevReply::Object({{StarManager::NowDKPKey, account.starDKP}});
}

// "StarHandler.GM_SetStarDKP" (GM accounts): "DKP" (0 to 99999999) becomes the points held.
DevReply SetStarDKP(const DevReader& request, DevAccount& account, DevStore&) {
    const auto points = request.CheckedInt(StarManager::DKPKey, {0, 99999999});
    if (!points) return points.Refusal();
    account.starDKP = *points;
    return DevReply::Empty();
}

} // namespace

ordered_json StarHandler::StarInfoOf(const DevAccount& account) {
    ordered_json bits = ordered_json::object();
    for (const auto& [roleType, text] : account.starBits)
        bits[roleType] = text;
    return {{"_id", "star-" + account.id}, {"DKP", account.starDKP}, {"RoleStarMap", bits}};
}

void StarHandler::Register(DevRouteTable& table) {
    table.Add(StarManager::QueryStarInfoRoute, WithAccount(&QueryStarInfo), DevLock::Account);
    table.Add(StarManager::StarUpgradeRoute, WithAccount(&StarUpgrade), DevLock::Account);
    table.Add(StarManager::GMSetStarDKPRoute, WithAccount(GmOnly(&SetStarDKP)), DevLock::Account);
}

} // namespace devserver
