/*
 * Opens the drop panel and fills it with one icon for each previewed drop. ShowPanel reaches the
 * panel through the canvas, Show stores the title and drop id, and CreateItemList then rebuilds
 * the icons from that id. Icons move between ItemList, those in use, and CacheList, the hidden
 * ones.
 */
#include "items/DropInfoControl.h"

#include "core/ClientServices.h"
#include "core/ui/CanvasControl.h"
#include "core/ui/UiAssetLoader.h"
#include "core/widgets/WidgetServices.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/ui/Listen.h"
#include "items/DropManagerStaticData.h"
#include "items/ItemControl.h"
#include "items/ItemData.h"
#include "items/ItemIconControl.h"
#include "items/ItemStaticData.h"

namespace Game {

void DropInfoControl::OnAwake() {
    // Closing only deactivates the panel's object, so both icon lists survive until the next Show.
    eng::ui::Listen(CloseButton, gameObject(), &eng::GameObject::SetActive, false);
}

void DropInfoControl::ShowPanel(const std::string& inTitle, const std::string& inDropID) {
    Open(PanelCanvas::Top, [inTitle, inDropID](DropInfoControl& panel) { panel.Show(inTitle, inDropID); });
}

void DropInfoControl::Show(const std::string& inTitle, const std::string& inDropID) {
    if (Title) Title->text = inTitle;
    DropID = inDropID;
    CreateItemList();
}

void DropInfoControl::HidePanel() {
    if (CanvasControl* canvas = CanvasControl::TopCanva()) {
        canvas->GetPanelAsync<DropInfoControl>(Name, [](DropInfoControl* panel) {
            if (panel) panel->gameObject().SetActive(false);
        });
    }
}

bool DropInfoControl::IsShow() {
    CanvasControl* canvas = CanvasControl::TopCanva();
    return canvas && canvas->IsPanelShow(Name);
}

void DropInfoControl::CreateItemList() {
    // Parking comes first so that the icons of the last show can serve this one: going from 5
    // drops to 3 with an empty cache, five are hidden, three are taken back and two stay cached.
    for (const auto& icon : ItemList) {
        if (!icon) continue;
        icon->gameObject().SetActive(false);
        CacheList.push_back(icon);
    }
    ItemList.clear();
    const std::string switches = ClientServices::Current().Get<ItemDropPreview>().VersionInfo();
    std::shared_ptr<const eng::Template> source;
    for (const auto& [itemId, count] : DropManagerStaticData::GetShowItemDrops(DropID, switches)) {
        auto item = std::make_shared<ItemData>(ItemStaticData::GetStaticData(itemId), 0, 0);
        item->Count = count;
        ItemIconControl* icon = nullptr;
        // A cached reference may have lost its object. Such entries are dropped and the next is
        // tried, so icon stays null only when the cache has run out.
        while (!icon && !CacheList.empty()) {
            icon = CacheList.front().Get();
            CacheList.erase(CacheList.begin());
        }
        if (!icon) {
            // The template is loaded when the first copy is needed, then reused for the rest of
            // the rebuild. If no icon comes of it the rebuild stops: icons already placed stay
            // visible and the remaining drops are left out.
            if (!source && !ItemPrefab.empty()) source = UiAssetLoader::LoadTemplate(ItemPrefab);
            eng::GameObject* copy = source ? UiAssetLoader::InstantiateObject(*source, ItemParent.Get()) : nullptr;
            icon = copy ? copy->GetComponent<ItemIconControl>() : nullptr;
            if (!icon) {
                eng::log::Error("{}: item icon template '{}' gave no icon", Name, ItemPrefab);
                return;
            }
        }
        icon->gameObject().SetName(item->StaticID());
        icon->gameObject().SetActive(true);
        icon->SetItemData(item);
        // The item is read from the clicked icon at click time, so the handler captures nothing
        // from this loop.
        icon->SetOnClick([](ItemIconControl* clicked) {
            if (clicked) ItemControl::ShowItemInfo(clicked->ItemData());
        });
        // A reused icon still has its old place under the parent; moving each one to the end makes
        // the display follow the drop list's order.
        icon->gameObject().SetAsLastSibling();
        ItemList.emplace_back(icon);
    }
}

ENG_RECORD_DEFINE(DropInfoControl, ENG_LISTED_FIELDS(GC_DROP_INFO_CONTROL_FIELDS))

} // namespace Game
