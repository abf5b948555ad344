#include "items/ItemScreenLinks.h"

#include "account/AccountManager.h"
#include "core/GameControl.h"

namespace Game {

ItemScreenLinks& ItemScreenLinks::Current() {
    static ItemScreenLinks links;
    return links;
}

AccountManager* ItemScreenLinks::Account() {
    if (const auto& model = Current().AccountModel) return model();
    GameControl* control = GameControl::Existing();
    return control ? control->AccountManager.get() : nullptr;
}

void ItemScreenLinks::Reset() {
    Current() = ItemScreenLinks();
}

} // namespace Game
