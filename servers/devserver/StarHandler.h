#pragma once

#include <nlohmann/json_fwd.hpp>

namespace devserver {

class DevRouteTable;
struct DevAccount;

// The star-chart routes: the account's chart record, opening a node with star points, and the GM points route.
class StarHandler {
public:
    static void Register(DevRouteTable& table);
    // The account's chart record as the client reads it ({"_id", "DKP", "RoleStarMap"}).
    static nlohmann::ordered_json StarInfoOf(const DevAccount& account);
};

} // namespace devserver
