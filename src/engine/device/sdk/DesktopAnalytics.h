#pragma once

#include <string>
#include <utility>

#include "engine/device/sdk/Analytics.h"

namespace eng::device {

// Logs events at debug level under the SDK's name ("analytics", "attribution"); nothing is sent.
class DesktopAnalytics final : public Analytics {
public:
    explicit DesktopAnalytics(std::string name) : name_(std::move(name)) {}

    // Logs the channel and version; the app key is an edition secret and stays out of the log.
    void Start(const AnalyticsStart& start) override;
    void LogEvent(const std::string& name, const EventParameters& parameters = {}) override;
    void SetUserId(const std::string& userId) override;
    void SetUserProfile(const AnalyticsUser& user) override;
    void OnPause() override;
    void OnResume() override;

private:
    std::string name_;
};

} // namespace eng::device
