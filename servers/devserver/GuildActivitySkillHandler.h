#pragma once

#include <nlohmann/json_fwd.hpp>

namespace devserver {

class DevRouteTable;
struct DevAccount;

// The guild activity skill routes: the account's skill levels and a level bought with contribution points (item
// "20"), the next level's Cost of the shared level table.
class GuildActivitySkillHandler {
public:
    static void Register(DevRouteTable& table);
    // The account's skill record as the login reply and both routes carry it.
    static nlohmann::ordered_json SkillDataOf(const DevAccount& account);
};

} // namespace devserver
