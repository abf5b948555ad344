/*
 * Fills one exchange cell and passes its clicks on. The one-argument SetData gathers the account's
 * level and owned source count, then hands them to the three-argument overload, which sets icons,
 * counts, lock and shade. That overload also stores the formula id, which OnClick later gives to
 * each listener in onClick.
 */
#include "items/ui/widgets/ItemExchangeFormulaItem.h"

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/model/AccountManager.h"
#include "content/LocalizationText.h"
#include "core/model/GameControl.h"
#include "items/ItemIconControl.h"
#include "items/ItemManager.h"
#include "items/data/ItemData.h"
#include "items/data/ItemExchangeStaticData.h"
#include "items/data/ItemStaticData.h"

namespace Game {

namespace {

void SetActive(const eng::Ref<eng::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void ShowItem(const eng::Ref<ItemIconControl>& icon, const std::string& itemId) {
    if (!icon) return;
    auto row = ItemStaticData::GetStaticData(itemId);
    // An id without a row hands the icon null rather than skipping the call.
    icon->SetItemData(row ? std::make_shared<ItemData>(row, 1, 0) : nullptr);
}

} // namespace

void ItemExchangeFormulaItem::OnAwake() {
    // The flag keeps a repeated call from attaching the click twice; while Button is unset it
    // stays false, so a later call can still attach.
    if (Button && !listening_) {
        listening_ = true;
        Listen(Button, &ItemExchangeFormulaItem::OnClick);
    }
}

void ItemExchangeFormulaItem::SetData(const std::string& formulaId) {
    // Without a control or account both stay 0, so a formula whose level limit is above 0 shows as
    // locked.
    int level = 0;
    int owned = 0;
    GameControl* control = GameControl::Existing();
    AccountManager* account = control ? control->AccountManager.get() : nullptr;
    if (account && account->AccountData) {
        level = account->AccountData->Info->Level;
        if (const auto row = ItemExchangeStaticData::GetStaticData(formulaId))
            owned = account->ItemManager->GetItemCount(row->SourceItem);
    }
    SetData(formulaId, level, owned);
}

void ItemExchangeFormulaItem::SetData(const std::string& formulaId, int accountLevel, int ownedSourceCount) {
    formulaId_ = formulaId;
    const auto row = ItemExchangeStaticData::GetStaticData(formulaId);
    if (!row) return;
    const bool locked = accountLevel < row->LevelLimit;
    SetActive(LockObject, locked);
    // With LevelLimit 20 and SourceCount 5, level 20 with 4 owned gives shade but no lock; level
    // 19 gives both, however many are owned.
    SetActive(Mask, locked || ownedSourceCount < row->SourceCount);
    if (LockText) LockText->text = LocalizationText::GetFormat("UI_Lock_Level", row->LevelLimit);
    ShowItem(SourceIcon, row->SourceItem);
    ShowItem(TargetIcon, row->TargetItem);
    if (SourceCountText) SourceCountText->text = std::to_string(row->SourceCount);
    if (TargetCountText) TargetCountText->text = std::to_string(row->TargetCount);
}

void ItemExchangeFormulaItem::OnClick() {
    // A listener may change the list (the panel refills it), so call a copy.
    const auto listeners = onClick;
    for (const auto& listener : listeners)
        if (listener) listener(formulaId_);
}

ENG_RECORD_DEFINE(ItemExchangeFormulaItem, ENG_LISTED_FIELDS(GC_ITEM_EXCHANGE_FORMULA_ITEM_FIELDS))

} // namespace Game
