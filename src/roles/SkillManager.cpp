#include "roles/SkillManager.h"

#include "items/ItemData.h"

namespace Game {

void SkillManager::UpdateMaterialItem(const std::shared_ptr<ItemData>& item) {
    // The material set is built from the skill-upgrade table, which lands with the skill screens.
    if (item && MaterialItemIDs.count(item->StaticID())) MaterialItemMap[item->StaticID()] = item;
}

} // namespace Game
