/*
 * Queries the server for tower records, writes the replies into the account record and works out
 * floors and progress from it. Both queries go through the account model's SendRequest, and their
 * handlers check for an account again because it is read only when the reply arrives. The floor
 * lists come from the static stage table, not from the server.
 */
#include "progression/UnlimitedTowerManager.h"

#include "account/data/AccountData.h"
#include "account/data/EmptyRequest.h"
#include "account/model/AccountManager.h"
#include "activities/ActivityManager.h"
#include "activities/data/ActivityStaticData.h"
#include "progression/data/ActivityUnlimitedTowerData.h"
#include "progression/data/SceneStaticData.h"
#include "progression/data/UnlimitedTowerData.h"
#include "progression/data/UnlimitedTowerFirstKillData.h"

namespace Game {

// Moves the list out, so the reply's own list must not be read afterwards.
void UnlimitedTowerManager::ApplyFirstKillList(AccountData& account, UnlimitedTowerFirstKillDataList& reply) {
    account.UnlimitedTowerFirstKillList = std::move(reply.List);
}

void UnlimitedTowerManager::ApplyActivityData(AccountData& account,
                                              const std::shared_ptr<ActivityUnlimitedTowerData>& reply) {
    if (reply) account.ActivityUnlimitedTowerData = reply;
}

void UnlimitedTowerManager::QueryFirstKillList(std::function<void()> inCallback) {
    // The handlers capture this, so the manager must outlive the request. The callback takes no
    // argument, so its caller cannot tell a failed query from a good one.
    Account.SendRequest<UnlimitedTowerFirstKillDataList>(
        QueryFirstKillListRoute, EmptyRequest{},
        [this](UnlimitedTowerFirstKillDataList& reply) {
            if (Account.AccountData) ApplyFirstKillList(*Account.AccountData, reply);
        },
        [inCallback](std::shared_ptr<WWWError>, std::shared_ptr<UnlimitedTowerFirstKillDataList>) {
            if (inCallback) inCallback();
        },
        [inCallback] {
            if (inCallback) inCallback();
        });
}

void UnlimitedTowerManager::QueryActivityData(std::function<void(bool)> inCallback) {
    // The first handler is left empty because the account shares ownership of the reply, and the
    // shared pointer comes only with the second one.
    Account.SendRequest<ActivityUnlimitedTowerData>(
        QueryActivityTowerDataRoute, EmptyRequest{}, {},
        [this, inCallback](std::shared_ptr<WWWError> error, std::shared_ptr<ActivityUnlimitedTowerData> reply) {
            const bool ok = !error && reply;
            // The result tells about the reply, not the storing: without an account nothing is
            // written, yet the callback still gets true.
            if (ok && Account.AccountData) ApplyActivityData(*Account.AccountData, reply);
            if (inCallback) inCallback(ok);
        },
        [inCallback] {
            if (inCallback) inCallback(false);
        });
}

std::vector<std::shared_ptr<SceneStaticData>> UnlimitedTowerManager::TowerFloors(bool isOldTower) const {
    const AccountData* account = Account.AccountData.get();
    if (isOldTower) return SceneStaticData::GetUnlimitedTowerDataList(account ? account->VersionControlInfo : "");
    const auto activity = Account.ActivityManager
                              ? Account.ActivityManager->ActivityGroupSettingContainer.GetFirstActivityByType(
                                    ActivityStaticData::ActivityUnlimitedTowerType)
                              : nullptr;
    // Without an event-tower activity the list is empty; it does not fall back to the regular
    // tower.
    if (!activity) return {};
    return SceneStaticData::GetStaticDataByActivity(activity->ID, "");
}

int UnlimitedTowerManager::NextLayer(const AccountData* account, bool isOldTower) {
    if (!account) return 1;
    // A record at layer 7 gives 8; a missing record gives 1, the same as layer 0. The result is
    // not checked against TowerFloors, so it can lie past the last floor.
    if (isOldTower) return account->UnlimitedTowerData ? account->UnlimitedTowerData->Layer + 1 : 1;
    return account->ActivityUnlimitedTowerData ? account->ActivityUnlimitedTowerData->Layer + 1 : 1;
}

} // namespace Game
