#pragma once

#include <string>
#include <utility>

#include "engine/device/Application.h"

namespace eng::device {

// The headless desktop logs the addresses a phone would open in its browser and opens nothing. It has no
// package; its identifier is the one it is given.
class DesktopApplication final : public Application {
public:
    static constexpr const char* DefaultIdentifier = "desktop.application";

    explicit DesktopApplication(std::string identifier = DefaultIdentifier) : identifier_(std::move(identifier)) {}
    std::string Identifier() const override { return identifier_; }

protected:
    void OpenInBrowser(const std::string& url) override;

private:
    std::string identifier_;
};

} // namespace eng::device
