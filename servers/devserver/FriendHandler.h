#pragma once

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace devserver {

class DevRouteTable;

// The friend routes over a fixed cast of other players (the in-game friends, asks, black list, friend codes,
// recommended players, the social-network friends with their gifts and both invite rewards), each account's
// friends kept under "Friends" of its social state.
class FriendHandler {
public:
    static void Register(DevRouteTable& table);
    // The player card ("Info", "Roles") of a cast player's name; none for another name.
    static std::optional<nlohmann::ordered_json> CastCard(const std::string& name);
};

} // namespace devserver
