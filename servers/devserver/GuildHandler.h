#pragma once

namespace devserver {

class DevRouteTable;

// The guild's member query ("GuildHandler.QueryAllMember"): the account's own guild as a demo guild of two
// members with today's check-in; an account outside a guild is refused ("NoGuild").
class GuildHandler {
public:
    static void Register(DevRouteTable& table);
};

} // namespace devserver
