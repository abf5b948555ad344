#pragma once

#include <string>

#include "core/ui/PanelKit.h"

namespace Game {

// The box shown when the server answers that the account was taken back ("UI/Login/RemoveAccountLoginBox"),
// opened by the request layer's locked-account handling for "RemoveAccountError ". Closing it forgets the saved
// account and runs the login again.
class RemoveAccountLoginBox final : public Panel<RemoveAccountLoginBox> {
public:
    static constexpr const char* Name = "UI/Login/RemoveAccountLoginBox";

#define GC_REMOVE_ACCOUNT_LOGIN_BOX_FIELDS(F)                                                                          \
    F(eng::Ref<eng::ui::Text>, Message)                                                                                \
    F(eng::Ref<eng::ui::Button>, CustomServiceButton, CloseButton)
    ENG_DECLARE_FIELDS(GC_REMOVE_ACCOUNT_LOGIN_BOX_FIELDS)

    // Opens the box on the main canvas showing "UI_Account_TakeBack_Message" with the account id.
    static void ShowPanel(const std::string& accountId);
    // Opens the customer-service link in the system browser when there is one.
    void OnGotoCustomService();
    // Empties the saved account id, stops the client object's routines, starts its login routine again, hides.
    void OnClose();

    void OnAwake() override;
};

ENG_RECORD_DECLARE(RemoveAccountLoginBox)
ENG_REGISTER_COMPONENT(RemoveAccountLoginBox)

} // namespace Game
