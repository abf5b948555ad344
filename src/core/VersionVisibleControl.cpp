/*
 * Deactivates its game object if the VersionCheck switch is off, starting a new check on each
 * enable and waiting for account data first.
 */
#include "core/VersionVisibleControl.h"

#include "core/AccountView.h"
#include "core/ClientServices.h"
#include "core/VersionControlManager.h"
#include "engine/core/GameObject.h"

namespace Game {

namespace {

const VersionControlManager* AccountSwitches() {
    const VersionControlManager* manager = ClientServices::Current().Get<AccountView>().Switches();
    return manager != nullptr && manager->HasAccountData() ? manager : nullptr;
}

} // namespace

void VersionVisibleControl::OnEnable() {
    StartCoroutine(CoCheckVersion());
}

eng::Routine VersionVisibleControl::CoCheckVersion() {
    while (AccountSwitches() == nullptr) {
        co_yield eng::WaitEndOfFrame{};
    }
    // No yield separates this call from the loop's last test, so the pointer just found non-null
    // is still there to use.
    if (!AccountSwitches()->IsVersionActive(VersionCheck)) {
        gameObject().SetActive(false);
    }
}

ENG_RECORD_DEFINE(VersionVisibleControl, ENG_FIELD(VersionCheck))

} // namespace Game
