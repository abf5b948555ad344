#pragma once

#include <string>

#include "core/PlatformBridge.h"
#include "core/StartupRequests.h"

namespace Game {

// The platform as the account folder's controllers answer it: the permission component, analytics, the rewarded
// adverts' test mode (AdModManager::IsTestServer), the channel controller's quit and role info, the game services'
// kill achievements (SocialControl).
class AccountPlatformBridge final : public PlatformBridge {
public:
    void CreatePermissionObject() override;
    void StartAnalytics() override;
    void SetAdvertTestServer(bool isTest) override;
    bool ChannelQuitGame() override;
    void ChannelSendRoleInfo(const std::string& key) override;
    void LevelUpEvent(int oldLevel, int newLevel) override;
    void MonsterKillAchievement(bool isBoss) override;
};

// Start-up's requests through the account model: "AccountHandler.LoginLog" and "AccountHandler.LoginBulletin".
class AccountStartupRequests final : public StartupRequests {
public:
    void ReportLoginStep(AccountManager& account, LoginStep step) override;
    void LoginBulletin(AccountManager& account, BulletinCallback callback) override;
};

} // namespace Game
