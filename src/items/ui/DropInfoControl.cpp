/*
 * Opens a reusable panel on the top canvas and fills it with icons for a drop id's preview items.
 * ShowPanel passes the title and id to the panel's Show, which stores the id before CreateItemList
 * reads it. Each fill starts by recycling the icons of the previous one.
 */
#include "items/ui/DropInfoControl.h"

#include "core/ClientServices.h"
#include "core/ui/CanvasControl.h"
#include "core/widgets/WidgetServices.h"
#include "engine/ui/Listen.h"
#include "items/ItemControl.h"
#include "items/ItemIconControl.h"
#include "items/data/DropManagerStaticData.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"

namespace Game {

void DropInfoControl::OnAwake() {
    // Closing only deactivates the panel, so it can be shown again.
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
    Recycle();
    const std::string switches = ClientServices::Current().Get<ItemDropPreview>().VersionInfo();
    for (const auto& [itemId, count] : DropManagerStaticData::GetShowItemDrops(DropID, switches)) {
        // A temporary item made for display; it is not added to the account.
        auto item = std::make_shared<ItemData>(ItemStaticData::GetStaticData(itemId), 0, 0);
        item->Count = count;
        ItemIconControl* icon = Take(ItemPrefab, ItemParent.Get(), Name);
        // Without an icon the whole fill ends, so the remaining drops are not shown either.
        if (!icon) return;
        icon->gameObject().SetName(item->StaticID());
        icon->gameObject().SetActive(true);
        icon->SetItemData(item);
        icon->SetOnClick([](ItemIconControl* clicked) {
            if (clicked) ItemControl::ShowItemInfo(clicked->ItemData());
        });
        // A reused icon may sit anywhere among its siblings; moving each to the end makes them
        // follow the drop order.
        icon->gameObject().SetAsLastSibling();
    }
}

ENG_RECORD_DEFINE(DropInfoControl, ENG_LISTED_FIELDS(GC_DROP_INFO_CONTROL_FIELDS))

} // namespace Game
