/*
 * Answers the screens' requests by asking GameControl for the held account model on every call and
 * caching nothing. Without a client object or a model the answers are null, so callers must test
 * them.
 */
#include "core/client/ClientScreenModel.h"

#include <memory>

#include "account/model/AccountManager.h"
#include "core/ClientServices.h"
#include "core/model/GameControl.h"

namespace Game {

AccountManager* ClientScreenModel::Model() const {
    return GameControl::HeldAccountManager();
}

void* ClientScreenModel::Manager(const void* key) const {
    const AccountManager* model = Model();
    return model ? model->FindBuilt(key) : nullptr;
}

AccountData* ClientScreenModel::Account() const {
    const AccountManager* model = Model();
    return model ? model->AccountData.get() : nullptr;
}

void ClientScreenModel::Install(ClientServices& services) {
    services.Set<ScreenModel>(std::make_shared<ClientScreenModel>());
}

} // namespace Game
