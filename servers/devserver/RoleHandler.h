#pragma once

namespace devserver {

class DevRouteTable;

// The role routes: saving a team preset.
class RoleHandler {
public:
    static void Register(DevRouteTable& table);
};

} // namespace devserver
