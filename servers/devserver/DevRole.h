#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace Game {
class RoleData;
}

namespace devserver {

struct DevAccount;

// The owned roles of a development account as client role records: a role granted without a record is a new
// role of its id (level 1, the character row's first class); the role routes write the records back.
class DevRole {
public:
    static bool IsOwned(const DevAccount& account, const std::string& roleId);
    // Gives the account a role it does not own yet, with its character row's skills at level 1; false when the
    // account owns it already or the id is empty.
    static bool Grant(DevAccount& account, const std::string& roleId);
    // The role's record (a new one when none is stored); meaningful for an owned role.
    static Game::RoleData Read(const DevAccount& account, const std::string& roleId);
    static void Write(DevAccount& account, const Game::RoleData& role);
    // The record as a reply or login member sends it.
    static nlohmann::ordered_json Json(const DevAccount& account, const std::string& roleId);
};

} // namespace devserver
