#pragma once

namespace devserver {

class DevRouteTable;

// The role routes over the account's role records (DevRole): one or all roles, the worn skin among the bought ones,
// experience and affection fed from items (the level and affection tables of the client), class steps spending
// fragments and money, the taught flag, and the team presets.
class RoleHandler {
public:
    static void Register(DevRouteTable& table);
};

} // namespace devserver
