/*
 * Fills one rune slot widget in two ways: SetData shows a rune and SetEmpty clears a named slot.
 * Both keep the shown rune in item_ and the slot number as text in PartID, so a click handler can
 * read them from the widget it receives. The item icon and level are set at once, while the
 * picture over the icon comes from an asynchronous sprite load.
 */
#include "runes/ui/RuneItem.h"

#include "content/FileSystem.h"
#include "content/SpriteAsset.h"
#include "items/ItemIconControl.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "runes/data/RuneBasicStaticData.h"
#include "runes/data/RuneData.h"

namespace Game {

namespace {

template <class T> void SetShown(const eng::Ref<T>& part, bool shown) {
    if (part) part->gameObject().SetActive(shown);
}

} // namespace

const std::map<std::string, std::string> RuneItem::EmptyIconMap = {
    {"1", "Icon/Item/Runes/Rune_Stone_01"}, {"2", "Icon/Item/Runes/Rune_Stone_02"},
    {"3", "Icon/Item/Runes/Rune_Stone_03"}, {"4", "Icon/Item/Runes/Rune_Stone_04"},
    {"5", "Icon/Item/Runes/Rune_Stone_05"}, {"6", "Icon/Item/Runes/Rune_Stone_06"}};

void RuneItem::OnAwake() {
    Listen(Button, &RuneItem::OnClickShow);
}

void RuneItem::SetData(const std::shared_ptr<ItemData>& item) {
    item_ = item;
    const auto row = item ? item->ItemStaticData() : nullptr;
    // A null item or one without static data hides the parts and returns before PartID is written,
    // so PartID keeps its previous slot.
    if (!item || !row) {
        SetShown(Icon, false);
        SetShown(Head, false);
        SetShown(Level, false);
        return;
    }
    PartID = std::to_string(row->EQUIP_PART);
    SetShown(Icon, true);
    // The picture stays hidden until its sprite arrives, so the previous rune's picture does not
    // cover the new icon in the meantime.
    SetShown(Head, false);
    if (Level) {
        Level->gameObject().SetActive(true);
        Level->text = "+" + std::to_string(item->RuneData ? item->RuneData->Level : 0);
    }
    if (Icon) ItemIconControl::GetItemIcon(row, Icon.Get());
    const auto basic = item->RuneData ? item->RuneData->RuneStaticData() : nullptr;
    FileSystem* loader = FileSystem::Instance();
    if (!basic || !loader) return;
    loader->LoadSpriteAsync(std::string(ItemStaticData::IconPath) + basic->Icon,
                            [icon = Icon, head = Head](std::shared_ptr<const SpriteAsset> sprite) {
                                // A failed load leaves the picture hidden.
                                if (!sprite || !icon || !head) return;
                                head->sprite = sprite->name;
                                head->gameObject().SetActive(true);
                            });
}

void RuneItem::SetEmpty(const std::string& part) {
    if (!EmptyIconMap.contains(part)) return;
    PartID = part;
    SetShown(Level, false);
    item_.reset();
    SetShown(Icon, false);
    SetShown(Head, false);
}

void RuneItem::SetSelect(bool selected) {
    if (Select) Select->SetActive(selected);
}

void RuneItem::OnClickShow() {
    // Calling a copy lets the handler replace or clear onClick while it runs.
    if (auto click = onClick) click(*this);
}

ENG_RECORD_DEFINE(RuneItem, ENG_LISTED_FIELDS(GC_RUNE_ITEM_FIELDS))

} // namespace Game
