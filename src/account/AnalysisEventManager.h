#pragma once

#include <string>

namespace Game {

// The one door of game code to the analytics SDK, the attribution SDK and the portal analytics: each call checks
// the edition's settings (an empty MiscSetting::AnalyticsAppKey switches the analytics SDK off, an empty
// MiscSetting::AttributionEventTokens the attribution SDK) and forwards. Keeps no state. Main thread.
class AnalysisEventManager {
public:
    // The client object's start: the analytics SDK, the portal install goal (not in the editor), the attribution
    // SDK.
    static void StartEvent();
    // A new account's name was accepted: the attribution event of entry 0.
    static void CreateAccountEvent();
    // The signed-in account (analytics user), then the portal login goal.
    static void UserEvent(const std::string& inID, const std::string& inName);
    static void LevelEvent(int inLevel);
    // LevelEvent for each level after the old one up to the new one, then the edition SDK's level change.
    static void LevelUpEvent(int inOldLevel, int inNewLevel);
    static void ServerEvent(const std::string& inServer);
    // Hooks of guild and stage moments; they report nothing.
    static void CreateGuildEvent() {}
    static void SigninGuildEvent() {}
    static void LeaveGuildEvent() {}
    static void EnterGameEvent(const std::string& /*inStage*/) {}
    static void GameWinEvent(const std::string& /*inStage*/) {}
    static void GameLoseEvent(const std::string& /*inStage*/) {}
};

} // namespace Game
