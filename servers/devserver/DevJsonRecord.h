#pragma once

#include <memory>

#include <nlohmann/json.hpp>

#include "net/json/JsonSerializer.h"

namespace devserver {

// The record of type T the JSON holds; a default-made one when the JSON does not read as a T.
template <class T> std::shared_ptr<T> ReadOrNew(const nlohmann::ordered_json& json) {
    auto read = Game::JsonSerializer::Deserialize<T>(json);
    return read ? read : std::make_shared<T>();
}

} // namespace devserver
