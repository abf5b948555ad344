#include "shops/CustomStoreManager.h"

namespace Game {

void CustomStoreManager::RefreshTriggerList(const std::string&, const std::string&, const std::string&) {
    ++RefreshCount;
}

} // namespace Game
