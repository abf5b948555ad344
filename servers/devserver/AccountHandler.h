#pragma once

#include <nlohmann/json_fwd.hpp>

namespace devserver {

class DevRouteTable;
struct DevAccount;

// The account routes of the start-up road: bulletin, server list, login, name, login steps, device report and
// usage statistics. The login reply carries a guild member's guild-quest record of today ("GuildAccountInfo").
class AccountHandler {
public:
    static void Register(DevRouteTable& table);
    // The account summary as the client maps it ("AccountInfo").
    static nlohmann::ordered_json InfoOf(const DevAccount& account);
    // The whole account record, as the login reply carries it.
    static nlohmann::ordered_json AccountDataOf(const DevAccount& account);
    // The GM tools' feature switch ("1") follows the account's GM right: set for a GM account, clear for any other
    // (each login applies it, so a stored record of either kind is brought in line).
    static void KeepGmSwitch(DevAccount& account);
};

} // namespace devserver
