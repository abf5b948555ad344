#pragma once

#include <nlohmann/json_fwd.hpp>

namespace devserver {

class DevRouteTable;
struct DevAccount;

// The skill routes: the account's skill list and a skill's level-up, paid with money and materials.
class SkillHandler {
public:
    static void Register(DevRouteTable& table);
    // The account's skills as the client reads a skill list ({"SkillMap": {role: [{"Genre", "Level"}]}}).
    static nlohmann::ordered_json SkillListOf(const DevAccount& account);
};

} // namespace devserver
