#pragma once

#include "engine/device/Application.h"

namespace eng::device {

// The headless desktop logs the addresses a phone would open in its browser and opens nothing.
class DesktopApplication final : public Application {
protected:
    void OpenInBrowser(const std::string& url) override;
};

} // namespace eng::device
