#pragma once

#include <memory>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Game {

class AccountData;
class CharacterControl;
class RoleData;

// The helper fighters of a stage, on the battle stage's object. So far the list, the start at the level's
// beginning, the revive with the player and the end of the level; creating helpers from the level info, bringing
// in reserves and placing them beside the player land with the battle companions.
class HelpersControl : public eng::Component {
public:
    std::vector<eng::Ref<Game::CharacterControl>> Helpers;

    // The account that owns a team role: the player's when the player owns a role of that id, else the friend's
    // whose offered role has it, else the player's (none without an account).
    static std::shared_ptr<AccountData> GetCurrentAccountByRole(const RoleData& inRoleData);
    // Init, when the stage starts (not in story stages).
    static void InitAtLevelStart();
    // Adds the component to the battle stage's object once and stores it in the stage.
    static void Init();
    // Every helper in the player's camp again with full HP, its model and speed reset and its "Revive" trigger
    // cleared.
    void Revive();
    // A fighter's corpse is down: a helper of the stage moves to the end of the helper order (bringing in the
    // next one lands with the helpers); any other fighter changes nothing.
    void OnCharacterDead(Game::CharacterControl* inCharacter);
    // Hides every living helper.
    void OnLevelOver();
    // The final wave started; repositioning the helpers beside the main character lands with the helpers.
    void InitAtFinalWave() {}
    // The main player was moved by a transfer point; repositioning the helpers beside it lands with the helpers.
    void OnTransferPoint() {}

    std::string_view TypeName() const override { return "HelpersControl"; }
    bool WantsUpdate() const override { return false; }
    void OnDestroy() override { Helpers.clear(); }
};
ENG_REGISTER_COMPONENT(HelpersControl)

} // namespace Game
