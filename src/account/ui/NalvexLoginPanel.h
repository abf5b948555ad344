#pragma once

#include <functional>
#include <string>

#include "core/ui/PanelKit.h"
#include "engine/ui/InputField.h"

namespace Game {

class NalvexWebSend_Register;

// The portal login screen ("UI/Login/NalvexLoginPanel"): a login form and a registration form behind two tabs.
// Login hands the two field texts to StartLogin; registration checks the e-mail ("@") and the password (at least
// six characters) and hands a registration to StartCreate. At its start the login form is filled from the stored
// user name and the protected credential store, and a login starts at once when both are there. It has no close
// button: the login road waits for a finished portal login. The password never leaves the protected store.
class NalvexLoginPanel final : public Panel<NalvexLoginPanel> {
public:
    static constexpr const char* Name = "UI/Login/NalvexLoginPanel";
    static constexpr std::size_t MinPasswordLength = 6;

    using Completion = std::function<void()>;
    using StartLoginAction =
        std::function<void(const std::string& userName, const std::string& password, Completion completion)>;
    using StartCreateAction = std::function<void(const NalvexWebSend_Register& registration, Completion completion)>;

    // Set each time the panel is shown.
    static inline StartLoginAction StartLogin;
    static inline StartCreateAction StartCreate;

    // The tab markers and the two forms.
#define GC_NALVEX_LOGIN_PANEL_FIELDS(F)                                                                                \
    F(eng::Ref<eng::GameObject>, LoginTypeButton, RegisterTypeButton, LoginPanel, RegisterPanel)                       \
    F(eng::Ref<eng::ui::InputField>, LoginInputFieldUserName, LoginInputFieldPassWord, InputFieldUserName,             \
      InputFieldPassWord, InputFieldEmail)                                                                             \
    F(eng::Ref<eng::ui::Toggle>, Newsletters)                                                                          \
    /* The buttons wired to the handlers below. */                                                                     \
    F(eng::Ref<eng::ui::Button>, LoginButton, RegisterButton, LoginTabButton, RegisterTabButton, TermsOfUseButton,     \
      ForgetPasswordButton)
    ENG_DECLARE_FIELDS(GC_NALVEX_LOGIN_PANEL_FIELDS)

    // Opens the panel on the top canvas and, when shown, keeps the two callbacks.
    static void ShowPanel(StartLoginAction login, StartCreateAction create);
    // At creation: the stored user name and the protected password (empty when none) go into the login form;
    // both present start the login before the panel's first frame.
    void AutoLogin();
    void OnLoginButton();
    void OnRegisterButton();
    void OnLoginTypeButton();
    void OnRegisterTypeButton();
    void OnTermsOfUseButton();
    void OnForgetPasswoordButton();

    void OnAwake() override;
    void Start() override;

private:
    static std::string TextOf(const eng::Ref<eng::ui::InputField>& field);
    static void SetTextOf(eng::Ref<eng::ui::InputField>& field, const std::string& text);
    void ShowTab(bool login);

    bool autoLoginPending_ = false;
};

ENG_RECORD_DECLARE(NalvexLoginPanel)
ENG_REGISTER_COMPONENT(NalvexLoginPanel)

} // namespace Game
