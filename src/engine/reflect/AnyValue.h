#pragma once

#include <memory>

#include <nlohmann/json_fwd.hpp>

namespace eng::reflect {

// A field whose JSON is kept as it is (Kind::Any). Null `value` is "none". Copies share the JSON document;
// CopyDeep duplicates it.
struct AnyValue {
    std::shared_ptr<nlohmann::ordered_json> value;

    bool HasValue() const { return value != nullptr; }
};

} // namespace eng::reflect
