#include "shops/CustomStoreManager.h"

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
}

} // namespace Game
