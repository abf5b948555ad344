#pragma once

#include <string>
#include <vector>

#include "engine/device/Application.h"

namespace eng::device {

// Records the addresses handed to the browser (only those that passed the web-address check) and the quit
// requests; the package identifier is whatever the test sets.
class FakeApplication final : public Application {
public:
    std::string identifier = "com.example.app";
    std::string Identifier() const override { return identifier; }

    const std::vector<std::string>& openedUrls() const { return openedUrls_; }
    int quitRequestCount() const { return quitRequests_; }

protected:
    void OpenInBrowser(const std::string& url) override { openedUrls_.push_back(url); }
    void OnQuitRequested(int /*exitCode*/) override { ++quitRequests_; }

private:
    std::vector<std::string> openedUrls_;
    int quitRequests_ = 0;
};

} // namespace eng::device
