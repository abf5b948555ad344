/*
 * Stores each call in memory so that a test can run game code and then check what was reported.
 * Lists keep the order of the calls, and nothing is ever cleared, so they and the counts cover the
 * object's whole life.
 */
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

    // Returns the live list, not a snapshot: later calls show in it, and they may move its
    // elements, so don't hold on to a reference to one.
    const std::vector<AnalyticsStart>& starts() const { return starts_; }
    const std::vector<Event>& events() const { return events_; }
    // The last id set, alone or with a profile.
    const std::string& userId() const { return userId_; }
    const std::vector<AnalyticsUser>& profiles() const { return profiles_; }
    int pauseCount() const { return pauses_; }
    int resumeCount() const { return resumes_; }

    void Start(const AnalyticsStart& start) override { starts_.push_back(start); }
    void LogEvent(const std::string& name, const EventParameters& parameters = {}) override {
        events_.push_back({name, parameters});
    }
    void SetUserId(const std::string& userId) override { userId_ = userId; }
    void SetUserProfile(const AnalyticsUser& user) override {
        profiles_.push_back(user);
        // After SetUserId("a") and a profile with id "b", userId() is "b" and profiles() has one
        // entry.
        userId_ = user.id;
    }
    void OnPause() override { ++pauses_; }
    void OnResume() override { ++resumes_; }

private:
    std::vector<AnalyticsStart> starts_;
    std::vector<Event> events_;
    std::vector<AnalyticsUser> profiles_;
    std::string userId_;
    int pauses_ = 0;
    int resumes_ = 0;
};

} // namespace eng::device
