/*
 * Turns each analytics call into a debug log line that begins with the name given at construction,
 * so two instances can share one log.
 */
#include "engine/device/sdk/DesktopAnalytics.h"

#include "engine/base/Log.h"

namespace eng::device {

void DesktopAnalytics::LogEvent(const std::string& name, const EventParameters& parameters) {
    // Leaves before the parameter text is built, which would be wasted work with debug logging
    // off.
    if (!log::Enabled(log::Level::Debug)) return;
    std::string text;
    // Each pair brings its own leading space: level=3 and mode=easy give " level=3 mode=easy", and
    // no parameters add nothing after the event name.
    for (const auto& [key, value] : parameters)
        text += fmt::format(" {}={}", key, value);
    log::Debug("{} event {}{}", name_, name, text);
}

void DesktopAnalytics::Start(const AnalyticsStart& start) {
    log::Debug("{} started: channel \"{}\", version \"{}\", app key {}, {}permission request", name_, start.channel,
               start.gameVersion, start.appKey.empty() ? "not set" : "set", start.requestPermission ? "" : "no ");
}

void DesktopAnalytics::SetUserId(const std::string& userId) {
    log::Debug("{} user id {}", name_, userId);
}

void DesktopAnalytics::SetUserProfile(const AnalyticsUser& user) {
    log::Debug("{} user {} \"{}\" ({}, age {})", name_, user.id, user.name,
               user.type == AnalyticsUserType::Registered ? "registered" : "anonymous", user.age);
}

void DesktopAnalytics::OnPause() {
    log::Debug("{} paused", name_);
}

void DesktopAnalytics::OnResume() {
    log::Debug("{} resumed", name_);
}

} // namespace eng::device
