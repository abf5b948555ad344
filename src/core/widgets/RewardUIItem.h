#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Game {

// A reward row: the rewards with a count of at least 1 and an item row, ordered by item id compared as text
// ("11" before "2"); the first goes to the main slot (MoneyIcon, MoneyCount), the next ones to the further
// slots, and slots without a reward are hidden. An item list, when set, receives every reward.
class RewardUIItem final : public eng::Component {
public:
    eng::Ref<eng::ui::Image> MoneyIcon;
    eng::Ref<eng::ui::Text> MoneyCount;
    // Each slot holds a text and an image somewhere inside it.
    std::vector<eng::Ref<eng::GameObject>> SecondDKPRoots;
    eng::Ref<eng::GameObject> RewardItemsControl;
    std::map<std::string, int> DropItems;

    std::string_view TypeName() const override { return "RewardUIItem"; }
    bool WantsUpdate() const override { return false; }

    // The rewards one or more drop ids (joined by "-") can give, filtered by the account's feature switches.
    void SetData(const std::string& inDropID);
    void SetData(const std::map<std::string, int>& inReward);
    // Shows the row again from DropItems.
    void Refresh();

    // The displayable rewards in display order.
    static std::vector<std::pair<std::string, int>> DisplayOrder(const std::map<std::string, int>& inItems);
};
ENG_RECORD_DECLARE(RewardUIItem)
ENG_REGISTER_COMPONENT(RewardUIItem)

} // namespace Game
