/*
 * Answers the core platform and start-up interfaces by passing calls on to the account folder's
 * static managers and to the account model handed in. Neither class keeps state, so what a call
 * changes lives in its target.
 */
#include "account/AccountStartupServices.h"

#include <utility>

#include "account/AdModManager.h"
#include "account/AnalysisEventManager.h"
#include "account/DrelvoSDKControl.h"
#include "account/SocialControl.h"
#include "account/UniAndroidPermission.h"
#include "account/model/AccountManager.h"

namespace Game {

void AccountPlatformBridge::CreatePermissionObject() {
    UniAndroidPermission::Create();
}

void AccountPlatformBridge::StartAnalytics() {
    AnalysisEventManager::StartEvent();
}

void AccountPlatformBridge::SetAdvertTestServer(bool isTest) {
    // Only stores the flag. RequestRewardBasedVideo reads it at each load, so a change counts from
    // the next load on.
    AdModManager::IsTestServer = isTest;
}

bool AccountPlatformBridge::ChannelQuitGame() {
    return DrelvoSDKControl::DrelvoQuitGame();
}

void AccountPlatformBridge::ChannelSendRoleInfo(const std::string& key) {
    DrelvoSDKControl::DrelvoSendRoleInfo(key);
}

void AccountPlatformBridge::LevelUpEvent(int oldLevel, int newLevel) {
    AnalysisEventManager::LevelUpEvent(oldLevel, newLevel);
}

void AccountPlatformBridge::MonsterKillAchievement(bool isBoss) {
    // With no current SocialControl the kill is dropped, not kept for later.
    if (SocialControl* social = SocialControl::Current()) social->MonsterKillAchievement(isBoss);
}

void AccountStartupRequests::ReportLoginStep(AccountManager& account, AccountKeys::LoginStep step) {
    account.LoginProcessRecord(step);
}

void AccountStartupRequests::LoginBulletin(AccountManager& account, BulletinCallback callback) {
    account.LoginBulletin(std::move(callback));
}

} // namespace Game
