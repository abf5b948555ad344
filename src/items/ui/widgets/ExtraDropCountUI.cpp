/*
 * Shows a banner while an extra-drop event runs. Refresh hides the banner and starts a query,
 * whose callback shows it again through SetData for a running event; Update then checks the time
 * of the kept event and hides the banner when it is over.
 */
#include "items/ui/widgets/ExtraDropCountUI.h"

#include "content/LocalizationText.h"
#include "engine/core/GameObject.h"
#include "items/ExtraDropCountSetting.h"
#include "items/ExtraDropCountSettingList.h"
#include "items/ItemManager.h"

namespace Game {

void ExtraDropCountUI::Update() {
    if (_ExtraDropCountSetting && !_ExtraDropCountSetting->CheckTime()) gameObject().SetActive(false);
}

void ExtraDropCountUI::SetData(std::shared_ptr<ExtraDropCountSetting> inSetting) {
    _ExtraDropCountSetting = std::move(inSetting);
    if (!_ExtraDropCountSetting) return;
    if (auto* text = Info.Get())
        text->text = _ExtraDropCountSetting->Info.GetValue(LocalizationText::CurrentLanguage());
}

void ExtraDropCountUI::Refresh(ItemManager& inItemManager) {
    gameObject().SetActive(false);
    // The result may come after the banner is gone, so the callback holds a ref and checks it
    // instead of capturing this.
    inItemManager.QueryExtraDropCountData([self = Self()](std::shared_ptr<ExtraDropCountSettingList> list) {
        ExtraDropCountUI* banner = self.Get();
        if (!banner || !list) return;
        for (const auto& setting : list->List) {
            // Entries that are null or not running are skipped, and the return below makes the
            // first running one win.
            if (!setting || !setting->CheckTime()) continue;
            banner->gameObject().SetActive(true);
            banner->SetData(setting);
            return;
        }
    });
}

ENG_RECORD_DEFINE(ExtraDropCountUI, ENG_FIELD(Info))

} // namespace Game
