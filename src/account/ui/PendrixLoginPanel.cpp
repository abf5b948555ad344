/*
 * Turns one of three login choices into a LoginInfo and passes it to the callback given to
 * ShowPanel. The button handlers and the automatic choice of a headless run share the same
 * methods, and every successful choice ends in Choose, which hides the panel and reports. The
 * Google and Facebook results arrive later through callbacks that first check that the panel still
 * exists. A failed sign-in shows a message and leaves the panel open for another try.
 */
#include "account/ui/PendrixLoginPanel.h"

#include <utility>

#include "account/FBHelper.h"
#include "account/GoogleSignInControl.h"
#include "content/LocalizationText.h"
#include "core/ui/CanvasControl.h"
#include "core/ui/HeadlessAnswers.h"
#include "core/ui/HeadlessConfirm.h"
#include "core/ui/MessageBoxControl.h"
#include "engine/base/GccWarnings.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Listen.h"

namespace Game {

// Answers are compared exactly, so "Google" with a capital is logged as no choice. An absent
// answer and an unknown one both give an empty result; only the unknown one is logged.
std::optional<PendrixLoginPanel::Choice> PendrixLoginPanel::AutoChoice() {
    const auto answer = HeadlessConfirm::For(PanelName);
    if (!answer) return std::nullopt;
    if (*answer == "google") return Choice::Google;
    if (*answer == "facebook") return Choice::Facebook;
    if (*answer == "guest") return Choice::Guest;
    eng::log::Error("login choice: \"{}\" is no login choice; the panel waits", *answer);
    return std::nullopt;
}

void PendrixLoginPanel::OnAwake() {
    Listen(GoogleButton, &PendrixLoginPanel::OnGoogleSignIn);
    Listen(FacebookButton, &PendrixLoginPanel::OnFacebookLogin);
    Listen(GuestButton, &PendrixLoginPanel::OnGuestLogin);
}

void PendrixLoginPanel::ShowPanel(ChoiceCallback callback) {
    // Without the panel the login would wait for ever: the player goes on as a guest (a new account, which can
    // be bound later from the settings).
    Open(
        PanelCanvas::Top,
        [callback](PendrixLoginPanel& panel) {
            // Must be stored before the automatic choice below, because the handlers finish
            // through Choose, which reads it.
            panel.Callback = callback;
            const std::optional<Choice> choice = AutoChoice();
            if (!choice) return;
            eng::log::Info("login choice: choosing automatically");
            switch (*choice) {
            case Choice::Google:
                panel.OnGoogleSignIn();
                break;
            case Choice::Facebook:
                panel.OnFacebookLogin();
                break;
            case Choice::Guest:
                panel.OnGuestLogin();
                break;
            }
        },
        [callback] {
            eng::log::Error("login choice: going on as a guest without asking");
            // There is no panel to hide on this path, so the callback is called directly, and the
            // guest warning is not asked.
            if (callback) callback(LoginInfo{});
        });
}

void PendrixLoginPanel::Choose(const LoginInfo& info) {
    // Copied before hiding, so the call does not rely on the panel's own member afterwards. The
    // panel is already hidden when the callback opens whatever comes next.
    auto callback = Callback;
    gameObject().SetActive(false);
    if (callback) callback(info);
}

void PendrixLoginPanel::OnGoogleSignIn() {
    GoogleSignInControl::SignIn([self = Self()](std::optional<std::string> error, std::optional<std::string> userId) {
        PendrixLoginPanel* panel = self.Get();
        if (!panel) return;
        // Success needs both no error and a non-empty id. An empty id without an error therefore
        // counts as a failure, and the log line then carries no reason.
        if (!error && userId && !userId->empty()) {
            // Only GoogleID is filled in; the new LoginInfo keeps its defaults elsewhere, so
            // nothing from an earlier attempt is carried over.
            LoginInfo info;
            // g++ 12 takes the empty optional's string for read before the value is constructed in it.
            ENG_GCC_IGNORE_BEGIN("-Wmaybe-uninitialized")
            info.GoogleID = *userId;
            ENG_GCC_IGNORE_END
            panel->Choose(info);
            return;
        }
        eng::log::Error("Google Sign in Fail{}", error ? *error : std::string());
        MessageBoxControl::ShowMessage(LocalizationText::Get("UI_MsgBox_Msg"),
                                       LocalizationText::Get("UI_Login_GoogleSignInFail"));
    });
}

void PendrixLoginPanel::OnFacebookLogin() {
    FBHelper* helper = FBHelper::Instance();
    if (!helper) return;
    // The routine is started on the helper and not on the panel, so the helper is the object that
    // runs it.
    helper->StartCoroutine(
        helper->KoreaLogin([self = Self()](std::optional<std::string> id, std::optional<std::string> name) {
            PendrixLoginPanel* panel = self.Get();
            if (!panel) return;
            // The id alone decides success. A missing name is accepted and becomes an empty text.
            if (!id || id->empty()) {
                MessageBoxControl::ShowMessage(LocalizationText::Get("UI_MsgBox_Msg"),
                                               LocalizationText::Get("UI_Store_NoLinkFB"));
                return;
            }
            LoginInfo info;
            // g++ 12 takes the empty optional's string for read before the value is constructed in it.
            ENG_GCC_IGNORE_BEGIN("-Wmaybe-uninitialized")
            info.FBID = *id;
            ENG_GCC_IGNORE_END
            info.FBName = name.value_or(std::string());
            panel->Choose(info);
        }));
}

void PendrixLoginPanel::OnGuestLogin() {
    MessageBoxControl::CheckMessage(LocalizationText::Get("UI_MsgBox_Msg"), LocalizationText::Get("UI_Login_NoBinding"),
                                    [self = Self()](MessageBoxControl::eMessageBoxResult result) {
                                        // Yes reports a LoginInfo with nothing filled in, which is
                                        // what marks a guest. No leaves the panel open, and
                                        // AutoChoice is read again below to tell a run that
                                        // chooses by itself from one with a player.
                                        if (result == MessageBoxControl::eMessageBoxResult::Yes) {
                                            if (PendrixLoginPanel* panel = self.Get()) panel->Choose(LoginInfo{});
                                            return;
                                        }
                                        // A player picks another way in; a run that chooses by itself has
                                        // no other, and would wait on this panel for ever.
                                        if (AutoChoice() && HeadlessAnswers::Enabled())
                                            HeadlessAnswers::Stop("the guest login's warning was answered No, "
                                                                  "and a headless run has no other login choice");
                                    });
}

ENG_RECORD_DEFINE(PendrixLoginPanel, ENG_LISTED_FIELDS(GC_PENDRIX_LOGIN_PANEL_FIELDS))

} // namespace Game
