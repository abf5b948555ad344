/*
 * Fills the reveal card when a result is set and keeps the bar's flash in step afterwards.
 * SetItemData makes or reuses the icon, writes the name and stores the fill that FillBar returns;
 * Update hands that stored fill to FlashBar each frame. FillBar and FlashBar are static and work
 * only on what they are given, so another card can share them.
 */
#include "shops/ui/ChangeItemIcon.h"

#include "account/model/AccountManager.h"
#include "content/AssetBundleControl.h"
#include "content/LocalizationText.h"
#include "core/ui/UiAssetLoader.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "items/ItemIconControl.h"
#include "items/ItemManager.h"
#include "items/data/ItemData.h"
#include "items/data/ItemReferenceStaticData.h"

namespace Game {

// With 15 owned at a cost of 20 the text is "15/20" and the fill 0.75. The fill is not capped: 30
// owned gives "30/20" and 1.5, which is why FlashBar tests for at least 1. Bar and text may each
// be null.
float ChangeItemIcon::FillBar(AccountManager* inModel, const Game::ItemData& inItem, eng::ui::Image* inBar,
                              eng::ui::Text* inText) {
    // Also drawn where no account is held: none, and no log, then.
    const ItemManager* items =
        inModel ? inModel->ItemManager.get() : (AccountRecord() ? Manager<ItemManager>() : nullptr);
    const auto owned = items ? items->GetItemByID(inItem.StaticID()) : nullptr;
    const auto reference = owned ? owned->ItemReferenceStaticData() : nullptr;
    std::string text = "0/0";
    float fill = 0;
    if (reference && reference->MaterialCost > 0) {
        text = std::to_string(owned->Count) + "/" + std::to_string(reference->MaterialCost);
        fill = static_cast<float>(owned->Count) / static_cast<float>(reference->MaterialCost);
    } else if (reference) {
        text = LocalizationText::Get("UI_MAX");
        fill = 1;
    } else if (inBar && inBar->gameObject().parent()) {
        inBar->gameObject().parent()->SetActive(false);
    }
    if (inText) inText->text = text;
    if (inBar) inBar->SetFillAmount(fill);
    return fill;
}

void ChangeItemIcon::FlashBar(eng::Animator* inFlash, float inFill) {
    if (inFlash && inFlash->HasParameter(LevelBarFullKey)) inFlash->SetBool(LevelBarFullKey, inFill >= 1);
}

void ChangeItemIcon::SetItemData(std::shared_ptr<Game::ItemData> inItem) {
    item_ = std::move(inItem);
    if (!item_) return;
    // Runs until an icon has been made; if the prefab gives none, NewItem stays false, the placed
    // ItemIcon is used and the next result tries again.
    if (!NewItem) {
        eng::GameObject* parent =
            ItemIcon && ItemIcon->gameObject().parent() ? ItemIcon->gameObject().parent() : &gameObject();
        eng::GameObject* made = UiAssetLoader::InstantiateUnder(ItemPrefab, parent);
        if (auto* icon = made ? made->GetComponent<ItemIconControl>() : nullptr) {
            // First among its siblings, so the card's other children under that parent come after
            // it.
            made->SetAsFirstSibling();
            if (ItemIcon) ItemIcon->gameObject().SetActive(false);
            ItemIcon = eng::Ref<ItemIconControl>(icon);
            NewItem = true;
        }
    }
    if (ItemIcon) {
        ItemIcon->SetItemData(item_);
        ItemIcon->ShowHideItemCount(true);
        ItemIcon->SetOnClick(nullptr);
    }
    if (ItemName) ItemName->text = item_->Name();
    fill_ = FillBar(AccountModel, *item_, Bar.Get(), BarText.Get());
    // Last, so that a newly made icon is already under this object.
    AssetBundleControl::ResetFont(&gameObject());
}

void ChangeItemIcon::Update() {
    FlashBar(BarFlash.Get(), fill_);
}

ENG_RECORD_DEFINE(ChangeItemIcon, ENG_FIELD(NewItem), ENG_FIELD(ItemPrefab),
                  ENG_LISTED_FIELDS(GC_CHANGE_ITEM_ICON_FIELDS))

} // namespace Game
