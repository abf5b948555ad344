#pragma once

#include "account/model/AccountManager.h"
#include "core/model/GameControl.h"
#include "social/MailManager.h"

namespace Game {

// The held account's mail model, or null while no game or account is up.
inline MailManager* Mails() {
    GameControl* control = GameControl::Existing();
    AccountManager* account = control ? control->AccountManager.get() : nullptr;
    return account ? account->MailManager.get() : nullptr;
}

} // namespace Game
