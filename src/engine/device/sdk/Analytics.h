#pragma once

#include <string>
#include <utility>
#include <vector>

namespace eng::device {

// Parameters in the order they were given.
using EventParameters = std::vector<std::pair<std::string, std::string>>;

// How the SDK is started: the edition's app key, the channel and game-version texts it files the data under, and
// whether it may ask the player for its permissions itself.
struct AnalyticsStart {
    std::string appKey;
    std::string channel;
    std::string gameVersion;
    bool requestPermission = false;
    bool operator==(const AnalyticsStart&) const = default;
};

enum class AnalyticsUserType { Anonymous, Registered };
enum class AnalyticsSex { Unknown, Male, Female };

// The signed-in user as the SDK files it.
struct AnalyticsUser {
    std::string id;
    AnalyticsUserType type = AnalyticsUserType::Registered;
    AnalyticsSex sex = AnalyticsSex::Unknown;
    int age = 0;
    std::string name;
    bool operator==(const AnalyticsUser&) const = default;
};

// An analytics or attribution SDK: started once with its key, named events with parameters, the user's id or
// whole profile, and being told when the application pauses and resumes. Fire and forget. Called on the main
// thread.
class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void Start(const AnalyticsStart& start) = 0;
    virtual void LogEvent(const std::string& name, const EventParameters& parameters = {}) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetUserProfile(const AnalyticsUser& user) = 0;
    virtual void OnPause() = 0;
    virtual void OnResume() = 0;
};

} // namespace eng::device
