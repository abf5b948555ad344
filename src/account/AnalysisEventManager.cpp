/*
 * Fans game moments out to the analytics SDK, the attribution SDK and the portal, testing the
 * settings again at each call. The portal and FennockControl calls do not depend on those
 * settings, so they still run with both SDKs switched off.
 */
#include "account/AnalysisEventManager.h"

#include "account/AttributionManager.h"
#include "account/FennockControl.h"
#include "account/NalvexAnalyticsControl.h"
#include "core/MiscSetting.h"
#include "engine/device/Device.h"
#include "engine/device/Services.h"
#include "engine/device/sdk/Analytics.h"

namespace Game {

namespace {
bool AnalyticsOn() {
    return !MiscSetting::Instance().AnalyticsAppKey.empty();
}
bool AttributionOn() {
    return !MiscSetting::Instance().AttributionEventTokens.empty();
}
eng::device::Analytics& Analytics() {
    return eng::device::Services::Get().analytics();
}
} // namespace

void AnalysisEventManager::StartEvent() {
    // Started with the edition's key; the key itself never goes to the log.
    if (AnalyticsOn()) Analytics().Start({MiscSetting::Instance().AnalyticsAppKey, "Android", "", false});
    if (!eng::device::Services::Get().device().IsEditor()) NalvexAnalyticsControl::SentInstallEvent();
    if (AttributionOn()) AttributionManager::start();
}

void AnalysisEventManager::CreateAccountEvent() {
    // front() is undefined on an empty list, so the AttributionOn test has to come first.
    if (AttributionOn()) AttributionManager::sendEvent(MiscSetting::Instance().AttributionEventTokens.front());
}

void AnalysisEventManager::UserEvent(const std::string& inID, const std::string& inName) {
    if (AnalyticsOn())
        Analytics().SetUserProfile(
            {inID, eng::device::AnalyticsUserType::Registered, eng::device::AnalyticsSex::Unknown, 0, inName});
    NalvexAnalyticsControl::SentLoginEvent();
}

void AnalysisEventManager::LevelEvent(int inLevel) {
    if (AnalyticsOn()) Analytics().LogEvent("level", {{"level", std::to_string(inLevel)}});
}

void AnalysisEventManager::LevelUpEvent(int inOldLevel, int inNewLevel) {
    // Going from level 3 to 5 logs 4 and 5, so skipped levels still appear. An equal or lower new
    // level logs none, yet FennockControl is told of the change all the same.
    for (int level = inOldLevel + 1; level <= inNewLevel; ++level)
        LevelEvent(level);
    FennockControl::OnLevelChange(inOldLevel, inNewLevel);
}

void AnalysisEventManager::ServerEvent(const std::string& inServer) {
    if (AnalyticsOn()) Analytics().LogEvent("server", {{"server", inServer}});
}

} // namespace Game
