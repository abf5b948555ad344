/*
 * Collects login and registration input and passes it to two actions supplied by whoever shows the
 * panel. OnAwake wires the buttons and fills the login form from storage, the showing callback
 * then sets the actions, and Start sends the automatic login if both fields were filled. Each
 * action receives a completion that takes down the connection display and finishes the work on the
 * panel. Completions hold a reference to the panel that they check before use, since the panel may
 * be gone by then.
 */
#include "account/ui/NalvexLoginPanel.h"

#include <utility>

#include "account/NalvexControl.h"
#include "account/NalvexWebSend_Register.h"
#include "content/LocalizationText.h"
#include "core/ui/CanvasControl.h"
#include "core/ui/ConnectionUI.h"
#include "core/ui/MessageBoxControl.h"
#include "engine/base/Log.h"
#include "engine/device/Application.h"
#include "engine/device/Services.h"
#include "engine/device/sdk/CredentialStore.h"
#include "engine/storage/StoredSettings.h"
#include "engine/ui/Listen.h"

namespace Game {

namespace {
// Characters of a UTF-8 text (a password of six accented letters is six characters long).
std::size_t CharacterCount(const std::string& text) {
    std::size_t count = 0;
    // Counts the bytes that start a character and skips continuation bytes, whose top two bits are
    // 10. For "é", stored as C3 A9, C3 masks to C0 and counts, while A9 masks to 80 and does not,
    // giving one character.
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    return count;
}
} // namespace

void NalvexLoginPanel::ShowPanel(StartLoginAction login, StartCreateAction create) {
    // The actions are static members, so a new showing replaces those of the previous one, and the
    // panel passed to the callback is not needed.
    Open(PanelCanvas::Top, [login, create](NalvexLoginPanel&) {
        StartLogin = login;
        StartCreate = create;
    });
}

void NalvexLoginPanel::OnAwake() {
    Listen(LoginButton, &NalvexLoginPanel::OnLoginButton);
    Listen(RegisterButton, &NalvexLoginPanel::OnRegisterButton);
    Listen(LoginTabButton, &NalvexLoginPanel::OnLoginTypeButton);
    Listen(RegisterTabButton, &NalvexLoginPanel::OnRegisterTypeButton);
    Listen(TermsOfUseButton, &NalvexLoginPanel::OnTermsOfUseButton);
    Listen(ForgetPasswordButton, &NalvexLoginPanel::OnForgetPasswoordButton);
    AutoLogin();
}

// The login itself waits for Start, after the showing callback, so that StartLogin is this showing's.
void NalvexLoginPanel::Start() {
    if (autoLoginPending_) {
        // Cleared before the call so that the automatic attempt is made once; later attempts come
        // from the button.
        autoLoginPending_ = false;
        OnLoginButton();
    }
}

std::string NalvexLoginPanel::TextOf(const eng::Ref<eng::ui::InputField>& field) {
    const eng::ui::InputField* input = field.Get();
    return input ? input->text() : std::string();
}

void NalvexLoginPanel::SetTextOf(eng::Ref<eng::ui::InputField>& field, const std::string& text) {
    if (eng::ui::InputField* input = field.Get()) input->SetText(text);
}

void NalvexLoginPanel::AutoLogin() {
    const std::string userName = eng::StoredSettings::Instance().GetString(NalvexControl::UserNameKey);
    auto& store = eng::device::Services::Get().credentials();
    const std::string password = store.Get(NalvexControl::PasswordCredentialKey).value_or(std::string());
    SetTextOf(LoginInputFieldUserName, userName);
    SetTextOf(LoginInputFieldPassWord, password);
    // Reads the fields back instead of testing the stored values: a missing input field reads as
    // empty, so no login starts with text that OnLoginButton could not find.
    autoLoginPending_ = !TextOf(LoginInputFieldUserName).empty() && !TextOf(LoginInputFieldPassWord).empty();
}

void NalvexLoginPanel::OnLoginButton() {
    const std::string userName = TextOf(LoginInputFieldUserName);
    const std::string password = TextOf(LoginInputFieldPassWord);
    if (!StartLogin) {
        eng::log::Error("Nalvex: the login panel has no login action");
        return;
    }
    ConnectionUI::Show("");
    // The name and password are captured as they were sent, so edits made while the request runs
    // do not reach the storage. They are saved only on completion, and also when the panel no
    // longer exists; only the hiding depends on the panel.
    StartLogin(userName, password, [self = Self(), userName, password] {
        ConnectionUI::Hide("");
        eng::StoredSettings::Instance().SetString(NalvexControl::UserNameKey, userName);
        auto& store = eng::device::Services::Get().credentials();
        // Without a protected store the password is not kept at all.
        if (store.IsAvailable()) store.Set(NalvexControl::PasswordCredentialKey, password);
        if (NalvexLoginPanel* panel = self.Get()) panel->gameObject().SetActive(false);
    });
}

void NalvexLoginPanel::OnRegisterButton() {
    const std::string email = TextOf(InputFieldEmail);
    const std::string password = TextOf(InputFieldPassWord);
    // A missing or empty e-mail field ends here too, as no "@" is found. The e-mail is checked
    // before the password, so a player with both wrong sees the e-mail message first.
    if (email.find('@') == std::string::npos) {
        MessageBoxControl::ShowMessage(LocalizationText::Get("UI_MsgBox_Msg"),
                                       LocalizationText::Get("UI_Mail_Title_Info"));
        return;
    }
    if (CharacterCount(password) < MinPasswordLength) {
        MessageBoxControl::ShowMessage(LocalizationText::Get("UI_MsgBox_Msg"),
                                       LocalizationText::Get("UI_Login_PassWordInfo"));
        return;
    }
    if (!StartCreate) {
        eng::log::Error("Nalvex: the login panel has no registration action");
        return;
    }
    ConnectionUI::Show("");
    NalvexWebSend_Register registration;
    registration.username = TextOf(InputFieldUserName);
    registration.password = password;
    // The form has a single password field, so the confirmation is filled from the same text.
    registration.passwordConfirmation = password;
    registration.email = email;
    const eng::ui::Toggle* toggle = Newsletters.Get();
    // A template without the newsletter toggle counts as not subscribed.
    registration.newsletters = toggle && toggle->isOn();
    registration.checkTermsOfUse = true;
    // Registering does not log the player in: the completion switches to the login tab and fills
    // in the new name and password, and the player still presses the login button. Nothing is
    // stored until that login completes.
    StartCreate(registration, [self = Self(), userName = registration.username, password] {
        ConnectionUI::Hide("");
        NalvexLoginPanel* panel = self.Get();
        if (!panel) return;
        panel->OnLoginTypeButton();
        SetTextOf(panel->LoginInputFieldUserName, userName);
        SetTextOf(panel->LoginInputFieldPassWord, password);
    });
}

// Switches each form together with its tab marker, so exactly one pair is active. LoginTypeButton
// and RegisterTypeButton are these markers; the clickable tabs are LoginTabButton and
// RegisterTabButton.
void NalvexLoginPanel::ShowTab(bool login) {
    if (auto* o = LoginTypeButton.Get()) o->SetActive(login);
    if (auto* o = LoginPanel.Get()) o->SetActive(login);
    if (auto* o = RegisterTypeButton.Get()) o->SetActive(!login);
    if (auto* o = RegisterPanel.Get()) o->SetActive(!login);
}

void NalvexLoginPanel::OnLoginTypeButton() {
    ShowTab(true);
}
void NalvexLoginPanel::OnRegisterTypeButton() {
    ShowTab(false);
}

void NalvexLoginPanel::OnTermsOfUseButton() {
    eng::device::Services::Get().application().OpenUrl(NalvexControl::TermsOfUseUrl());
}

void NalvexLoginPanel::OnForgetPasswoordButton() {
    eng::device::Services::Get().application().OpenUrl(NalvexControl::PasswordResetUrl());
}

ENG_RECORD_DEFINE(NalvexLoginPanel, ENG_LISTED_FIELDS(GC_NALVEX_LOGIN_PANEL_FIELDS))

} // namespace Game
