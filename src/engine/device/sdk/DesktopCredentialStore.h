#pragma once

#include "engine/device/sdk/CredentialStore.h"

namespace eng::device {

// The desktop has no protected store, so secrets are not kept at all (never written in the clear).
class DesktopCredentialStore final : public CredentialStore {
public:
    bool IsAvailable() const override { return false; }
    std::optional<std::string> Get(const std::string& /*key*/) override { return std::nullopt; }
    bool Set(const std::string& key, const std::string& value) override;
    void Remove(const std::string& /*key*/) override {}
};

} // namespace eng::device
