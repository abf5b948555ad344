#pragma once

#include <functional>
#include <optional>

#include "account/data/LoginInfo.h"
#include "core/ui/PanelKit.h"

namespace Game {

// The login choice ("UI/Login/PendrixLoginPanel"): platform sign-in, social network or guest. Each choice calls
// back with a new LoginInfo (GoogleID; FBID and FBName; nothing) and hides the panel; a failed sign-in keeps it
// open with its message. It has no close button: the login routine waits for a choice.
class PendrixLoginPanel final : public Panel<PendrixLoginPanel> {
public:
    static constexpr const char* Name = "UI/Login/PendrixLoginPanel";

    enum class Choice { Google, Facebook, Guest };
    using ChoiceCallback = std::function<void(const LoginInfo&)>;

#define GC_PENDRIX_LOGIN_PANEL_FIELDS(F) F(eng::Ref<eng::ui::Button>, GoogleButton, FacebookButton, GuestButton)
    ENG_DECLARE_FIELDS(GC_PENDRIX_LOGIN_PANEL_FIELDS)
    ChoiceCallback Callback;

    // Headless runs: the button pressed as soon as the panel is ready (none: the panel waits for a player).
    static constexpr std::string_view PanelName = "PendrixLoginPanel";
    // HeadlessConfirm's "google", "facebook" or "guest"; none (or another answer, logged) waits.
    static std::optional<Choice> AutoChoice();

    // Opens the panel on the top canvas; when ready it keeps the callback. When it cannot open (no canvas, no
    // template), the guest choice is made at once, logged.
    static void ShowPanel(ChoiceCallback callback);
    void OnGoogleSignIn();
    void OnFacebookLogin();
    void OnGuestLogin();

    void OnAwake() override;

private:
    void Choose(const LoginInfo& info);
};

ENG_RECORD_DECLARE(PendrixLoginPanel)
ENG_REGISTER_COMPONENT(PendrixLoginPanel)

} // namespace Game
