#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace Game {

class AccountData;
class AccountManager;
class ActivityUnlimitedTowerData;
class SceneStaticData;
class UnlimitedTowerFirstKillDataList;

// The towers of the account model: the first-clear and event-tower queries, and which floors each tower has and
// which one comes next.
class UnlimitedTowerManager {
public:
    static constexpr const char* QueryFirstKillListRoute = "UnlimitedTowerHandler.QueryFirstKillList";
    static constexpr const char* QueryActivityTowerDataRoute = "UnlimitedTowerHandler.QueryActivityTowerData";

    explicit UnlimitedTowerManager(AccountManager& inAccountManager) : Account(inAccountManager) {}
    UnlimitedTowerManager(const UnlimitedTowerManager&) = delete;
    UnlimitedTowerManager& operator=(const UnlimitedTowerManager&) = delete;

    // The account model that owns this manager.
    AccountManager& Account;

    // The tower layer the running stage counts as; the stage set-up writes it for tower stages.
    static inline int SelectTowerLayer = 0;

    // Replaces the account's first-clear list; the callback runs after every reply, failed ones included.
    void QueryFirstKillList(std::function<void()> inCallback);
    // Replaces the account's event-tower record; the callback gets true for a reply without error.
    void QueryActivityData(std::function<void(bool)> inCallback);
    // The replies' effects on the account (none without an account).
    static void ApplyFirstKillList(AccountData& account, UnlimitedTowerFirstKillDataList& reply);
    static void ApplyActivityData(AccountData& account, const std::shared_ptr<ActivityUnlimitedTowerData>& reply);

    // The regular tower's floors (type 12 rows active for the account) or the event tower's (the rows of the
    // schedule's first event-tower activity), in table order.
    std::vector<std::shared_ptr<SceneStaticData>> TowerFloors(bool isOldTower) const;
    // The floor that can be entered: the record's floor + 1, or 1 without a record.
    static int NextLayer(const AccountData* account, bool isOldTower);
};

} // namespace Game
