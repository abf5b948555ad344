#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class GameObject;
}

namespace Game {

class ItemData;

// What the shared widgets read of folders above core: client services (ClientServices), each installed by the
// folder that owns the answer. Main thread only.

// The account's scene records and the scene table, for the lock widgets. Installed by progression.
class SceneLookup {
public:
    static constexpr std::string_view ServiceName = "SceneLookup";
    class Default;

    virtual ~SceneLookup() = default;
    // The account has cleared the scene with at least one star.
    virtual bool Passed(const std::string& sceneId) const = 0;
    // The scene's localized name; none when the scene table lacks it.
    virtual std::optional<std::string> Name(const std::string& sceneId) const = 0;
};

// No scene records and no scene table: nothing passed, no names.
class SceneLookup::Default final : public SceneLookup {
public:
    bool Passed(const std::string&) const override { return false; }
    std::optional<std::string> Name(const std::string&) const override { return std::nullopt; }
};

// The picture paths of head pictures and head frames (the head-picture tables).
class HeadIconPaths {
public:
    static constexpr std::string_view ServiceName = "HeadIconPaths";
    class Default;

    virtual ~HeadIconPaths() = default;
    // The picture path of a head-picture id (the table's first row for an unknown id); empty without a table.
    virtual std::string HeadPic(const std::string& headPicId) const = 0;
    // The picture path of a head-frame id ("1" stands for the empty id); none when the table lacks it.
    virtual std::optional<std::string> HeadFrame(const std::string& headFrameId) const = 0;
};

// No head-picture tables: no paths.
class HeadIconPaths::Default final : public HeadIconPaths {
public:
    std::string HeadPic(const std::string&) const override { return {}; }
    std::optional<std::string> HeadFrame(const std::string&) const override { return std::nullopt; }
};

// The drop preview of reward rows: what drops can give and the switch text that filters them. Installed by items.
class ItemDropPreview {
public:
    static constexpr std::string_view ServiceName = "ItemDropPreview";
    class Default;

    virtual ~ItemDropPreview() = default;
    // The items that drop ids joined by "-" can give, as item id to count, for a feature-switch text.
    virtual std::map<std::string, int> Drops(const std::string& dropIds, const std::string& versionInfo) const = 0;
    // The account's feature-switch text; empty without one.
    virtual std::string VersionInfo() const = 0;
};

// No drop tables: nothing drops; the switch text is the account view's.
class ItemDropPreview::Default : public ItemDropPreview {
public:
    std::map<std::string, int> Drops(const std::string&, const std::string&) const override { return {}; }
    std::string VersionInfo() const override;
};

// Loads pictures by path for the widgets: the generic asset loader's sprite load. Installed by content.
class SpriteLoader {
public:
    static constexpr std::string_view ServiceName = "SpriteLoader";
    class Default;
    using SpriteCallback = std::function<void(std::optional<std::string> sprite)>;

    virtual ~SpriteLoader() = default;
    // The callback runs once with the sprite name, or none when the picture cannot be loaded.
    virtual void Load(const std::string& path, SpriteCallback done) = 0;
};

// No asset loader: no picture can be loaded.
class SpriteLoader::Default final : public SpriteLoader {
public:
    void Load(const std::string&, SpriteCallback done) override {
        if (done) done(std::nullopt);
    }
};

// Binds items to the item grid's rows and to item lists, and reads what the item widgets show of the item table.
// Installed by items.
class ItemGridBinding {
public:
    static constexpr std::string_view ServiceName = "ItemGridBinding";
    class Default;

    virtual ~ItemGridBinding() = default;
    // The item icons of a grid row cell, in their fixed order.
    virtual std::vector<eng::GameObject*> RowIcons(eng::GameObject& rowCell) const = 0;
    // Binds an item to an icon object and refreshes it.
    virtual void BindIcon(eng::GameObject& icon, const std::shared_ptr<ItemData>& item) const = 0;
    // Shows an item-id-to-count map in an item list object.
    virtual void SetItemList(eng::GameObject& list, const std::map<std::string, int>& items) const = 0;
    // The items of an item-id-to-count map, in id order, with those counts (an id without a row keeps its id).
    virtual std::vector<std::shared_ptr<ItemData>> ItemsOf(const std::map<std::string, int>& items) const = 0;
    // The icon path of an item; none for an id without a row.
    virtual std::optional<std::string> IconPath(const std::string& itemId) const = 0;
    // The colour of the gem an item is; none for an id without a row or an item that is no gem.
    virtual std::optional<int> GemColor(const std::string& itemId) const = 0;
};

// No item widgets: a row's icons are the cell's direct children (inactive ones included) ordered by object name;
// nothing is bound or listed, and no item table is there.
class ItemGridBinding::Default : public ItemGridBinding {
public:
    std::vector<eng::GameObject*> RowIcons(eng::GameObject& rowCell) const override;
    void BindIcon(eng::GameObject&, const std::shared_ptr<ItemData>&) const override {}
    void SetItemList(eng::GameObject&, const std::map<std::string, int>&) const override {}
    std::vector<std::shared_ptr<ItemData>> ItemsOf(const std::map<std::string, int>&) const override { return {}; }
    std::optional<std::string> IconPath(const std::string&) const override { return std::nullopt; }
    std::optional<int> GemColor(const std::string&) const override { return std::nullopt; }
};

} // namespace Game
