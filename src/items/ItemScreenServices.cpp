/*
 * Reaches the account model through the ItemAccountModel service. CurrentData and the default's
 * Model test their pointer before following it, so a missing game control or model comes back as
 * null for the caller to check.
 */
#include "items/ItemScreenServices.h"

#include "account/model/AccountManager.h"
#include "core/ClientServices.h"
#include "core/model/GameControl.h"

namespace Game {

AccountManager* ItemAccountModel::Current() {
    return ClientServices::Current().Get<ItemAccountModel>().Model();
}

AccountData* ItemAccountModel::CurrentData() {
    AccountManager* account = Current();
    return account ? account->AccountData.get() : nullptr;
}

AccountManager* ItemAccountModel::Default::Model() const {
    GameControl* control = GameControl::Existing();
    return control ? control->AccountManager.get() : nullptr;
}

} // namespace Game
