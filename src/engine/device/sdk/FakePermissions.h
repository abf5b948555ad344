#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/device/sdk/Permissions.h"

namespace eng::device {

// Permissions as the test scripts them: what is held (and held for good), and how a request is answered
// (refused unless scripted). A granted request makes the permission held.
class FakePermissions final : public Permissions {
public:
    void Grant(const std::string& permission, bool forever = true);
    void Revoke(const std::string& permission);
    void AnswerRequests(const std::string& permission, bool grant) { answers_[permission] = grant; }

    const std::vector<std::string>& requests() const { return requests_; }
    int settingsOpened() const { return settingsOpened_; }

    bool Has(const std::string& permission) override { return held_.contains(permission); }
    bool HasForever(const std::string& permission) override { return forever_.contains(permission); }
    void Request(const std::string& permission, std::function<void(bool granted)> done) override;
    bool OpenAppSettings() override {
        ++settingsOpened_;
        return true;
    }

private:
    std::set<std::string> held_;
    std::set<std::string> forever_;
    std::map<std::string, bool> answers_;
    std::vector<std::string> requests_;
    int settingsOpened_ = 0;
};

} // namespace eng::device
