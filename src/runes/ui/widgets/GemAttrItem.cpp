/*
 * Draws one gem hole from a GemAttrInfo and offers the add or remove button that fits its state.
 * SetData stores the info first and then calls SetMode, which reads the stored info to choose the
 * buttons, so SetMode can also be called alone to switch modes.
 */
#include "runes/ui/widgets/GemAttrItem.h"

#include "character/data/AttributeStaticData.h"
#include "content/LocalizationText.h"
#include "core/MiscSetting.h"
#include "items/ItemIconControl.h"
#include "items/data/ItemStaticData.h"
#include "runes/data/GemStaticData.h"

namespace Game {

namespace {

template <class T> void Show(const eng::Ref<T>& object, bool shown) {
    if (!object) return;
    // A GameObject is switched directly, a component through the object that owns it; the branch
    // is chosen at compile time because each type has only its own call.
    if constexpr (std::is_same_v<T, eng::GameObject>)
        object->SetActive(shown);
    else
        object->gameObject().SetActive(shown);
}

} // namespace

void GemAttrItem::OnAwake() {
    Listen(RemoveButton, &GemAttrItem::OnRemove);
}

// Null drops the stored info but leaves the widgets as last drawn.
void GemAttrItem::SetData(const std::shared_ptr<Game::GemAttrInfo>& info) {
    GemAttrInfo = info;
    if (!info) return;
    const auto& holeSprites = MiscSetting::Instance().HoleSpriteList;
    // A kind without a sprite keeps the hole image as it was.
    if (HoleIcon && info->HoleColorID >= 0 && static_cast<std::size_t>(info->HoleColorID) < holeSprites.size())
        HoleIcon->sprite = holeSprites[static_cast<std::size_t>(info->HoleColorID)];
    const bool filled = !info->GemItemID.empty();
    if (!filled) {
        if (GemInfo) GemInfo->text = LocalizationText::Get("UI_GemHoleName_" + std::to_string(info->HoleColorID));
    } else {
        const auto row = ItemStaticData::GetStaticData(info->GemItemID);
        const auto gem = row ? row->GemStaticData() : nullptr;
        if (gem && GemIcon) ItemIconControl::GetIconSrpite(gem->Icon, GemIcon.Get());
        if (GemInfo) GemInfo->text = gem ? gem->AttributeStaticData()->DisplayAttribute(false, nullptr) : std::string();
    }
    Show(GemIcon, filled);
    Show(LockObject, info->IsLock);
    if (LockInfo) LockInfo->text = info->LockInfo;
    // Has to follow the text set above: a locked hole shows LockInfo in place of the hole name or
    // gem attributes.
    if (info->IsLock && GemInfo) GemInfo->text.clear();
    SetMode(info->eMode);
    Show(Select, info->IsSelect);
}

void GemAttrItem::SetMode(eGemAttrItemMode mode) {
    _eGemAttrItemMode = mode;
    const bool edit = mode == eGemAttrItemMode::Edit;
    const bool filled = GemAttrInfo && !GemAttrInfo->GemItemID.empty();
    const bool locked = GemAttrInfo && GemAttrInfo->IsLock;
    // In Edit mode a free open hole gets the add button, a free locked one gets neither, and a
    // filled one gets the remove button even when locked.
    Show(AddGemButton, edit && !filled && !locked);
    Show(RemoveButton, edit && filled);
}

// Changes the overlay alone, not the stored IsLock, so the buttons stay as they are and the next
// SetData with an info redraws the lock from it.
void GemAttrItem::SetLock(const std::string& text) {
    Show(LockObject, true);
    if (LockInfo) LockInfo->text = text;
}

void GemAttrItem::OnRemove() {
    if (_eGemAttrItemMode != eGemAttrItemMode::Edit) return;
    // Called through a copy, so the handler may reset onRemove while it runs.
    if (auto remove = onRemove) remove(*this);
}

ENG_RECORD_DEFINE(GemAttrItem, ENG_LISTED_FIELDS(GC_GEM_ATTR_ITEM_FIELDS))

} // namespace Game
