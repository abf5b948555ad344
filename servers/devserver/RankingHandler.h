#pragma once

namespace devserver {

class DevRouteTable;

// The leaderboards over a fixed cast of players and guilds beside the asking account: each list with the account's
// own row ("PlayerData") and its place among them. The player boards list the account too when it is among the
// best; a role's board gives the own row place 0 when the account does not own the role.
class RankingHandler {
public:
    static void Register(DevRouteTable& table);
};

} // namespace devserver
