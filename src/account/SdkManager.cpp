#include "account/SdkManager.h"

#include <nlohmann/json.hpp>

#include "account/AccountData.h"
#include "account/AccountInfo.h"
#include "account/AccountManager.h"
#include "account/SocialInfo.h"
#include "engine/base/Log.h"

namespace Game {

namespace {

// The account's bindings record, made when missing; null without an account.
std::shared_ptr<SocialInfo> Bindings(AccountManager& account) {
    if (!account.AccountData || !account.AccountData->Info) return nullptr;
    auto& info = *account.AccountData->Info;
    if (!info.SocialInfo) info.SocialInfo = std::make_shared<SocialInfo>();
    return info.SocialInfo;
}

std::string& Field(SocialInfo& social, const char* member) {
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
    auto social = Bindings(Account);
    if (id.empty() || !social || Field(*social, member) == id) return;
    nlohmann::ordered_json body = {{AccountManager::IDKey, Account.AccountData->Info->ID()}, {member, id}};
    Account.Request(route, std::move(body),
                    [this, member, id, callback = std::move(callback)](std::shared_ptr<WWWError> error,
                                                                       std::shared_ptr<nlohmann::ordered_json> data) {
                        const bool ok = !error && data;
                        if (ok) {
                            if (auto held = Bindings(Account)) Field(*held, member) = id;
                        } else {
                            eng::log::Warning("SdkManager: {} was not saved", member);
                        }
                        if (callback) callback(ok);
                    });
}

} // namespace Game
