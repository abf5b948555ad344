#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/widgets/WidgetServices.h"

namespace Game {

// The item widgets' binding over the item folder (ItemGridBinding): grid rows with a row control give its icons in
// the row's order; item icons and item lists bind through their components; items, icons and gem colours come from
// the item table. Installed by items. SetItemList is defined with the item list widget it fills
// (ui/widgets/ItemListUIControl.cpp).
class ItemWidgetBinding : public ItemGridBinding::Default {
public:
    std::vector<eng::GameObject*> RowIcons(eng::GameObject& rowCell) const override;
    void BindIcon(eng::GameObject& iconObject, const std::shared_ptr<ItemData>& item) const override;
    void SetItemList(eng::GameObject& listObject, const std::map<std::string, int>& items) const override;
    std::vector<std::shared_ptr<ItemData>> ItemsOf(const std::map<std::string, int>& items) const override;
    std::optional<std::string> IconPath(const std::string& itemId) const override;
    std::optional<int> GemColor(const std::string& itemId) const override;
};

} // namespace Game
