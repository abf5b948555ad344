/*
 * Draws one pet as an icon from its item row and passes clicks on. SetData makes the inner item
 * icon on first use, looks up ownership through the managers, and hooks the inner icon's click to
 * OnItemIconClick, which ends in `onClick` with the stored row.
 */
#include "pets/ui/widgets/PetIconControl.h"

#include "content/FileSystem.h"
#include "core/ui/UiAssetLoader.h"
#include "items/ItemIconControl.h"
#include "items/ItemManager.h"
#include "items/data/ItemStaticData.h"
#include "pets/PetManager.h"

namespace Game {

void PetIconControl::GetBigImage(const std::string& name,
                                 std::function<void(std::shared_ptr<const SpriteAsset>)> callback) {
    FileSystem* files = FileSystem::Instance();
    if (!files) {
        // Without a file system the callback still runs, at once and with null, so a caller
        // waiting for an answer gets one.
        if (callback) callback(nullptr);
        return;
    }
    files->LoadSpriteAsync(std::string(PetBigImageSpriteResourceName) + name, std::move(callback));
}

void PetIconControl::SetData(std::shared_ptr<Game::ItemStaticData> inRow) {
    if (!inRow || !inRow->IsPetType()) return;
    // The item icon is made on the first accepted row and reused by later ones; without an anchor
    // it goes under this object.
    if (!ItemIcon && !ItemPrefab.empty()) {
        eng::GameObject* made =
            UiAssetLoader::InstantiateUnder(ItemPrefab, ItemIconAnchor ? ItemIconAnchor.Get() : &gameObject());
        if (auto* icon = made ? made->GetComponent<ItemIconControl>() : nullptr) {
            ItemIcon.Reset(icon);
            icon->ShowLevel();
        }
    }
    ItemRow = std::move(inRow);
    // A pet list drawn without an account shows the icons unowned and asks for no manager.
    const bool held = AccountRecord() != nullptr;
    const ItemManager* items = held ? Manager<ItemManager>() : nullptr;
    const PetManager* pets = held ? Manager<PetManager>() : nullptr;
    // A null `owned` covers both a pet not held and a missing account, and it drives the disabled
    // look below.
    const auto owned = items ? items->GetItemByID(ItemRow->ID) : nullptr;
    if (Icon) Icon->sprite = ItemRow->IconFullName();
    if (NameText) NameText->text = ItemRow->ItemName();
    if (Remind) Remind->SetActive(pets && pets->IsCanSummonOrAddClass(ItemRow->ID));
    if (ItemIcon) {
        ItemIcon->SetItemData(owned);
        ItemIcon->SetIsDisable(owned == nullptr);
        // The click handler goes through Self() and tests it, because the inner icon may report a
        // click after this widget has gone.
        ItemIcon->SetOnClick([self = Self()](ItemIconControl* clicked) {
            if (self) self->OnItemIconClick(clicked);
        });
    }
    UiAssetLoader::ResetFont(&gameObject());
}

void PetIconControl::SetRemind(bool on) {
    if (Remind) Remind->SetActive(on);
}

void PetIconControl::OnClick() {
    if (onClick && ItemIcon) onClick(ItemRow);
}

ENG_RECORD_DEFINE(PetIconControl, ENG_FIELD(Icon), ENG_FIELD(ItemPrefab), ENG_FIELD(ItemIconAnchor),
                  ENG_LISTED_FIELDS(GC_PET_ICON_CONTROL_FIELDS))

} // namespace Game
