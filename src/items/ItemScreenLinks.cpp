/*
 * Finds the account manager for item screens, from a replaceable source or else from the running
 * game control.
 */
#include "items/ItemScreenLinks.h"

#include "account/AccountManager.h"
#include "core/ClientServices.h"
#include "core/GameControl.h"

namespace Game {

ItemScreenLinks& ItemScreenLinks::Current() {
    return ClientServices::Current().Own<ItemScreenLinks>([] { return ItemScreenLinks(); });
}

AccountManager* ItemScreenLinks::Account() {
    // A set AccountModel decides alone: even its null is returned, without trying GameControl.
    if (const auto& model = Current().AccountModel) return model();
    GameControl* control = GameControl::Existing();
    return control ? control->AccountManager.get() : nullptr;
}

} // namespace Game
