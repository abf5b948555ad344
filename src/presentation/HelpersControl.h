#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Game {

class AccountData;
class CharacterControl;
class CharacterData;
class RoleData;

// The stage's computer-driven allies, on the battle stage's object. When it starts it creates a helper for each of
// the first HelperCount helper entries of the level info that has a role (the scene row's IsAllCharacter says
// whether, and whether from the start or from the final wave). VisibleHelperCount of them are on the field, the
// rest wait hidden; a fallen helper goes to the back of the order and the first hidden living one comes in at its
// place. Transfers and the final wave put every living helper beside the main player; a completed stage hides
// them; a player revive revives them all. Their AI stays off in a real-time room, and is stopped while a camera
// sequence plays and replaced by a fresh one afterwards. Main thread.
class HelpersControl : public eng::Component {
public:
    // How many helpers are on the field at once.
    static constexpr int VisibleHelperCount = 2;
    // At most this many helper entries of the level info are turned into helpers.
    static constexpr int HelperCount = 5;

    // The created helper fighters, in the order in which they arrived.
    std::vector<eng::Ref<Game::CharacterControl>> Helpers;
    // The helpers' role ids in field order: a helper whose id stands below VisibleHelperCount belongs on the field.
    std::vector<std::string> HelperOrderList;
    // Set once every helper entry has been created.
    bool isCreateHelperOK = false;
    // The battle data of the helper created last.
    std::shared_ptr<Game::CharacterData> CharacterData;

    // The account that owns a team role: the player's when the player owns a role of that id, else the friend's
    // whose offered role has it, else the player's (none without an account).
    static std::shared_ptr<AccountData> GetCurrentAccountByRole(const RoleData& inRoleData);
    // Init, when the stage starts (not in story stages).
    static void InitAtLevelStart();
    // Adds the component to the battle stage's object once and stores it in the stage.
    static void Init();

    // Builds the role's battle data with the owning account and the level's team attributes and asks the stage for
    // the fighter, born at the main player in the player's camp; OnHelperArrived finishes it.
    void CreateHelper(const std::shared_ptr<AccountData>& inAccountData, const std::shared_ptr<RoleData>& inRoleData,
                      int inIndex, bool isVisibleCharacter);
    // Every helper the level info asks for has been answered for. Only entries with a role among the first
    // HelperCount count (see expectedHelpers_).
    bool IsInit() const;
    // The final wave started: in a scene whose helpers join then, every living helper comes beside the player.
    void InitAtFinalWave();
    // A transfer point moved the player: unless the scene's helpers join at the final wave, every living helper
    // comes along.
    void OnTransferPoint();
    // Every living helper beside the main player, on alternate sides (-1, +1, ...), shown or hidden by its place
    // in the order, facing as the player does, with a fresh AI. The dead stay where they fell.
    void ResetHelpersPosition();
    // Hides every living helper.
    void OnLevelOver();
    // Switches off every living helper's AI.
    void StopAllAI();
    // Gives every living helper a fresh AI.
    void RestartAllAI();
    // Every helper, dead or alive, in the player's camp again with full HP, its model and speed reset, its
    // "Revive" trigger cleared and a fresh AI.
    void Revive();
    // A fighter's death time has passed: a helper of the stage goes to the back of the order and the first hidden
    // living helper comes in at its place (shown when its place in the order is on the field). Any other fighter
    // changes nothing.
    void OnCharacterDead(Game::CharacterControl* inDeadCharacterControl);

    std::string_view TypeName() const override { return "HelpersControl"; }
    // Creates the helpers.
    void Start() override;
    // Stops the helpers' AI while the stage asks for it (camera sequences) and restarts it afterwards.
    void Update() override;
    void OnDestroy() override { Helpers.clear(); }

private:
    // The fighter of an entry has arrived: its bar, its side, its AI, its pet, shown or hidden.
    void OnHelperArrived(Game::CharacterControl* inFighter, int inIndex, bool isVisibleCharacter);
    // A helper whose fighter could not be made takes no place on the field.
    void OnHelperFailed(const std::string& inRoleId);
    bool IsOnField(const std::string& inRoleId) const;

    // The helper entries with a role among the first HelperCount. Entries without a role make no helper, so
    // counting all entries would leave IsInit false for ever and the helpers would never be stopped for camera
    // sequences.
    int expectedHelpers_ = 0;
    // Creations that ended without a fighter (a missing model): nothing more will come for them.
    int failedHelpers_ = 0;
};
ENG_REGISTER_COMPONENT(HelpersControl)

} // namespace Game
