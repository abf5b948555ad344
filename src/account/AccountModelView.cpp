/*
 * Gives read access to the client object's account model without holding a pointer to it. Each
 * query starts again from GameControl::Existing(), and a missing link on the way gives false,
 * nullopt or null.
 */
#include "account/AccountModelView.h"

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/model/AccountManager.h"
#include "core/VersionControlManager.h"
#include "core/model/GameControl.h"

namespace Game {

namespace {

AccountManager* Model() {
    GameControl* client = GameControl::Existing();
    return client ? client->AccountManager.get() : nullptr;
}

// The pointer is borrowed from the account data; use it within the call and do not store it.
const AccountInfo* Info() {
    AccountManager* model = Model();
    return model && model->AccountData ? model->AccountData->Info.get() : nullptr;
}

} // namespace

bool AccountModelView::GameReady() const {
    // Reads the client object alone, so true does not prove that an account model exists.
    const GameControl* client = GameControl::Existing();
    return client != nullptr && client->GameReady;
}

std::optional<int> AccountModelView::Level() const {
    const AccountInfo* info = Info();
    return info ? std::optional<int>(info->Level) : std::nullopt;
}

std::optional<std::string> AccountModelView::HeadPic() const {
    const AccountInfo* info = Info();
    return info ? std::optional<std::string>(info->HeadPic) : std::nullopt;
}

const VersionControlManager* AccountModelView::Switches() const {
    AccountManager* model = Model();
    // The model keeps ownership, so callers should ask again instead of keeping the pointer across
    // a re-login.
    return model ? model->VersionControlManager.get() : nullptr;
}

} // namespace Game
