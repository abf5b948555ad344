/*
 * Plays a permission system from sets the test fills: requests are recorded and answered through
 * the main thread.
 */
#include "engine/device/sdk/FakePermissions.h"

#include <utility>

#include "engine/device/Services.h"

namespace eng::device {

void FakePermissions::Grant(const std::string& permission, bool forever) {
    held_.insert(permission);
    if (forever) forever_.insert(permission);
}

void FakePermissions::Revoke(const std::string& permission) {
    held_.erase(permission);
    forever_.erase(permission);
}

void FakePermissions::Request(const std::string& permission, std::function<void(bool granted)> done) {
    requests_.push_back(permission);
    auto it = answers_.find(permission);
    // Decided at the call, so a later AnswerRequests does not change a request already waiting.
    const bool grant = it != answers_.end() && it->second;
    Services::Get().mainThread().Post([this, permission, grant, done = std::move(done)] {
        // Granted before the callback, so Has is already true inside it; the default also makes
        // HasForever true.
        if (grant) Grant(permission);
        if (done) done(grant);
    });
}

} // namespace eng::device
