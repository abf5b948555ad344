/*
 * Supplies the two default answers that need more than a constant: the switch text, read through
 * the current AccountView, and a row cell's child objects, sorted by name.
 */
#include "core/widgets/WidgetServices.h"

#include <algorithm>

#include "core/AccountView.h"
#include "core/ClientServices.h"
#include "core/VersionControlManager.h"
#include "engine/core/GameObject.h"

namespace Game {

std::string ItemDropPreview::Default::VersionInfo() const {
    const VersionControlManager* manager = ClientServices::Current().Get<AccountView>().Switches();
    return manager ? manager->VersionInfo() : std::string();
}

std::vector<eng::GameObject*> ItemGridBinding::Default::RowIcons(eng::GameObject& rowCell) const {
    std::vector<eng::GameObject*> icons = rowCell.Children();
    // The sort is stable, so icons with equal names keep their order as children.
    std::stable_sort(icons.begin(), icons.end(),
                     [](const eng::GameObject* a, const eng::GameObject* b) { return a->name() < b->name(); });
    return icons;
}

} // namespace Game
