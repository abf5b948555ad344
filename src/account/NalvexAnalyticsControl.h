#pragma once

#include <string>

namespace Game {

// The portal's three once-per-installation tracking goals: "install", "launch" and "login", each sent with the
// most recent tracking id of the providers and marked sent (stored settings, 1 = sent) once the portal accepted
// it. A goal that is not sent is tried again at its next occasion; launch follows a successful install, and at
// each start where install was sent but launch was not, launch is sent again. Main thread; nothing throws.
class NalvexAnalyticsControl {
public:
    static constexpr const char* InstallKey = "install_event_sent";
    static constexpr const char* LaunchKey = "launch_event_sent";
    static constexpr const char* LoginKey = "login_event_sent";

    static bool IsInstallEventSent();
    static bool IsLaunchEventSent();
    static bool IsLoginEventSent();

    static void SentInstallEvent();
    static void SentLaunchEventEvent();
    static void SentLoginEvent();

    static void OnInstallEventSuccess(const std::string& reply);
    static void OnLaunchEventSuccess(const std::string& reply);
    static void OnLoginEventSuccess(const std::string& reply);

    // The reply text with backslash escapes resolved and double quotes trimmed from both ends.
    static std::string UnescapeReply(const std::string& reply);
};

} // namespace Game
