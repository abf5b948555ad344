/*
 * Shows the taken-back account notice and leads the player back to the login. ShowPanel fills the
 * message, and the two buttons wired in OnAwake end in an outside link or in OnClose.
 */
#include "account/ui/RemoveAccountLoginBox.h"

#include "account/model/AccountManager.h"
#include "content/LocalizationText.h"
#include "core/ClientServices.h"
#include "core/LoginDriver.h"
#include "core/SavedLogin.h"
#include "core/model/GameControl.h"
#include "core/ui/CanvasControl.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/device/Application.h"
#include "engine/device/Services.h"
#include "engine/ui/Listen.h"

namespace Game {

void RemoveAccountLoginBox::OnAwake() {
    Listen(CustomServiceButton, &RemoveAccountLoginBox::OnGotoCustomService);
    Listen(CloseButton, &RemoveAccountLoginBox::OnClose);
}

void RemoveAccountLoginBox::ShowPanel(const std::string& accountId) {
    // The id is captured by value, so the callback does not depend on the caller's string still
    // existing.
    Open(PanelCanvas::Main, [accountId](RemoveAccountLoginBox& box) {
        if (auto* text = box.Message.Get())
            text->text = LocalizationText::GetFormat("UI_Account_TakeBack_Message", accountId);
    });
}

void RemoveAccountLoginBox::OnGotoCustomService() {
    const std::string& url = AccountManager::CustomerServiceURL;
    if (!url.empty()) eng::device::Services::Get().application().OpenUrl(url);
}

void RemoveAccountLoginBox::OnClose() {
    SavedLogin::SetSavedID("");
    if (GameControl* control = GameControl::Existing()) {
        // Stopping comes before starting: in the other order the new login routine would be
        // stopped as well. Without a client object only the saved id and the box change.
        control->StopAllCoroutines();
        control->StartCoroutine(ClientServices::Current().Get<LoginDriver>().CoInitLogin(*control));
    }
    gameObject().SetActive(false);
}

ENG_RECORD_DEFINE(RemoveAccountLoginBox, ENG_LISTED_FIELDS(GC_REMOVE_ACCOUNT_LOGIN_BOX_FIELDS))

} // namespace Game
