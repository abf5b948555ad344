#pragma once

#include <optional>
#include <string>

namespace eng::device {

// The platform's protected store for secrets (passwords, tokens). Where there is none, nothing is kept: Set
// answers false and Get answers none. Called on the main thread.
class CredentialStore {
public:
    virtual ~CredentialStore() = default;

    virtual bool IsAvailable() const = 0;
    virtual std::optional<std::string> Get(const std::string& key) = 0;
    virtual bool Set(const std::string& key, const std::string& value) = 0;
    virtual void Remove(const std::string& key) = 0;
};

} // namespace eng::device
