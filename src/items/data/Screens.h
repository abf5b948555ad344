#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ui/ScreenRouter.h"

namespace Game {

class ItemData;
class ItemStaticData;

// The item screens other folders open through the screen router (core/ui/ScreenRouter.h), registered by
// InstallItems.

// The reward popup on the top canvas: the title and the items just received. Nothing but onClose (at once) for no
// items; with merge, lines of the same stackable item are shown as one.
struct RewardPopupArgs {
    using Items = std::vector<std::shared_ptr<ItemData>>;
    std::string title;
    Items items;
    std::function<void()> onClose;
    bool merge = false;
};
inline constexpr ScreenKey<RewardPopupArgs> RewardPopupScreen{"items.RewardPopup"};

// Where an item (a role or pet fragment) can be obtained, on the top canvas.
struct ItemSourceArgs {
    std::shared_ptr<ItemStaticData> item;
};
inline constexpr ScreenKey<ItemSourceArgs> ItemSourceScreen{"items.ItemSource"};

// The information view of an owned item or a table row; from the backpack it offers the sale (onSell after one).
struct ItemInfoArgs {
    std::shared_ptr<ItemData> item;
    std::function<void()> onClose;
    bool fromBackpack = false;
    std::function<void()> onSell;
};
inline constexpr ScreenKey<ItemInfoArgs> ItemInfoScreen{"items.ItemInfo"};

// The equipment view of an item against the compared one (may be null), with the upgrade flag.
struct EquipInfoArgs {
    std::shared_ptr<ItemData> item;
    std::shared_ptr<ItemData> compare;
    bool upgrade = false;
    bool fromBackpack = false;
    std::function<void()> onClose;
    std::function<void()> onSell;
};
inline constexpr ScreenKey<EquipInfoArgs> EquipInfoScreen{"items.EquipInfo"};

// The rune view of an item for a role genre; the compared rune is shown only when its level differs.
struct RuneInfoArgs {
    std::shared_ptr<ItemData> item;
    std::string roleGenre;
    std::function<void()> onClose;
    std::shared_ptr<ItemData> compare;
    bool fromBackpack = false;
};
inline constexpr ScreenKey<RuneInfoArgs> RuneInfoScreen{"items.RuneInfo"};

// The drops of a drop id under a title.
struct DropInfoArgs {
    std::string title;
    std::string dropId;
};
inline constexpr ScreenKey<DropInfoArgs> DropInfoScreen{"items.DropInfo"};

// A grid of items from which the player picks exactly count: onPick gets the picked items in picking order on
// confirm, or none on cancel and when the panel cannot be shown.
struct ItemSelectArgs {
    using Items = std::vector<std::shared_ptr<ItemData>>;
    Items items;
    int count = 0;
    std::function<void(std::optional<Items>)> onPick;
};
inline constexpr ScreenKey<ItemSelectArgs> ItemSelectScreen{"items.ItemSelect"};

// The backpack, pushed on the lobby history.
inline constexpr ScreenKey<NoScreenArgs> BackpackScreen{"items.Backpack"};

} // namespace Game
