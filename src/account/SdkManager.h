#pragma once

#include <functional>
#include <string>

namespace Game {

class AccountManager;

// Stores the device's advertising ids on the game server. Main thread only.
class SdkManager {
public:
    using BoolCallback = std::function<void(bool)>;

    explicit SdkManager(AccountManager& inAccountManager) : Account(inAccountManager) {}
    SdkManager(const SdkManager&) = delete;
    SdkManager& operator=(const SdkManager&) = delete;

    // "SdkHandler.SaveGoogleAdsID" with "AID" and "GoogleAdsID". Nothing (and no callback) for an empty id or the
    // id the account already holds (as the server sent it). Nothing changes locally, and a failed save is not
    // retried. The callback gets true for a reply without error.
    void SaveGoogleAdsID(const std::string& inAdsID, BoolCallback inCallback);
    // The same with the account's AppleIDFA ("SdkHandler.SaveAppleIDFA", member "AppleIDFA").
    void SaveAppleIDFA(const std::string& inIDFA, BoolCallback inCallback);

    // The account model that owns this manager.
    AccountManager& Account;

private:
    // Whether the id is worth sending: not empty, an account held, and not the id the account already holds.
    bool ShouldSave(const char* member, const std::string& id) const;
    // The acknowledgement: a refusal is logged, then the caller hears it.
    static BoolCallback Saved(const char* member, BoolCallback callback);
};

} // namespace Game
