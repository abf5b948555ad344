#pragma once

#include <memory>

namespace Game {

class GameFriendFightData;
class RoleData;

// One row of the role picker (also built by other screens to feed one cell): a fight record holding the row's role
// (an own role or a friend's helper, always a copy) with the account that owns it, the health it has left in a mode
// that keeps it, and the marks its cell shows.
class RoleSelectItemInfo {
public:
    // A row holding a new empty fight record.
    RoleSelectItemInfo();
    // Copies hold their own fight record and role.
    RoleSelectItemInfo(const RoleSelectItemInfo& other);
    RoleSelectItemInfo& operator=(const RoleSelectItemInfo& other);
    RoleSelectItemInfo(RoleSelectItemInfo&&) noexcept = default;
    RoleSelectItemInfo& operator=(RoleSelectItemInfo&&) noexcept = default;
    ~RoleSelectItemInfo();

    std::shared_ptr<Game::GameFriendFightData> GameFriendFightData;
    // The remaining HP, 0 to 1; read in the expedition and abyss modes.
    float HPRate = 0;
    bool IsSelect = false;
    // The role now in the slot being edited.
    bool IsRemove = false;
    // The helper now chosen.
    bool IsFriend = false;
    bool IsLeader = false;
    // The role cannot be used here: not owned, or no health left in an HP mode.
    bool IsLock = false;
    bool IsTeamSelect = false;
    // The team slot's number plus 1.
    int TeamSelectNumber = 0;

    // The row's role: the fight record's, else the first of its account's role map; none without either.
    std::shared_ptr<RoleData> Role() const;
    // Stores a copy of the role as the record's role and as the only role of its account's map (the map stays
    // empty for a role without a static id).
    void SetRole(const RoleData& role);
    // A deep copy of a fight record: its account summary, role map and role are copies.
    static std::shared_ptr<Game::GameFriendFightData> CopyOf(const Game::GameFriendFightData& record);
};

} // namespace Game
