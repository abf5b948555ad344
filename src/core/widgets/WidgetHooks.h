#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace eng {
class GameObject;
}

namespace Game {

class ItemData;

// What the shared widgets read of the account, the scene, head-picture and drop tables and the item icons,
// through one table so that they work before those services exist and in tests. Each member has a default
// (noted); start-up replaces the ones whose service exists (InstallWidgetHooks: scene passes, drop previews, grid rows,
// item icon binding, item lists). The table is kept with the current client services, so a fresh set starts at
// the defaults. Main thread only.
struct WidgetHooks {
    static WidgetHooks& Current();

    using SpriteCallback = std::function<void(std::optional<std::string> sprite)>;

    // The client object reports GameReady. Default: the existing client object's flag (false without one).
    std::function<bool()> IsGameReady;
    // The account's level; none while no account is loaded. Default: the account view's.
    std::function<std::optional<int>()> AccountLevel;
    // The account's own head-picture id; none while no account is loaded. Default: the account view's.
    std::function<std::optional<std::string>()> AccountHeadPic;
    // The account has cleared the scene with at least one star. Default: false.
    std::function<bool(const std::string& sceneId)> CheckScenePass;
    // The scene's localized name, none when the scene table lacks it. Default: none.
    std::function<std::optional<std::string>(const std::string& sceneId)> SceneName;
    // The picture path of a head-picture id (the table's first row for an unknown id); empty when there is no
    // table. Default: empty.
    std::function<std::string(const std::string& headPicId)> HeadPicIconPath;
    // The picture path of a head-frame id ("1" for the empty id); none when the table lacks it. Default: none.
    std::function<std::optional<std::string>(const std::string& headFrameId)> HeadFrameIconPath;
    // The items that drop ids joined by "-" can give, as item id to count, for a feature-switch text.
    // Default: empty.
    std::function<std::map<std::string, int>(const std::string& dropIds, const std::string& versionInfo)> ShowItemDrops;
    // The account's feature-switch text. Default: the account view's switch text (empty without one).
    std::function<std::string()> VersionControlInfo;
    // Loads a picture by path; the callback runs once with its sprite name or none. Default: the generic asset
    // loader's sprite load.
    std::function<void(const std::string& path, SpriteCallback done)> LoadSprite;
    // The item icons of a grid row cell, in their fixed order. Default: the cell's direct children, inactive ones
    // included, ordered by object name.
    std::function<std::vector<eng::GameObject*>(eng::GameObject& rowCell)> RowItemIcons;
    // Binds an item to an icon object and refreshes it. Default: none.
    std::function<void(eng::GameObject& icon, const std::shared_ptr<ItemData>& item)> BindItemIcon;
    // Shows an item-id-to-count map in an item list object. Default: none.
    std::function<void(eng::GameObject& list, const std::map<std::string, int>& items)> SetItemList;
};

} // namespace Game
