#pragma once

#include <string>
#include <utility>
#include <vector>

namespace eng::device {

// Parameters in the order they were given.
using EventParameters = std::vector<std::pair<std::string, std::string>>;

// An analytics or attribution SDK: named events with parameters, the user id, and being told when the
// application pauses and resumes. Fire and forget. Called on the main thread.
class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void LogEvent(const std::string& name, const EventParameters& parameters = {}) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void OnPause() = 0;
    virtual void OnResume() = 0;
};

} // namespace eng::device
