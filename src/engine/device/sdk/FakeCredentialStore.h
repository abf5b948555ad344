/*
 * Keeps credentials in a map for as long as the object lives, so code that needs a working store
 * can be tested.
 */
#pragma once

#include <map>
#include <string>

#include "engine/device/sdk/CredentialStore.h"

namespace eng::device {

// A protected store kept in memory.
class FakeCredentialStore final : public CredentialStore {
public:
    bool IsAvailable() const override { return true; }
    std::optional<std::string> Get(const std::string& key) override {
        auto it = values_.find(key);
        // The explicit optional gives both branches one type, which nullopt and a plain string
        // lack.
        return it == values_.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    bool Set(const std::string& key, const std::string& value) override {
        // Overwrites an earlier value.
        values_[key] = value;
        return true;
    }
    // Removing an unknown key does nothing.
    void Remove(const std::string& key) override { values_.erase(key); }

private:
    std::map<std::string, std::string> values_;
};

} // namespace eng::device
