#pragma once

namespace devserver {

class DevRouteTable;

// The guild war query: the account's guild's record of this week and of today, with no enemy entries.
class GuildWarHandler {
public:
    static void Register(DevRouteTable& table);
};

} // namespace devserver
