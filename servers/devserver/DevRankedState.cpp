/*
 * Stores each account's ranked records as one JSON text under its id, with a member per mode, and
 * works out the account's local game time. Load and Save both start from StateOf, which turns an
 * absent or unreadable text into an empty object.
 */
#include "devserver/DevRankedState.h"

#include <nlohmann/json.hpp>

#include "devserver/DevClock.h"
#include "devserver/DevStore.h"

namespace devserver {

using nlohmann::ordered_json;

namespace {

ordered_json StateOf(const DevStore& store, const DevAccount& account) {
    const auto held = store.rankedModes.find(account.id);
    if (held == store.rankedModes.end()) return ordered_json::object();
    auto state = ordered_json::parse(held->second, nullptr, false);
    return state.is_object() ? state : ordered_json::object();
}

} // namespace

ordered_json DevRankedState::Load(const DevStore& store, const DevAccount& account, const char* mode) {
    const auto state = StateOf(store, account);
    const auto found = state.find(mode);
    return found != state.end() && found->is_object() ? *found : ordered_json::object();
}

void DevRankedState::Save(DevStore& store, const DevAccount& account, const char* mode, const ordered_json& value) {
    // The whole state is read again before the one mode is replaced, so the other modes' records
    // are kept.
    auto state = StateOf(store, account);
    state[mode] = value;
    store.rankedModes[account.id] = state.dump();
}

eng::DateTime DevRankedState::GameNow(const DevAccount& account) {
    int offset = 8;
    try {
        // "-3" gives UTC minus three hours; a text without a leading number makes stoi throw, and
        // 8 is used.
        offset = std::stoi(account.utcOffset);
    } catch (...) {
        offset = 8;
    }
    return DevClock::UtcNow().AddHours(offset);
}

} // namespace devserver
