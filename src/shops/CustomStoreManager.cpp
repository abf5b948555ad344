#include "shops/CustomStoreManager.h"

#include <algorithm>

#include "account/AccountData.h"
#include "account/AccountInfo.h"
#include "account/AccountManager.h"
#include "net/http/WWWError.h"
#include "shops/CustomStoreData.h"

namespace Game {

// The body of the requests that name only the account.
class CustomStoreAccountBody {
public:
    std::string AID;
};
ENG_RECORD(CustomStoreAccountBody, ENG_FIELD(AID))

// The body of the requests that name one product.
class CustomStoreProductBody {
public:
    std::string StoreID;
};
ENG_RECORD(CustomStoreProductBody, ENG_FIELD(StoreID))

CustomStoreManager::CustomStoreManager(AccountManager& inAccountManager) : Account(inAccountManager) {}
CustomStoreManager::~CustomStoreManager() = default;

void CustomStoreManager::QueryShowData(bool IsForce, std::function<void(std::shared_ptr<CustomStoreData>)> inCallback) {
    auto shared = std::make_shared<std::function<void(std::shared_ptr<CustomStoreData>)>>(std::move(inCallback));
    if (!IsForce && NetCustomStore) {
        if (*shared) (*shared)(NetCustomStore);
        return;
    }
    const Game::AccountData* account = Account.AccountData.get();
    CustomStoreAccountBody body{account && account->Info ? account->Info->_id.value_or("") : ""};
    Account.SendRequest<CustomStoreData>(
        QueryShowDataRoute, body,
        [this](CustomStoreData& reply) { NetCustomStore = std::make_shared<CustomStoreData>(std::move(reply)); },
        [this, shared](std::shared_ptr<WWWError> error, std::shared_ptr<CustomStoreData> reply) {
            if (*shared) (*shared)(!error && reply ? NetCustomStore : nullptr);
        },
        [shared] {
            if (*shared) (*shared)(nullptr);
        });
}

void CustomStoreManager::RefreshTriggerList(const std::string&, const std::string&, const std::string&) {
    ++RefreshCount;
    if (!NetCustomStore) return;
    for (const auto& product : NetCustomStore->GetCanADList(Account.AccountData.get())) {
        // Only the three shown triggers become keys; None and unknown values are never filed.
        const Trigger trigger = product->Trigger();
        if (trigger == Trigger::Login || trigger == Trigger::Lobby || trigger == Trigger::RightNow)
            AddTriggered(trigger, product->StoreID);
    }
}

void CustomStoreManager::AddTriggered(Trigger inTrigger, const std::string& inStoreID) {
    ProductSet& set = TriggerProductMap[inTrigger];
    if (std::find(set.begin(), set.end(), inStoreID) == set.end()) set.push_back(inStoreID);
}

void CustomStoreManager::ShowProductAD(const std::string& inStoreID, std::function<void()> inCallback) {
    auto shared = std::make_shared<std::function<void()>>(std::move(inCallback));
    CustomStoreProductBody body{inStoreID};
    Account.SendRequest<CustomStoreRecord>(
        ShowProductADRoute, body,
        [this](CustomStoreRecord& record) {
            if (NetCustomStore) NetCustomStore->UpdateRecord(record);
        },
        [shared](std::shared_ptr<WWWError>, std::shared_ptr<CustomStoreRecord>) {
            if (*shared) (*shared)();
        },
        [shared] {
            if (*shared) (*shared)();
        });
}

} // namespace Game
