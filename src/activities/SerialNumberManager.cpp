/*
 * Sends serial number exchanges and keeps the show data the server returns. Both query overloads
 * end in SendShowDataQuery, which is where the held data is replaced; exchanges do not touch it.
 */
#include "activities/SerialNumberManager.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "account/data/AccountData.h"
#include "account/model/AccountManager.h"
#include "activities/data/SerialNumberRecords.h"
#include "net/http/WWWError.h"
#include "net/json/JsonReply.h"

namespace Game {

namespace {

// Without account data the id is empty, and the request is still sent.
std::string AccountId(const AccountManager& account) {
    return account.AccountData ? account.AccountData->ID() : std::string();
}

} // namespace

SerialNumberManager::SerialNumberManager(AccountManager& inAccountManager) : Account(inAccountManager) {}

SerialNumberManager::~SerialNumberManager() = default;

void SerialNumberManager::ExchangeSerialNumber(const std::string& inEventID, const std::string& inSerialNumber,
                                               ExchangeCallback inCallback) {
    // The ordered JSON type keeps the fields in the order written here.
    nlohmann::ordered_json body = {{"AID", AccountId(Account)}, {EventIDKey, inEventID}, {SNKey, inSerialNumber}};
    Account.Request(ExchangeSerialNumberRoute, std::move(body),
                    [callback = std::move(inCallback)](std::shared_ptr<WWWError> error, std::shared_ptr<JsonReply>) {
                        // The reply's body is not read: having no error is what counts as success,
                        // and the message is then empty.
                        if (!callback) return;
                        if (error)
                            callback(false, error->Message);
                        else
                            callback(true, std::string());
                    });
}

// Asks the server even when data is already held, so this overload serves as a refresh.
void SerialNumberManager::QuerySerialNumberShowData() {
    SendShowDataQuery({});
}

void SerialNumberManager::QuerySerialNumberShowData(ShowDataCallback inCallback) {
    // Held data is answered at once, so the callback can run before this method returns.
    if (NetSerialNumberData) {
        if (inCallback) inCallback(NetSerialNumberData);
        return;
    }
    SendShowDataQuery(std::move(inCallback));
}

void SerialNumberManager::SendShowDataQuery(ShowDataCallback inCallback) {
    nlohmann::ordered_json body = {{"AID", AccountId(Account)}};
    Account.Request(
        QuerySerialNumberShowDataRoute, std::move(body),
        [this, callback = std::move(inCallback)](std::shared_ptr<WWWError> error, std::shared_ptr<JsonReply> reply) {
            std::shared_ptr<Game::NetSerialNumberData> data;
            if (!error && reply && !reply->IsNull()) data = reply->Deserialize<Game::NetSerialNumberData>();
            // A failed or null reply keeps the earlier data, yet the callback still gets null,
            // since it is given this reply's result and not the held one.
            if (data) NetSerialNumberData = data;
            if (callback) callback(data);
        });
}

} // namespace Game
