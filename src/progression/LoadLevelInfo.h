#pragma once

#include <memory>
#include <vector>

namespace Game {

class RoleDataAndPetData;
class TeamAttributeInfo;

// What a scene load needs: the level being loaded or played. So far only what the client object reads while it
// builds the player's side.
class LoadLevelInfo {
public:
    // The level is the tutorial stage.
    bool IsTeachingStage = false;
    // The level is a fight against stored teams.
    bool IsAIPVP = false;
    // The stage row forbids changing the helper character for accounts with fewer than three roles.
    bool SceneNoChangeHelper = false;
    // The controlled roles with their pets (team slot 0 first).
    std::vector<std::shared_ptr<RoleDataAndPetData>> Roles;
    std::vector<std::shared_ptr<TeamAttributeInfo>> TeamAttributeInfos;
};

} // namespace Game
