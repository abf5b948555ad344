#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// A shader as named state: its name and the properties it declares. Shaders live in one process-wide registry
// (built-in names plus those registered by content); they are never freed, so pointers to them stay valid.
class Shader {
public:
    // The registered shader, or null for an unknown name.
    static const Shader* Find(std::string_view name);
    // Registers (or returns the already registered) shader; the property list of a new one is taken as given.
    static const Shader* Register(std::string name, std::initializer_list<std::string_view> properties = {});

    const std::string& name() const { return name_; }
    const std::vector<std::string>& properties() const { return properties_; }
    bool HasProperty(std::string_view property) const;

    Shader(std::string name, std::vector<std::string> properties)
        : name_(std::move(name)), properties_(std::move(properties)) {}

private:
    std::string name_;
    std::vector<std::string> properties_;
};

} // namespace eng
