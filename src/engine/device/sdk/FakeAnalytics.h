#pragma once

#include <string>
#include <vector>

#include "engine/device/sdk/Analytics.h"

namespace eng::device {

// Records what the game tells the analytics or attribution SDK.
class FakeAnalytics final : public Analytics {
public:
    struct Event {
        std::string name;
        EventParameters parameters;
    };

    const std::vector<Event>& events() const { return events_; }
    const std::string& userId() const { return userId_; }
    int pauseCount() const { return pauses_; }
    int resumeCount() const { return resumes_; }

    void LogEvent(const std::string& name, const EventParameters& parameters = {}) override {
        events_.push_back({name, parameters});
    }
    void SetUserId(const std::string& userId) override { userId_ = userId; }
    void OnPause() override { ++pauses_; }
    void OnResume() override { ++resumes_; }

private:
    std::vector<Event> events_;
    std::string userId_;
    int pauses_ = 0;
    int resumes_ = 0;
};

} // namespace eng::device
