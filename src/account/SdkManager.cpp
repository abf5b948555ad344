#include "account/SdkManager.h"

#include <nlohmann/json.hpp>

#include "account/AccountData.h"
#include "account/AccountInfo.h"
#include "account/AccountManager.h"
#include "account/SocialInfo.h"
#include "engine/base/Log.h"

namespace Game {

namespace {

// The id the account holds for the member; empty without an account or bindings record.
std::string HeldId(const AccountManager& account, const char* member) {
    if (!account.AccountData || !account.AccountData->Info || !account.AccountData->Info->SocialInfo) return {};
    const SocialInfo& social = *account.AccountData->Info->SocialInfo;
    return std::string_view(member) == AccountManager::GoogleAdsIDKey ? social.GoogleAdsID : social.AppleIDFA;
}

} // namespace

void SdkManager::SaveGoogleAdsID(const std::string& inAdsID, BoolCallback inCallback) {
    SaveId("SdkHandler.SaveGoogleAdsID", AccountManager::GoogleAdsIDKey, inAdsID, std::move(inCallback));
}

void SdkManager::SaveAppleIDFA(const std::string& inIDFA, BoolCallback inCallback) {
    SaveId("SdkHandler.SaveAppleIDFA", AccountManager::AppleIDFAKey, inIDFA, std::move(inCallback));
}

void SdkManager::SaveId(const char* route, const char* member, const std::string& id, BoolCallback callback) {
    if (id.empty() || !Account.AccountData || !Account.AccountData->Info || HeldId(Account, member) == id) return;
    nlohmann::ordered_json body = {{AccountManager::IDKey, Account.AccountData->Info->ID()}, {member, id}};
    // Nothing changes locally: the account's id is the one the server sent, until a later login brings another.
    Account.Request(route, std::move(body),
                    [member, callback = std::move(callback)](std::shared_ptr<WWWError> error,
                                                             std::shared_ptr<nlohmann::ordered_json> data) {
                        const bool ok = !error && data;
                        if (!ok) eng::log::Warning("SdkManager: {} was not saved", member);
                        if (callback) callback(ok);
                    });
}

} // namespace Game
