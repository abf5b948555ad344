#pragma once

#include <string>
#include <string_view>

namespace Game {

// What the client object hands to the platform: at start-up the permission component, the analytics start and
// the rewarded adverts' test mode; later the quit question and level-up check, to the channel SDK (which may
// take the quit question over and is told the account's role info) and analytics. A client service
// (ClientServices); the account folder installs the permission, advert, channel and analytics controllers'.
// Main thread only.
class PlatformBridge {
public:
    static constexpr std::string_view ServiceName = "PlatformBridge";
    class Default;

    virtual ~PlatformBridge() = default;
    // Creates the non-persistent object of the permission component (start-up, once per client object).
    virtual void CreatePermissionObject() = 0;
    // Starts the analytics services (devices only).
    virtual void StartAnalytics() = 0;
    // Whether the rewarded-advert service runs in test mode (the login bulletin's server flag).
    virtual void SetAdvertTestServer(bool isTest) = 0;
    // The channel SDK takes the quit question over; true when it did.
    virtual bool ChannelQuitGame() = 0;
    // Reports the account's role info to the channel SDK under a key.
    virtual void ChannelSendRoleInfo(const std::string& key) = 0;
    // Reports a level-up from the old to the new level to analytics.
    virtual void LevelUpEvent(int oldLevel, int newLevel) = 0;
    // The player's fighter (or its helper) killed a monster that drops items, a boss or not: the game services'
    // kill achievements.
    virtual void MonsterKillAchievement(bool isBoss) = 0;
};

// No platform: no permission object, analytics start or advert mode; the quit question stays with the client and
// no role info goes out; a level-up is one analytics event "level_up" with the parameter "level" for every level
// after the old one up to the new one; no achievements. Tests derive their doubles from it.
class PlatformBridge::Default : public PlatformBridge {
public:
    void CreatePermissionObject() override {}
    void StartAnalytics() override {}
    void SetAdvertTestServer(bool) override {}
    bool ChannelQuitGame() override { return false; }
    void ChannelSendRoleInfo(const std::string&) override {}
    void LevelUpEvent(int oldLevel, int newLevel) override;
    void MonsterKillAchievement(bool) override {}
};

} // namespace Game
