/*
 * Advances an account's two tower records, the regular and the event one, as stages are won, and
 * answers queries about them. OnStageWon picks the counter by the stage's type, moves it on by one
 * floor at most and writes the result into the caller's reply. The first-clear names live in the
 * store and are shared by the accounts, while the floor counters belong to the account.
 */
#include "devserver/UnlimitedTowerHandler.h"

#include <nlohmann/json.hpp>

#include "devserver/DevHandlers.h"
#include "devserver/DevReader.h"
#include "devserver/DevRouteTable.h"
#include "devserver/DevStore.h"
#include "progression/data/SceneStaticData.h"

namespace devserver {

using nlohmann::ordered_json;

namespace {

ordered_json FirstKillList(const DevStore& store) {
    ordered_json list = ordered_json::array();
    for (const auto& [layer, name] : store.TowerFirstKills())
        list.push_back({{"Layer", layer}, {"Name", name}});
    return list;
}

// "UnlimitedTowerHandler.QueryFirstKillList": answers "List", every floor's first clear.
DevReply QueryFirstKillList(const DevReader&, DevAccount&, DevStore& store) {
    return DevReply::Object({{"List", FirstKillList(store)}});
}

// "UnlimitedTowerHandler.QueryActivityTowerData": answers the event tower's record ("Layer").
DevReply QueryActivityTowerData(const DevReader&, DevAccount& account, DevStore&) {
    return DevReply::Object({{"Layer", account.activityTowerLayer}});
}

} // namespace

void UnlimitedTowerHandler::OnStageWon(const Game::SceneStaticData& row, DevAccount& account, DevStore& store,
                                       ordered_json& reply) {
    const bool regular = row.Type() == Game::SceneStaticData::eType::UnlimitedTower;
    // An ActivityTower stage without an Activity counts for neither tower and leaves the reply as
    // it was.
    const bool event = !regular && !row.Activity.empty() && row.Type() == Game::SceneStaticData::eType::ActivityTower;
    if (!regular && !event) return;
    // A reference, so that the step below writes to the account itself.
    int& cleared = regular ? account.towerLayer : account.activityTowerLayer;
    // Only the next floor advances the tower; a floor already cleared or above the next one changes nothing.
    if (row.Layer() == cleared + 1) {
        cleared = row.Layer();
        // A floor that already has a name keeps it; later accounts only advance their own counter.
        if (!store.TowerFirstKills().count(cleared))
            store.ChangeTowerFirstKills()[cleared] = account.name.empty() ? account.id : account.name;
    }
    // Sent even when no floor was gained.
    if (regular)
        reply["UnlimitedTower"] = {{"Layer", account.towerLayer}};
    else
        reply["ActivityUnlimitedTower"] = {{"Layer", account.activityTowerLayer}};
    reply["UnlimitedTowerFirstKillList"] = FirstKillList(store);
}

void UnlimitedTowerHandler::Register(DevRouteTable& table) {
    // Reads only the store's list and nothing of the account, so it does not ask for the account
    // lock.
    table.Add("UnlimitedTowerHandler.QueryFirstKillList", WithAccount(&QueryFirstKillList));
    table.Add("UnlimitedTowerHandler.QueryActivityTowerData", WithAccount(&QueryActivityTowerData), DevLock::Account);
}

} // namespace devserver
