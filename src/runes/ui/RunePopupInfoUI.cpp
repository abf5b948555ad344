/*
 * Opens, queries and hides a single pop-up through the top canvas, addressed by its panel name.
 * ShowPanel hands the item to the panel once it is open, and SetItemData then fills the icon and
 * texts.
 */
#include "runes/ui/RunePopupInfoUI.h"

#include "content/LocalizationText.h"
#include "core/ui/CanvasControl.h"
#include "items/ItemIconControl.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"

namespace Game {

void RunePopupInfoUI::ShowPanel(const std::shared_ptr<ItemData>& item) {
    // The lambda holds its own shared pointer, so the item stays alive until the panel is ready to
    // take it.
    Open(PanelCanvas::Top, [item](RunePopupInfoUI& panel) { panel.SetItemData(item); });
}

bool RunePopupInfoUI::IsShow() {
    CanvasControl* canvas = CanvasControl::TopCanva();
    return canvas && canvas->IsPanelShow(Name);
}

void RunePopupInfoUI::HidePanel() {
    if (CanvasControl* canvas = CanvasControl::TopCanva())
        canvas->GetPanelAsync<RunePopupInfoUI>(Name, [](RunePopupInfoUI* panel) {
            if (panel) panel->Hide();
        });
}

void RunePopupInfoUI::SetItemData(const std::shared_ptr<ItemData>& item) {
    // The icon is built only while none is set; later calls reuse it and just change its item.
    if (!ItemIcon) {
        ItemIcon.Reset(ItemIconControl::MakeUnder(ItemAnchor.Get(), ItemIconPrefab, Name));
        if (ItemIcon && ItemIcon->Remind) ItemIcon->Remind->gameObject().SetActive(false);
        if (ItemIcon && ItemIcon->Remind_Card) ItemIcon->Remind_Card->gameObject().SetActive(false);
    }
    if (ItemIcon) ItemIcon->SetItemData(item);
    const auto row = item ? item->ItemStaticData() : nullptr;
    // Without static data both texts become empty, so nothing of the previously shown item
    // remains.
    if (ItemName) ItemName->text = row ? row->ItemName() : std::string();
    if (Info) Info->text = row ? LocalizationText::Get(row->Info) : std::string();
}

ENG_RECORD_DEFINE(RunePopupInfoUI, ENG_FIELD(ItemIcon), ENG_FIELD(ItemIconPrefab),
                  ENG_LISTED_FIELDS(GC_RUNE_POPUP_INFO_UI_FIELDS))

} // namespace Game
