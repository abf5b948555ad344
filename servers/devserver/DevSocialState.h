#pragma once

#include <nlohmann/json.hpp>

#include "devserver/DevStore.h"

namespace devserver {

// The account's social state (DevAccount::socialState) as a JSON object: empty when unset or not an object.
inline nlohmann::ordered_json SocialStateOf(const DevAccount& account) {
    auto state = nlohmann::ordered_json::parse(account.socialState, nullptr, false);
    return state.is_object() ? state : nlohmann::ordered_json::object();
}

} // namespace devserver
