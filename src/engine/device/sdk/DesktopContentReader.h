#pragma once

#include "engine/device/sdk/ContentReader.h"

namespace eng::device {

// No content providers on the desktop: every query answers none.
class DesktopContentReader final : public ContentReader {
public:
    bool IsAvailable() const override { return false; }
    std::optional<std::string> Query(const std::string& uri, const std::string& column) override;
};

} // namespace eng::device
