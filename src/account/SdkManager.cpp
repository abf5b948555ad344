/*
 * Sends two advertising ids to the game server, both by the same steps: ShouldSave filters, the
 * request is filled, and Saved wraps the caller's callback. ShouldSave has to come first, since
 * the save methods then read the account's id through pointers that only it has checked.
 */
#include "account/SdkManager.h"

#include "account/SdkRequests.h"
#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/data/SocialInfo.h"
#include "account/model/AccountManager.h"
#include "engine/base/Log.h"

namespace Game {

namespace {

// The id the account holds for the member; empty without an account or bindings record.
std::string HeldId(const AccountManager& account, const char* member) {
    if (!account.AccountData || !account.AccountData->Info || !account.AccountData->Info->SocialInfo) return {};
    const SocialInfo& social = *account.AccountData->Info->SocialInfo;
    // The string_view makes this a comparison of text, not of pointers. A member other than
    // GoogleAdsIDKey reads the Apple id.
    return std::string_view(member) == AccountManager::GoogleAdsIDKey ? social.GoogleAdsID : social.AppleIDFA;
}

} // namespace

void SdkManager::SaveGoogleAdsID(const std::string& inAdsID, BoolCallback inCallback) {
    if (!ShouldSave(AccountManager::GoogleAdsIDKey, inAdsID)) return;
    GoogleAdsIdRequest request;
    request.AID = Account.AccountData->Info->ID();
    request.GoogleAdsID = inAdsID;
    Account.SendAcknowledged("SdkHandler.SaveGoogleAdsID", request,
                             Saved(AccountManager::GoogleAdsIDKey, std::move(inCallback)));
}

void SdkManager::SaveAppleIDFA(const std::string& inIDFA, BoolCallback inCallback) {
    if (!ShouldSave(AccountManager::AppleIDFAKey, inIDFA)) return;
    AppleIdfaRequest request;
    request.AID = Account.AccountData->Info->ID();
    request.AppleIDFA = inIDFA;
    Account.SendAcknowledged("SdkHandler.SaveAppleIDFA", request,
                             Saved(AccountManager::AppleIDFAKey, std::move(inCallback)));
}

bool SdkManager::ShouldSave(const char* member, const std::string& id) const {
    // Without a bindings record HeldId is empty, so a non-empty id then counts as new and is sent.
    return !id.empty() && Account.AccountData && Account.AccountData->Info && HeldId(Account, member) != id;
}

// The returned function keeps the member pointer, not a copy of its text, so the text must outlive
// the request. As a success leaves the held id alone, saving the same new id twice in one login
// sends it twice.
SdkManager::BoolCallback SdkManager::Saved(const char* member, BoolCallback callback) {
    // Nothing changes locally: the account's id is the one the server sent, until a later login brings another.
    return [member, callback = std::move(callback)](bool ok) {
        if (!ok) eng::log::Warning("SdkManager: {} was not saved", member);
        if (callback) callback(ok);
    };
}

} // namespace Game
