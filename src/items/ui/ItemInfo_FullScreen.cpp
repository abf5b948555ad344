/*
 * Keeps one shared full-screen host and shows an equipment, plain item or rune view inside it.
 * Each of these three calls gets the host from CreateItemInfoUI, makes sure its view exists, hands
 * over the data and callbacks, and finally calls ShowUI, which activates the view that _Inited
 * names. Views are copied on first use and kept for later calls. Item icons arrive through the
 * ItemInfoViews service, which Install provides. Callbacks given to the views hold a Ref to the
 * host and test it, since the host may be destroyed before they run.
 */
#include "items/ui/ItemInfo_FullScreen.h"

#include "core/ClientServices.h"
#include "core/ui/CanvasControl.h"
#include "core/ui/UiAssetLoader.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "items/ItemControl.h"
#include "items/ItemInfoViews.h"
#include "items/ItemScreenServices.h"
#include "items/data/ItemData.h"
#include "items/ui/BackpackUIControl.h"
#include "items/ui/BoxAnimator.h"
#include "items/ui/BoxUIControl.h"
#include "items/ui/ItemInfoProps.h"
#include "items/ui/ItemSourceItem.h"
#include "items/ui/ItemSourcePanel.h"
#include "items/ui/SellAmountItemPanel.h"
#include "runes/data/RuneData.h"

namespace Game {
namespace {

// The single slot for the shared host, created on first use. CreateItemInfoUI fills it and
// OnDestroy empties it.
eng::Ref<ItemInfo_FullScreen>& Host() {
    static eng::Ref<ItemInfo_FullScreen> host;
    return host;
}

// What item icons open, shown through the host.
class HostViews final : public ItemInfoViews {
public:
    // Treasure boxes go to the shop's own screen and do not use the host.
    void ShowTreasureBox(const std::string& dropId, const std::string& itemName) override {
        ClientServices::Current().Get<ShopScreens>().ShowTreasureBox(dropId, itemName);
    }
    void ShowSkill(const std::shared_ptr<SkillStaticData>& skill) override {
        ItemInfo_FullScreen::ShowSkillInfo(skill, {});
    }
    // An icon opens equipment for viewing alone: no comparison, no upgrade, not from the backpack,
    // and no callbacks.
    void ShowEquipment(const std::shared_ptr<ItemData>& item) override {
        ItemInfo_FullScreen::ShowEquipInfo(item, nullptr, false, false, {}, {});
    }
    void ShowItem(const std::shared_ptr<ItemData>& item) override {
        ItemInfo_FullScreen::ShowItemInfo(item, {}, false, {});
    }
};

} // namespace

void ItemInfo_FullScreen::Install(ClientServices& services) {
    auto& registry = eng::ComponentRegistry::Instance();
    registry.Register<ItemInfo_FullScreen>();
    registry.Register<Game::ItemInfoProps>();
    registry.Register<SellAmountItemPanel>();
    registry.Register<BackpackUIControl>();
    registry.Register<ItemSourcePanel>();
    registry.Register<ItemSourceItem>();
    registry.Register<BoxUIControl>();
    registry.Register<BoxAnimator>();
    // Published last, so the component types are registered before an icon can reach the views
    // through this service.
    services.Set<ItemInfoViews>(std::make_shared<HostViews>());
}

// Never creates a host, unlike CreateItemInfoUI, so null means that none is alive.
ItemInfo_FullScreen* ItemInfo_FullScreen::Existing() {
    return Host().Get();
}

void ItemInfo_FullScreen::OnDestroy() {
    // The comparison keeps the destruction of some other copy from clearing the slot of the live
    // host.
    if (Host().Get() == this) Host().Reset();
}

ItemInfo_FullScreen* ItemInfo_FullScreen::CreateItemInfoUI() {
    ItemInfo_FullScreen* host = Host().Get();
    if (!host) {
        CanvasControl* top = CanvasControl::TopCanva();
        if (!top) {
            eng::log::Error("{}: no canvas to place the item information under", TemplatePath);
            return nullptr;
        }
        // The host comes from the built-in resources, never from an asset package.
        const auto source = UiAssetLoader::LoadTemplate(TemplatePath);
        eng::GameObject* copy = source ? UiAssetLoader::InstantiateObject(*source, &top->gameObject()) : nullptr;
        host = copy ? copy->GetComponent<ItemInfo_FullScreen>() : nullptr;
        if (!host) {
            eng::log::Error("{}: the template gave no item information host", TemplatePath);
            // The slot has not been set yet, so after removing the useless copy the next call
            // starts again from the template.
            if (copy) eng::Destroy(copy);
            return nullptr;
        }
        Host().Reset(host);
    }
    // A reused host may have been covered by panels added since it was last shown, so it is moved
    // to the front each time.
    host->gameObject().SetAsLastSibling();
    return host;
}

eng::GameObject* ItemInfo_FullScreen::MakeView(const std::string& path) {
    // Views go directly under the host when no anchor is bound.
    eng::GameObject* parent = Anchor ? Anchor.Get() : &gameObject();
    eng::GameObject* view = UiAssetLoader::InstantiateUnder(path, parent);
    if (!view) eng::log::Error("{}: the view template '{}' could not be copied", TemplatePath, path);
    return view;
}

void ItemInfo_FullScreen::EquipInfoInit() {
    // Both parts are needed: _Inited also tells ShowUI which view to activate, so going from an
    // item back to equipment must set it again although the equipment view already exists. If the
    // copy failed, EquipInfo is still null and the next call retries.
    if (_Inited == eInitUI::Equip && EquipInfo) return;
    _Inited = eInitUI::Equip;
    if (!EquipInfo) EquipInfo.Reset(MakeView(EquipmentInfoPrefab));
}

void ItemInfo_FullScreen::ItemInfoInit() {
    if (_Inited == eInitUI::Item && ItemInfoProps) return;
    _Inited = eInitUI::Item;
    if (!ItemInfoProps) {
        eng::GameObject* view = MakeView(ItemInfoPropsPrefab);
        // Stays null when the copy fails or lacks the component, and ShowItemInfo then returns
        // without showing anything.
        ItemInfoProps.Reset(view ? view->GetComponent<Game::ItemInfoProps>() : nullptr);
    }
}

void ItemInfo_FullScreen::RuneInfoInit() {
    if (_Inited == eInitUI::Rune && RuneInfoUI) return;
    _Inited = eInitUI::Rune;
    if (!RuneInfoUI) RuneInfoUI.Reset(MakeView(RuneInfoUIPrefab));
}

void ItemInfo_FullScreen::ShowUI() {
    if (ItemInfoProps) ItemInfoProps->gameObject().SetActive(_Inited == eInitUI::Item);
    if (EquipInfo) EquipInfo->SetActive(_Inited == eInitUI::Equip);
    if (RuneInfoUI) RuneInfoUI->SetActive(_Inited == eInitUI::Rune);
    // The host must be activated last. Deactivating a visible item view above runs its onCancel,
    // which hides the host; when switching from an item to a rune, this line brings the host back.
    gameObject().SetActive(true);
}

void ItemInfo_FullScreen::Hide() {
    // Hiding the host also disables an item view showing inside it, whose OnDisable then calls
    // onCancel. That is how the caller's onClose runs when the host is closed from outside.
    gameObject().SetActive(false);
}

void ItemInfo_FullScreen::OnSetReview() {
    Hide();
}

void ItemInfo_FullScreen::onDisable() {
    ItemInfo_FullScreen* host = Existing();
    // Acts on a host that exists and is active; it does not create one just to hide it.
    if (host && host->gameObject().activeSelf()) host->Hide();
}

void ItemInfo_FullScreen::ShowEquipInfo(const ItemPtr& item, const ItemPtr& compare, bool upgrade, bool fromBackpack,
                                        Callback onClose, Callback onSell) {
    if (!item) return;
    ItemInfo_FullScreen* host = CreateItemInfoUI();
    if (!host) return;
    host->EquipInfoInit();
    if (!host->EquipInfo) return;
    eng::Ref<ItemInfo_FullScreen> self(host);
    auto hide = [self] {
        if (ItemInfo_FullScreen* h = self.Get()) h->Hide();
    };
    ClientServices::Current().Get<EquipmentScreens>().ShowView(
        *host->EquipInfo, item, compare, upgrade, fromBackpack,
        [onClose, hide] {
            // Here onClose runs while the host is still showing, whereas the item and rune
            // callbacks hide the host first.
            if (onClose) onClose();
            hide();
        },
        [self] {
            if (ItemInfo_FullScreen* h = self.Get()) h->OnSetReview();
        },
        onSell);
    host->EquipInfo->SetActive(true);
    host->ShowUI();
}

void ItemInfo_FullScreen::ShowItemInfo(const ItemPtr& item, Callback onClose, bool fromBackpack, Callback onSell) {
    if (!item) return;
    ItemInfo_FullScreen* host = CreateItemInfoUI();
    if (!host) return;
    host->ItemInfoInit();
    Game::ItemInfoProps* view = host->ItemInfoProps.Get();
    if (!view) return;
    // Must come before SetTotalCount, which takes the item from the icon that SetData fills.
    view->SetData(item, fromBackpack);
    eng::Ref<ItemInfo_FullScreen> self(host);
    view->onCancel = [self, onClose] {
        // Hiding first lets onClose open another information view without this callback hiding it
        // again.
        if (ItemInfo_FullScreen* h = self.Get()) h->Hide();
        if (onClose) onClose();
    };
    view->SetTotalCount();
    // Replaced on each call, so an empty callback also clears the one left by the previous caller.
    view->onSell = std::move(onSell);
    host->ShowUI();
}

void ItemInfo_FullScreen::ShowRuneInfo(const ItemPtr& item, const std::string& roleGenre, Callback onClose,
                                       const ItemPtr& oldCompare, bool fromBackpack) {
    if (!item) return;
    // A compare item of the same rune level (or without a rune record on either side) compares nothing.
    ItemPtr compare;
    if (oldCompare && oldCompare->RuneData && item->RuneData && oldCompare->RuneData->Level != item->RuneData->Level) {
        compare = oldCompare;
    }
    ItemInfo_FullScreen* host = CreateItemInfoUI();
    if (!host) return;
    host->RuneInfoInit();
    // If the view could not be copied the call ends here, before ShowView would dereference it and
    // without running onClose.
    if (!host->RuneInfoUI) return;
    eng::Ref<ItemInfo_FullScreen> self(host);
    ClientServices::Current().Get<RuneScreens>().ShowView(*host->RuneInfoUI, item, roleGenre, compare, fromBackpack,
                                                          [self, onClose] {
                                                              if (ItemInfo_FullScreen* h = self.Get()) h->Hide();
                                                              if (onClose) onClose();
                                                          });
    host->ShowUI();
}

void ItemInfo_FullScreen::ShowSkillInfo(const std::shared_ptr<SkillStaticData>&, Callback) {
    ItemInfo_FullScreen* host = CreateItemInfoUI();
    if (host) host->SkillInfoInit();
}

ENG_RECORD_DEFINE(ItemInfo_FullScreen, ENG_FIELD(EquipmentInfoPrefab), ENG_FIELD(ItemInfoPropsPrefab),
                  ENG_FIELD(RuneInfoUIPrefab), ENG_FIELD(Anchor))

} // namespace Game
