/*
 * Shows one item row on a gem card, blanking the card when there is no row. Each control is tested
 * before use, so a card that lacks one still fills the others.
 */
#include "runes/ui/widgets/GemMosaicInfo.h"

#include "character/data/AttributeStaticData.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "runes/data/GemStaticData.h"
#include "runes/data/Screens.h"

namespace Game {

void GemMosaicInfo::OnAwake() {
    Listen(GoPetGemButton, &GemMosaicInfo::OnGoPetGem);
}

void GemMosaicInfo::SetData(const std::shared_ptr<ItemStaticData>& row) {
    if (!row) {
        SetEmpty();
        return;
    }
    // SetEmpty deactivates the icon's object, so it is activated again here; otherwise a card once
    // emptied would keep its icon hidden.
    if (Icon) {
        Icon->gameObject().SetActive(true);
        Icon->SetItemData(std::make_shared<ItemData>(row, 0, 0));
    }
    if (Name) Name->text = row->ItemName();
    const auto gem = row->GemStaticData();
    // A row without a gem writes an empty text, so the previous gem's attributes do not linger.
    if (Info) Info->text = gem ? gem->AttributeStaticData()->DisplayAttribute(false, nullptr) : std::string();
}

void GemMosaicInfo::SetEmpty() {
    if (Icon) {
        Icon->SetItemData(nullptr);
        Icon->gameObject().SetActive(false);
    }
    if (Name) Name->text.clear();
    if (Info) Info->text.clear();
}

void GemMosaicInfo::OnGoPetGem() {
    OpenScreen(ForgingScreen);
}

ENG_RECORD_DEFINE(GemMosaicInfo, ENG_LISTED_FIELDS(GC_GEM_MOSAIC_INFO_FIELDS))

} // namespace Game
