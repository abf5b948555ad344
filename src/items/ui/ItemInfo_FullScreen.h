#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"

namespace Game {

class ClientServices;

class ItemData;
class ItemInfoProps;
class SkillStaticData;

// The one full-screen host of the item information views under the top canvas: the equipment view, the rune view
// and the plain item view, each copied from its template under Anchor on first use and shown one at a time. The
// host is made from the built-in template "UI/ItemInfo_FullScreen" on first use and again after it was destroyed
// (a scene change clears the canvases). Closing a view runs its cancel handler, which hides the host and runs the
// caller's close callback. Main thread only.
class ItemInfo_FullScreen final : public eng::Component {
public:
    static constexpr const char* TemplatePath = "UI/ItemInfo_FullScreen";

    enum class eInitUI { None = 0, Equip = 1, Skill = 2, Item = 3, Rune = 4 };
    using Callback = std::function<void()>;
    using ItemPtr = std::shared_ptr<ItemData>;

    // Asset paths of the view templates.
    std::string EquipmentInfoPrefab = "UI/Item/EquipmentInfo";
    std::string ItemInfoPropsPrefab = "UI/Item/ItemInfo_Props";
    std::string RuneInfoUIPrefab = "UI/Item/RuneInfoUI";
    eng::Ref<eng::GameObject> Anchor;
    eng::Ref<eng::GameObject> EquipInfo;
    eng::Ref<Game::ItemInfoProps> ItemInfoProps;
    eng::Ref<eng::GameObject> RuneInfoUI;
    eInitUI _Inited = eInitUI::None;

    std::string_view TypeName() const override { return "ItemInfo_FullScreen"; }
    bool WantsUpdate() const override { return false; }
    void OnDestroy() override;

    // The host, made when there is none; brought to the front of its siblings on every call. Null when it cannot be
    // made (no top canvas or no template; logged).
    static ItemInfo_FullScreen* CreateItemInfoUI();
    // The host when one exists; never makes one.
    static ItemInfo_FullScreen* Existing();
    static void ShowEquipInfo(const ItemPtr& item, const ItemPtr& compare, bool upgrade, bool fromBackpack,
                              Callback onClose, Callback onSell);
    static void ShowItemInfo(const ItemPtr& item, Callback onClose, bool fromBackpack, Callback onSell);
    // The compare item is used only when its rune level differs from the item's.
    static void ShowRuneInfo(const ItemPtr& item, const std::string& roleGenre, Callback onClose,
                             const ItemPtr& oldCompare, bool fromBackpack);
    // Makes the host and records the skill mode; no skill view is shown.
    static void ShowSkillInfo(const std::shared_ptr<SkillStaticData>& skill, Callback onClose);
    // Hides the host when it exists and is active.
    static void onDisable();
    // Registers the component types of the item screens (host, views, backpack, sources, box widgets) and makes
    // this host the information views that item icons open (the ItemInfoViews service). Part of InstallItems.
    static void Install(ClientServices& services);

    void ShowUI();
    void EquipInfoInit();
    void ItemInfoInit();
    void RuneInfoInit();
    void SkillInfoInit() { _Inited = eInitUI::Skill; }
    void OnSetReview();
    void Hide();

private:
    eng::GameObject* MakeView(const std::string& path);
};
ENG_RECORD_DECLARE(ItemInfo_FullScreen)
ENG_REGISTER_COMPONENT(ItemInfo_FullScreen)

} // namespace Game
