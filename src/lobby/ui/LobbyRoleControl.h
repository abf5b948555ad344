#pragma once

#include <memory>
#include <string>

#include "account/data/AccountData.h"
#include "character/data/CharacterStaticData.h"
#include "core/model/GameControl.h"
#include "engine/anim/Animator.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/routine/Routine.h"
#include "engine/storage/StoredSettings.h"
#include "engine/ui/Text.h"
#include "presentation/TalkBubble.h"

namespace Game {

class RoleDateStaticData;

// The lobby role on the home panel: the chosen role's lobby figure and background (templates named by its
// character row), its name in a talk bubble, and one of its three lobby lines with voice when the figure is
// touched. Every routine (the loads and the talk) runs on this component, so stopping them all also stops a load
// still under way. Main thread only.
class LobbyRoleControl final : public eng::Component {
public:
    // Suffix of the stored-settings key of an account's lobby role id (the trailing blank belongs to it).
    static constexpr const char* LobbyRoleIDKey = "LobbyRoleID ";
    // Trigger set on the figure's animation when it is touched.
    static constexpr const char* ClickTrigger = "Click";
    // Seconds a lobby line stays at least.
    static constexpr float TalkSeconds = 10.0f;

    // The signed-in account's lobby role id (stored under its id + LobbyRoleIDKey; the tuning constant
    // "ShowLobbyRoleID" by default).
    static std::string LobbyRoleID() {
        return eng::StoredSettings::Instance().GetString(RoleKey(), CharacterStaticData::InitShowLobbyRoleID());
    }
    static void SetLobbyRoleID(const std::string& inRoleID) {
        eng::StoredSettings::Instance().SetString(RoleKey(), inRoleID);
    }

    // The background and figure now shown; the home panel's placeholders until the first load replaces them.
    eng::Ref<eng::GameObject> LobbyBackgroundPrefab;
    eng::Ref<eng::GameObject> LobbyRolePrefab;
    eng::Ref<eng::ui::Text> Dialog;
    eng::Ref<eng::ui::Text> DialogRoleName;
    // The bubble's animation (trigger "Out", state "Base Layer.Hide"); its object's parent is the bubble.
    eng::Ref<eng::Animator> DialogAnimator;

    // The dating row of the lobby role, source of its lines; none until a role with one is loaded.
    std::shared_ptr<RoleDateStaticData> theRoleDateStaticData;
    // How many role and background loads were started.
    int RoleLoads = 0;
    int BGLoads = 0;

    // Shows the lobby role's name and loads its figure; an id without a character row changes nothing.
    void LoadLobbyRole();
    // Loads the lobby role's background.
    void LoadLobbyBG();
    // Load the template at the path and put it in place of the current figure (background), under the same
    // parent; when nothing loads the current one stays.
    eng::Routine LoadRolePrefab(std::string inPath);
    eng::Routine LoadBGPrefab(std::string inPath);

    // A touch on the figure: a random lobby line, then the figure's "Click".
    void LobbyRole_OnTouch();
    // Cuts off every routine of this component (a talk, a load) and speaks a random lobby line; nothing for a
    // role without a dating row.
    void OnRandomTalk();
    // The talk routine: the line for the longer of `inSec` and its voice, then the close.
    eng::Routine ShowDialog(std::string inDialog, std::string inVoice, float inSec);
    // Puts a line into the bubble at once.
    void ShowDialog(const std::string& inDialog);
    // Closes the bubble through its out animation.
    void HideDialog();
    eng::Routine CoHideDialog();
    // Stops every routine of this component and hides the bubble at once.
    void ResetDialog();

    // Seconds the close has waited for the out animation.
    float TimeOut() const { return _Bubble.TimeOut; }
    const TalkBubble& Bubble() const { return _Bubble; }

    std::string_view TypeName() const override { return "LobbyRoleControl"; }
    bool WantsUpdate() const override { return false; }

    void Awake() override;

private:
    static std::string RoleKey() {
        GameControl* control = GameControl::Existing();
        const auto account = control ? control->AccountData() : nullptr;
        return (account ? account->ID() : std::string()) + LobbyRoleIDKey;
    }
    eng::Routine LoadPrefab(std::string inPath, eng::Ref<eng::GameObject> LobbyRoleControl::*inSlot,
                            const char* inWhat);
    // Binds the touch handler to the button of the figure, when it has one.
    void BindTouch(eng::GameObject* figure);

    TalkBubble _Bubble;
    std::string _RoleName;
};
ENG_RECORD_DECLARE(LobbyRoleControl)
ENG_REGISTER_COMPONENT(LobbyRoleControl)

} // namespace Game
