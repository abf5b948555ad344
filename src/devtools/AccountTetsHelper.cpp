/*
 * Drives a private AccountManager through login, GM requests and re-query. The constructor
 * prepares the process-wide tables and key map, then gives the manager its HTTP client. A login
 * has to come first for the methods that read the account id, the server or the items from the
 * held account data. A reply may replace that data, so these methods work on their own shared
 * pointer to it or copy out what they need before sending.
 */
#include "devtools/AccountTetsHelper.h"

#include <nlohmann/json.hpp>

#include <iostream>
#include <utility>
#include <vector>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/data/AccountInfoList.h"
#include "account/data/LoginInfo.h"
#include "account/model/AccountManager.h"
#include "content/StaticDataControl.h"
#include "content/StaticDataHelper.h"
#include "engine/base/Folders.h"
#include "engine/base/Log.h"
#include "items/ItemManager.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "net/http/HttpClient.h"
#include "net/http/HttpManager.h"
#include "net/json/JsonKeyTable.h"
#include "net/json/JsonSerializer.h"

namespace Game {

AccountTetsHelper::AccountTetsHelper(const std::string& serverAddress) : account_(std::make_unique<AccountManager>()) {
    {
        // The lock covers the checks as well as the loads: a second driver waits here until the
        // first has finished, then finds the flag set and the map filled.
        std::lock_guard lock(InitLock);
        if (!StaticDataControl::IsLoading) {
            const int read = StaticDataHelper::LoadBoundTables(eng::Folders::Resources());
            // Set after the load has returned, so a load that throws leaves the flag false and the
            // next driver tries again. It is not cleared here afterwards, which is what keeps
            // later drivers from loading twice.
            StaticDataControl::IsLoading = true;
            eng::log::Info("AccountTetsHelper: {} design tables loaded", read);
        }
        // Checked apart from the tables, because the key map can still be empty when the tables
        // were loaded elsewhere.
        if (JsonSerializer::FieldNameToKeyMap().empty()) InitJsonKey();
    }
    // The block above has released InitLock, so the factory runs outside it.
    std::shared_ptr<HttpClient> client = HttpClientFactory ? HttpClientFactory(serverAddress) : nullptr;
    if (!client) client = std::make_shared<HttpClient>(serverAddress);
    account_->HttpManager->HttpClient = std::move(client);
}

AccountTetsHelper::~AccountTetsHelper() = default;

void AccountTetsHelper::InitJsonKey() {
    const std::string asset(JsonKeyTable::AssetPath);
    const auto slash = asset.rfind('/');
    // Cuts the asset path at its last slash to get the folder: "A/B/C" gives "A/B". Without a
    // slash, rfind gives npos and substr keeps the whole path.
    JsonKeyTable::LoadFromFolder(eng::Folders::Resources() + "/" + asset.substr(0, slash));
}

std::shared_ptr<AccountData> AccountTetsHelper::AccountData() const {
    return account_->AccountData;
}

void AccountTetsHelper::CreateNewAccount(LoginInfo info, ListCallback callback) {
    // The error is not passed on, so a callback that gets no list cannot tell a failed login from
    // a reply with a single account.
    account_->Login(std::move(info),
                    [callback = std::move(callback)](std::shared_ptr<WWWError>, std::shared_ptr<AccountInfoList> list) {
                        if (callback) callback(std::move(list));
                    });
}

void AccountTetsHelper::CreateNewAccount(const std::string& dbid) {
    LoginInfo info;
    info.AID.clear();
    info.DBID = dbid;
    // The reply handler uses this, so the driver has to live until the login is answered.
    account_->Login(std::move(info), [this](std::shared_ptr<WWWError> error, std::shared_ptr<AccountInfoList>) {
        if (error) {
            std::cout << error->ToString() << std::endl;
            return;
        }
        // Read from the manager, not from the reply's list, which this handler ignores. The id
        // prints as empty text when no data or no Info is held.
        const auto data = account_->AccountData;
        std::cout << NewAccountText << (data && data->Info ? data->Info->ID() : std::string()) << std::endl;
    });
}

void AccountTetsHelper::RequeryAccount() {
    // Moved into a local so that the id and server stay readable below while AccountData() already
    // gives none.
    auto dropped = std::move(account_->AccountData);
    account_->AccountData.reset();
    if (!dropped || !dropped->Info) {
        eng::log::Error("AccountTetsHelper: no account is held, nothing to query again");
        return;
    }
    LoginInfo info;
    info.AID = dropped->Info->ID();
    info.DBID = dropped->Info->DBID;
    account_->Login(std::move(info), [](std::shared_ptr<WWWError>, std::shared_ptr<AccountInfoList>) {});
}

// Calls level(item, data) for each equipment item during the gathering pass, so every level is
// worked out from the data held before the first request.
template <class Level> void AccountTetsHelper::SetEquipLevels(Level level) {
    const auto data = account_->AccountData;
    if (!data || !account_->ItemManager) return;
    // The requests are answered before each call returns and a reply may rebuild the item list, so the targets
    // are taken first.
    std::vector<std::pair<std::string, int>> targets;
    for (const auto& item : data->Items) {
        const auto row = item ? item->ItemStaticData() : nullptr;
        // An item without a static row is skipped, as its row is what tells whether it is
        // equipment.
        if (row && row->IsEquipType()) targets.emplace_back(item->StaticID(), level(*item, *data));
    }
    for (const auto& [id, itemLevel] : targets)
        account_->ItemManager->GMSetItemLv(id, itemLevel);
}

void AccountTetsHelper::SetAllEquipItemToMaxLevel() {
    SetEquipLevels(
        [](const ItemData& item, const Game::AccountData& data) { return item.GetMaxLevel(data.VersionControlInfo); });
}

void AccountTetsHelper::SetAllEquipItemToLevel(int level) {
    SetEquipLevels([level](const ItemData&, const Game::AccountData&) { return level; });
}

void AccountTetsHelper::GMAddMoney(int amount) {
    account_->GMAddMoney(amount);
}

void AccountTetsHelper::GMAddItem(const std::string& itemId, int count) {
    if (account_->ItemManager) account_->ItemManager->GMAddItem(itemId, count);
}

void AccountTetsHelper::GMAddGold(int amount) {
    account_->GMAddGold(amount, {});
}

void AccountTetsHelper::GMSetEnergy(int value) {
    account_->GMSetEnergy(value);
}

void AccountTetsHelper::GMAddPoint(int, int) {}

void AccountTetsHelper::GMSetAccountCreateTime(int hours, std::function<void(bool)> callback) {
    const auto data = account_->AccountData;
    if (!data || !data->Info) {
        eng::log::Error("AccountTetsHelper: no account is held, the creation time is not sent");
        if (callback) callback(false);
        return;
    }
    nlohmann::ordered_json body{{AddHourKey, hours}, {AccountIdKey, data->Info->ID()}};
    account_->HttpManager->Request(
        SetAccountCreateTimeRoute, std::move(body),
        [this, callback = std::move(callback)](std::shared_ptr<WWWError> error, std::shared_ptr<JsonReply>) {
            // The re-query starts before the callback runs, so the old data is already dropped by
            // then. The callback's value reflects the time request alone; a failed re-query does
            // not change it.
            RequeryAccount();
            if (callback) callback(!error);
        });
}

} // namespace Game
