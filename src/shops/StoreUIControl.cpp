#include "shops/StoreUIControl.h"

#include <utility>

#include "engine/base/Log.h"
#include "shops/StoreControl.h"

namespace Game {

void StoreUIControl::OnBuyBoxItem(const std::string& inStoreID, bool IsOpenByStore, std::function<void()> onDone) {
    Game::StoreControl* rules = Game::StoreControl::Instance();
    if (!rules) {
        eng::log::Warning("store: no purchase rules on the client object; box \"{}\" not bought", inStoreID);
        if (onDone) onDone();
        return;
    }
    rules->BuyBoxItemForStore(inStoreID, IsOpenByStore, std::move(onDone));
}

} // namespace Game
