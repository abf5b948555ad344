#include "shops/StoreControl.h"

#include "content/LocalizationText.h"
#include "core/GameControl.h"
#include "core/ui/MessageBoxControl.h"
#include "engine/base/Log.h"
#include "shops/StoreManager.h"

namespace Game {

bool StoreControl::CheckBuyCost(const std::string& inStoreID) {
    GameControl* control = GameControl::Existing();
    StoreManager* store = control ? control->StoreManager() : nullptr;
    const std::string error = store ? store->CheckBuyCost(inStoreID) : StoreManager::ErrorStaticData;
    if (error.empty()) return true;
    eng::log::Info("store: product \"{}\" cannot be paid ({})", inStoreID, error);
    MessageBoxControl::ShowMessage(LocalizationText::Get("UI_MsgBox_Msg"), LocalizationText::Get(error));
    return false;
}

} // namespace Game
