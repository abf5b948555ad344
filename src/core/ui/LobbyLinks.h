#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/routine/Routine.h"

namespace eng {
class Component;
class GameObject;
} // namespace eng

namespace Game {

class CharacterControl;
class LobbyCameraControl;
class LobbyCharacterControl;
class LobbyPet3DModelControl;
class LobbyPetPuppetControl;
class PetBehaviorStaticData;

// The lobby screens another feature opens by name.
enum class LobbyScreen {
    // The friends page of the main screen.
    Friends,
    // The store as the dynamic (activity) store.
    Store,
    // The store's money page, once the store is open (a screen that finds the player short of money).
    BuyMoney,
    // The settings panel as a battle opens it (its pause: without the lobby's account pages); opened also where no
    // lobby screen exists.
    BattleSettings,
};

// The red points of the lobby main screen that a feature asks to refresh (its query is sent again and the flags it
// writes follow the reply) or reads.
enum class LobbyRedPoint {
    BusinessActivity,
    Store,
    SignInReward,
    ActivitySignInReward,
    ReturnSignInReward,
    SignInRewardMonth,
    AddGoldRewardA,
    AddGoldRewardB,
    AddGoldRewardC,
    AddGoldRewardStep,
    MonthCard,
    DoubleAddGold,
    FirstAddGold,
    GrowthPlan,
    LuckyCat,
    LittleMary,
    ExchangeCard,
    OnlineReward,
    OnlineRewardNewAccount,
    AddGoldRank,
    AddGoldContinue,
    CostGoldReward,
    NewAccountCostGoldReward,
    Mail,
    Friend,
    FBShare,
};

// A red point's flags on the main screen: its button shows, its badge is lit.
struct LobbyBadge {
    bool shown = false;
    bool lit = false;
};

// What the features use of the lobby: its screens opened by name, the top bar's history (push, pop, back, home) and
// the reopen list replayed after a battle, the main screen's red points, marquee and music, and the lobby's figure
// viewers (the role, the pets, the camera) with the account's lobby pet. Declared below the
// features so that none includes the lobby's screens; the lobby installs it. A client service (ClientServices);
// each call acts on the lobby screens that exist at the time and does nothing without them. Main thread only.
class LobbyLinks {
public:
    static constexpr std::string_view ServiceName = "LobbyLinks";
    class Default;

    // An action that reopens one panel with the arguments it was first opened with and calls its finish callback
    // exactly once (also when the panel cannot be opened).
    using ReopenAction = std::function<void(std::function<void()> finish)>;
    // Receiver of the lobby pet's hourly chime (the behaviour row and the seconds to play it).
    using ChronopherHook = std::function<void(std::shared_ptr<PetBehaviorStaticData>, float)>;

    virtual ~LobbyLinks() = default;

    // ---- screens ----
    virtual void Open(LobbyScreen screen) = 0;
    // The top bar's Back (the panel on top hidden, the one below shown) and Home (the history emptied, the main
    // screen shown).
    virtual void Back() = 0;
    virtual void Home() = 0;
    // The device back key in the lobby: the front-most open layer closed, else Back, else the quit box; false (nothing
    // done) while the lobby has no top bar.
    virtual bool DeviceBack() = 0;

    // ---- the history ----
    // Pushes a panel on the history and shows it in front, the panel on top hidden with hidePrevious.
    virtual void ShowPanel(eng::GameObject& panel, bool hidePrevious) = 0;
    // ShowPanel, then the panel's title handling runs again (how a lobby panel's opener pushes it).
    virtual void Push(eng::Component& panel, bool hidePrevious) = 0;
    // Appends a panel to the history as it is (an overlay over the panel below, which stays shown).
    virtual void AddOverlay(eng::GameObject& panel) = 0;
    // The top of the history, or null.
    virtual eng::GameObject* TopPanel() const = 0;
    // Takes the top entry off the history (hiding it) without showing the one below.
    virtual void RemoveTop() = 0;
    // Registers a panel's title with the bar.
    virtual void NoteTitle(eng::GameObject& panel, const std::string& title) = 0;
    // The reopen actions the lobby's panels record as they open (ending with the run), and one more of them.
    virtual std::vector<ReopenAction>& ReopenActions() = 0;
    virtual void Record(ReopenAction action) = 0;

    // ---- the top bar ----
    // Whether the lobby's top bar exists (the lobby scene is loaded).
    virtual bool BarUp() const = 0;
    // Runs a routine on the bar, so that it ends with the lobby scene; false (the routine dropped) without a bar.
    virtual bool RunOnBar(eng::Routine routine) = 0;
    // Shows or hides the whole bar.
    virtual void ShowBar(bool shown) = 0;
    // The account's head frame on the bar again.
    virtual void RefreshHeadFrame() = 0;
    // Puts out the bar's chat reminder.
    virtual void ClearChatReminder() = 0;
    // A panel's title and help id (text keys) become the bar's, or are taken back where they are still the bar's
    // current ones; nothing without a bar.
    virtual void ShowTitle(const std::string& titleId, const std::string& helpId) = 0;
    virtual void TakeBackTitle(const std::string& titleId, const std::string& helpId) = 0;
    // The help picture of a help id (its localized text) on the top canvas.
    virtual void ShowHelp(const std::string& helpId) = 0;

    // ---- the main screen ----
    // Whether the main screen's entry sequence has run to its end and the screen is shown.
    virtual bool HomeReady() const = 0;
    // The main screen's object, or null while it does not exist.
    virtual eng::GameObject* HomeScreen() const = 0;
    virtual void RefreshRedPoint(LobbyRedPoint point) = 0;
    // A red point's flags; none while the main screen does not exist.
    virtual std::optional<LobbyBadge> Badge(LobbyRedPoint point) const = 0;
    // Puts out a red point's badge until its next refresh.
    virtual void ClearRedPoint(LobbyRedPoint point) = 0;
    // Shows the limited-time offer button.
    virtual void ShowLimitedOffer() = 0;
    // The bottom chat line refilled from the world chat, or emptied.
    virtual void RefreshChatLine() = 0;
    virtual void ClearChatLine() = 0;
    // The lobby music again.
    virtual void PlayMusic() = 0;
    // The head picture of a player without one, and the card colours' sprite names; empty without the screen.
    virtual std::string DefaultHeadPicture() const = 0;
    virtual std::vector<std::string> CardColorIcons() const = 0;

    // ---- the lobby's viewers (while the lobby's main screen and a main camera exist) ----
    // Whether the lobby's viewers exist.
    virtual bool ViewersUp() = 0;
    // Adds the viewers not yet there.
    virtual void InitViewers() = 0;
    // The role viewer, added on first use; the one held only (none added); the fighter it shows.
    virtual LobbyCharacterControl* RoleViewer() = 0;
    virtual LobbyCharacterControl* HeldRoleViewer() = 0;
    virtual CharacterControl* ShownFighter() = 0;
    // The 3D pet viewer, the 2D pet viewer and the lobby camera.
    virtual LobbyPet3DModelControl* PetViewer() = 0;
    virtual LobbyPetPuppetControl* PetPuppetViewer() = 0;
    virtual LobbyCameraControl* Camera() = 0;
    // The model the camera's mode shows (the pet, the weapon or the role's fighter), or null.
    virtual eng::GameObject* FramedModel() = 0;
    // Where the lobby pet's hourly chime goes.
    virtual void SetChronopherHook(ChronopherHook hook) = 0;
    // The signed-in account's lobby pet id, kept on the device.
    virtual std::string LobbyPetID() const = 0;
    virtual void SetLobbyPetID(const std::string& petId) = 0;
    // Makes a role the signed-in account's lobby role, kept on the device.
    virtual void SetLobbyRoleID(const std::string& roleId) = 0;
};

// No lobby: nothing opens or moves, no history, title, help, red point or viewer, no lobby pet or role; the reopen list
// is kept but never replayed.
class LobbyLinks::Default final : public LobbyLinks {
public:
    void Open(LobbyScreen) override {}
    void Back() override {}
    void Home() override {}
    bool DeviceBack() override { return false; }
    void ShowPanel(eng::GameObject&, bool) override {}
    void Push(eng::Component&, bool) override {}
    void AddOverlay(eng::GameObject&) override {}
    eng::GameObject* TopPanel() const override { return nullptr; }
    void RemoveTop() override {}
    void NoteTitle(eng::GameObject&, const std::string&) override {}
    std::vector<ReopenAction>& ReopenActions() override { return actions_; }
    void Record(ReopenAction action) override { actions_.push_back(std::move(action)); }
    bool BarUp() const override { return false; }
    bool RunOnBar(eng::Routine) override { return false; }
    void ShowBar(bool) override {}
    void RefreshHeadFrame() override {}
    void ClearChatReminder() override {}
    void ShowTitle(const std::string&, const std::string&) override {}
    void TakeBackTitle(const std::string&, const std::string&) override {}
    void ShowHelp(const std::string&) override {}
    bool HomeReady() const override { return false; }
    eng::GameObject* HomeScreen() const override { return nullptr; }
    void RefreshRedPoint(LobbyRedPoint) override {}
    std::optional<LobbyBadge> Badge(LobbyRedPoint) const override { return std::nullopt; }
    void ClearRedPoint(LobbyRedPoint) override {}
    void ShowLimitedOffer() override {}
    void RefreshChatLine() override {}
    void ClearChatLine() override {}
    void PlayMusic() override {}
    std::string DefaultHeadPicture() const override { return {}; }
    std::vector<std::string> CardColorIcons() const override { return {}; }
    bool ViewersUp() override { return false; }
    void InitViewers() override {}
    LobbyCharacterControl* RoleViewer() override { return nullptr; }
    LobbyCharacterControl* HeldRoleViewer() override { return nullptr; }
    CharacterControl* ShownFighter() override { return nullptr; }
    LobbyPet3DModelControl* PetViewer() override { return nullptr; }
    LobbyPetPuppetControl* PetPuppetViewer() override { return nullptr; }
    LobbyCameraControl* Camera() override { return nullptr; }
    eng::GameObject* FramedModel() override { return nullptr; }
    void SetChronopherHook(ChronopherHook) override {}
    std::string LobbyPetID() const override { return {}; }
    void SetLobbyPetID(const std::string&) override {}
    void SetLobbyRoleID(const std::string&) override {}

private:
    std::vector<ReopenAction> actions_;
};

} // namespace Game
