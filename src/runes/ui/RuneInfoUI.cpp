/*
 * Shows one rune in detail and carries out its buttons: putting on, levelling up, taking off,
 * selling and locking. SetData stores the item, the compared item and the role id, then draws the
 * parts in turn; the handlers later work from that stored state. Wearing goes through RuneManager,
 * selling and locking through ItemManager. Their replies look the view up again through its
 * handle, since it may be gone, and refresh the rune screen where worn runes changed. The last
 * part offers the view, the bulk sale and the set buttons to other code as the RuneScreens
 * service.
 */
#include "runes/ui/RuneInfoUI.h"

#include <algorithm>
#include <memory>

#include "account/data/AccountData.h"
#include "account/model/AccountManager.h"
#include "character/data/AttributeData.h"
#include "character/data/RoleData.h"
#include "content/LocalizationText.h"
#include "core/ClientServices.h"
#include "core/EngineHelper.h"
#include "core/MiscSetting.h"
#include "core/model/GameControl.h"
#include "core/ui/CanvasControl.h"
#include "core/ui/FightValueUpMessageUI.h"
#include "core/ui/FloatingUpMessage.h"
#include "core/ui/MessageBoxControl.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/base/Log.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Listen.h"
#include "items/ItemIconControl.h"
#include "items/ItemManager.h"
#include "items/ItemScreenServices.h"
#include "items/ItemSellResult.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "presentation/EffectControl.h"
#include "roles/data/Screens.h"
#include "runes/RuneManager.h"
#include "runes/data/RuneBasicStaticData.h"
#include "runes/data/RuneData.h"
#include "runes/data/RuneSetStaticData.h"
#include "runes/ui/RuneAttrRows.h"
#include "runes/ui/RuneItem.h"
#include "runes/ui/RunePopupInfoUI.h"
#include "runes/ui/RuneSellPanel.h"
#include "runes/ui/RuneSetItem.h"
#include "runes/ui/RuneUIPanel.h"
#include "runes/ui/RuneUIPanelParts.h"
#include "runes/ui/RuneUpgradePanel.h"

namespace Game {

namespace {

AccountManager* Account() {
    return ItemAccountModel::Current();
}

using rune_screen_parts::FightOf;
using rune_screen_parts::ShowFightChange;

// Runs the step on the rune screen once the canvas delivers it; without a canvas or a screen the
// step is dropped. The delivery is asynchronous, so steps must capture by value whatever they
// need.
void WithRuneScreen(std::function<void(RuneUIPanel&)> then) {
    CanvasControl* canvas = CanvasControl::Instance();
    if (!canvas) return;
    canvas->GetPanelAsync<RuneUIPanel>(RuneUIPanel::Name, [then = std::move(then)](RuneUIPanel* screen) {
        if (screen) then(*screen);
    });
}

void TouchRoleScreen() {
    if (CanvasControl::Instance()) OpenScreen(RoleRefreshScreen, {});
}

// The difference text of a compared value: "0.#" for percentages, the plain number otherwise.
std::string DifferenceText(const std::string& value, double difference) {
    if (value.find('%') != std::string::npos) return rune_rows::OneDecimal(difference);
    return TextFormat::TryFormatWith("{0}", difference).value_or(std::string());
}

// Waits 0.3 s, then plays the unlock effect at the row; runs on the client object so it ends even after the
// panel closed.
eng::Routine UnlockEffect(eng::Ref<AttrItem> row) {
    co_yield eng::WaitSeconds{0.3f};
    // The row is looked up only after the wait, because it may have been destroyed in those 0.3 s.
    AttrItem* item = row.Get();
    const std::string& effect = MiscSetting::Instance().FX_UI_UnLock;
    if (!item || effect.empty()) co_return;
    EffectControl::CreateEffectByPrefab(effect, eng::Vector3{}, eng::Quaternion::identity, &item->gameObject());
}

void PlayUnlockEffect(AttrItem& row) {
    if (GameControl* client = GameControl::Instance()) client->StartCoroutine(UnlockEffect(eng::Ref<AttrItem>(&row)));
}

// Returns a pointer into the given map, so the map has to outlive its use; null when the key is
// absent.
const AttributeDisplay::ValueMap::value_type* Find(const AttributeDisplay::ValueMap& map, const std::string& key) {
    for (const auto& entry : map)
        if (entry.first == key) return &entry;
    return nullptr;
}

} // namespace

void RuneInfoUI::OnAwake() {
    eng::ui::Listen(CloseButton, gameObject(), &eng::GameObject::SetActive, false);
    Listen(Button_Mosaic, &RuneInfoUI::OnMosaic);
    Listen(Button_Upgrade, &RuneInfoUI::OnUpgrade);
    Listen(Button_Remove, &RuneInfoUI::OnRemove);
    Listen(Button_Decompose, &RuneInfoUI::OnDecompose);
    // Lock and UnLock share one handler, which flips the current state; ShowLock decides which of
    // the two can be seen.
    Listen(Lock, &RuneInfoUI::OnLockChange);
    Listen(UnLock, &RuneInfoUI::OnLockChange);
}

void RuneInfoUI::OnDisable() {
    // The callback is copied first, so it may replace or clear onCancel while it runs.
    if (auto cancel = onCancel) cancel();
}

// SetData calls this every time, but the icon is made only once and then reused.
void RuneInfoUI::Init() {
    if (!Icon && IconAnchor) Icon.Reset(ItemIconControl::MakeUnder(IconAnchor.Get(), ItemIconPrefab, Name));
}

// The item, compared item and role id are stored before the first early return, so the handlers
// and SetTotalCount work from the latest call. A missing main attribute also stops the drawing,
// leaving out the sub-attributes, totals, set texts, icon and buttons.
void RuneInfoUI::SetData(const std::shared_ptr<ItemData>& item, const std::string& roleGenre, eOperationMode mode,
                         const std::shared_ptr<ItemData>& compare) {
    Init();
    // The owned count belongs to views opened through the service, which calls SetTotalCount after
    // this method to show it again.
    if (TotalCount) TotalCount->gameObject().SetActive(false);
    item_ = item;
    compare_ = compare;
    roleGenre_ = roleGenre;
    if (!item || !item->RuneData) return;
    const RuneData& rune = *item->RuneData;
    EngineHelper::SetTextValue(Title, "+" + std::to_string(rune.Level) + item->Name());
    const auto row = item->ItemStaticData();
    EngineHelper::SetTextValue(ItemSourceText, row ? row->ItemSource() : std::string());
    const double fraction = rune_rows::ExpFraction(rune);
    if (ExpBar) ExpBar->SetFillAmount(static_cast<float>(fraction));
    // An Exp of 150 over a CostExp of 400 gives the fraction 0.375 and the text "37.5%". The text
    // stops at 100% when the experience exceeds the cost.
    EngineHelper::SetTextValue(ExpBarText, rune_rows::OneDecimal(std::min(100.0, fraction * 100.0)) + "%");

    // A compared item without rune data counts as no comparison, so the two methods below can read
    // its RuneData unchecked.
    const ItemData* compared = compare && compare->RuneData ? compare.get() : nullptr;
    if (!ShowMainAttribute(*item, compared)) return;
    ShowSubAttributes(*item, compared);

    AttributeData values;
    values.CalculateAttr(rune.AttributeData(), 1.0f);
    EngineHelper::SetTextValue(FightValue, std::to_string(values.AttackValue()));
    EngineHelper::SetTextValue(AliveValue, std::to_string(values.AliveValue()));

    ShowSetEffects(*item);
    if (Icon) {
        Icon->SetItemData(item);
        Icon->SetOnClick({});
    }
    ShowButtons(*item, mode);
    ShowLock(item);
}

// Returns false when the rune has no main attribute to show, which tells SetData to stop. The
// caller guarantees RuneData on both items.
bool RuneInfoUI::ShowMainAttribute(const ItemData& item, const ItemData* compare) {
    const RuneData& rune = *item.RuneData;
    const auto shown = rune_rows::MainAttributeMap(rune, rune.Level);
    if (!shown) return false;
    std::optional<AttributeDisplay::ValueMap> before;
    if (compare) before = rune_rows::MainAttributeMap(*compare->RuneData, compare->RuneData->Level);
    for (const auto& [key, value] : *shown) {
        if (!MainAttr) break;
        if (!compare) {
            MainAttr->SetData(LocalizationText::Get(key), value);
            continue;
        }
        const auto* other = before ? Find(*before, key) : nullptr;
        // The difference stays "0" when the compared rune has no main attribute under the same
        // key; values of different attributes are not subtracted.
        std::string difference = "0";
        if (other && value.find('%') != std::string::npos) {
            // Percentages keep one fixed decimal here: "5.5%" against "4.5%" gives "1.0", where
            // DifferenceText would give "1".
            difference = TextFormat::TryFormatWith("{0:0.0}", rune_rows::ValueNumber(value) -
                                                                  rune_rows::ValueNumber(other->second))
                             .value_or(std::string());
        } else if (other) {
            difference = DifferenceText(value, rune_rows::ValueNumber(value) - rune_rows::ValueNumber(other->second));
        }
        MainAttr->SetData_Compare(LocalizationText::Get(key), value, difference);
    }
    return true;
}

void RuneInfoUI::ShowSubAttributes(const ItemData& item, const ItemData* compare) {
    const auto shown = rune_rows::SubAttributeMap(*item.RuneData);
    const auto before = compare ? rune_rows::SubAttributeMap(*compare->RuneData) : AttributeDisplay::ValueMap();
    // All rows are hidden first, so a rune with fewer sub-attributes than the previous one leaves
    // no old rows behind.
    for (const auto& row : AttrItemList)
        if (row) row->gameObject().SetActive(false);
    for (std::size_t i = 0; i < shown.size() && i < AttrItemList.size(); ++i) {
        AttrItem* row = AttrItemList[i].Get();
        if (!row) continue;
        const auto& [key, value] = shown[i];
        row->gameObject().SetActive(true);
        row->SetLock(false);
        const auto* other = compare ? Find(before, key) : nullptr;
        // Without a comparison, or with an equal value on both runes, the row shows the plain
        // value and plays no effect.
        if (!compare || (other && other->second == value)) {
            row->SetData(LocalizationText::Get(key), value);
            continue;
        }
        // An attribute the compared rune lacks counts as 0 there: a value of 12 gains 12 against
        // none and 2 against 10.
        const double gain = rune_rows::ValueNumber(value) - (other ? rune_rows::ValueNumber(other->second) : 0.0);
        row->SetData_Compare(LocalizationText::Get(key), value, DifferenceText(value, gain));
        PlayUnlockEffect(*row);
    }
    // The rows after the filled ones stand for slots that are not open yet. If the attributes
    // already take up every row, none is left to lock.
    rune_rows::ShowLockedRows(AttrItemList, shown.size(), *item.RuneData);
}

// Both set texts start in the inactive colour, and the runes worn by the role then decide which
// turn active. Returning early, without a basic row or account data, therefore leaves them
// inactive.
void RuneInfoUI::ShowSetEffects(const ItemData& item) {
    const auto basic = item.RuneData->RuneStaticData();
    const auto set = basic ? RuneSetStaticData::GetStaticData(basic->SetID) : nullptr;
    if (SetEffect_2) {
        SetEffect_2->gameObject().SetActive(set && !set->SetStatus_2.empty());
        if (set) SetEffect_2->text = LocalizationText::GetFormat("UI_Rune_Set2", LocalizationText::Get(set->SetInfo_2));
        SetEffect_2->color = InactiveSetColor;
    }
    if (SetEffect_4) {
        SetEffect_4->gameObject().SetActive(set && !set->SetStatus_4.empty());
        if (set) SetEffect_4->text = LocalizationText::GetFormat("UI_Rune_Set4", LocalizationText::Get(set->SetInfo_4));
        SetEffect_4->color = InactiveSetColor;
    }
    const AccountData* data = ItemAccountModel::CurrentData();
    if (!basic || !data) return;
    RuneManager::ItemList worn;
    for (const auto& owned : data->Items)
        if (owned && owned->RuneData && owned->EquipRoleID == roleGenre_) worn.push_back(owned);
    for (const auto& [setId, count] : RuneManager::GetSetCount(worn)) {
        if (setId != basic->SetID) continue;
        // Three worn runes of this set light the two-piece text only; four light both.
        if (SetEffect_2 && count >= 2) SetEffect_2->color = ActiveSetColor;
        if (SetEffect_4 && count >= 4) SetEffect_4->color = ActiveSetColor;
    }
}

// A worn rune offers removal, an unworn one offers putting on and selling, and levelling up is
// offered for both. Outside Normal mode the buttons stay visible but do not react.
void RuneInfoUI::ShowButtons(const ItemData& item, eOperationMode mode) {
    const bool worn = !item.EquipRoleID.empty();
    EngineHelper::SetActivity(UsingObject, worn);
    const auto show = [mode](const eng::Ref<eng::GameObject>& button, bool shown) {
        if (!button) return;
        button->SetActive(shown);
        if (auto* control = button->GetComponent<eng::ui::Button>())
            control->interactable = mode == eOperationMode::Normal;
    };
    show(Button_Mosaic, !worn);
    show(Button_Upgrade, true);
    show(Button_Remove, worn);
    show(Button_Decompose, !worn);
}

// Exactly one of the two objects is shown; a null item counts as unlocked.
void RuneInfoUI::ShowLock(const std::shared_ptr<ItemData>& item) {
    const bool locked = item && item->IsLock;
    EngineHelper::SetActivity(Lock, locked);
    EngineHelper::SetActivity(UnLock, !locked);
}

// Draws the stored item again for the same role but without the comparison, which is also
// forgotten.
void RuneInfoUI::Refresh(eOperationMode mode) {
    SetData(item_, roleGenre_, mode, nullptr);
}

void RuneInfoUI::HideAllButton() {
    for (const auto* button : {&Button_Mosaic, &Button_Upgrade, &Button_Remove, &Button_Decompose})
        EngineHelper::SetActivity(*button, false);
}

// Needs the item stored by SetData. Inventory entries with the same static id are counted one by
// one, so three such runes show "3" and none shows the not-owned text. Items whose row is not
// obtainable keep the count hidden.
void RuneInfoUI::SetTotalCount() {
    if (TotalCount) TotalCount->gameObject().SetActive(false);
    const auto row = item_ ? item_->ItemStaticData() : nullptr;
    if (!item_ || !TotalCount || !row || !row->IsCanGet()) return;
    TotalCount->gameObject().SetActive(true);
    int count = 0;
    if (const AccountData* data = ItemAccountModel::CurrentData())
        for (const auto& owned : data->Items)
            if (owned && owned->StaticID() == item_->StaticID()) ++count;
    TotalCount->text = count == 0 ? LocalizationText::Get("UI_Store_NotOwned") : std::to_string(count);
}

// Puts the shown rune on the role. A rune of the role with the same EQUIP_PART is taken off first,
// and Mosaic then runs from that reply; with a free slot it runs directly.
void RuneInfoUI::OnMosaic() {
    const auto rune = item_;
    AccountManager* account = Account();
    AccountData* data = ItemAccountModel::CurrentData();
    if (!rune || !rune->EquipRoleID.empty() || !account || !account->RuneManager || !data) return;
    const std::string roleId = roleGenre_;
    // The fight value is taken before any change, because the replies compare the new value
    // against it.
    const int before = FightOf(roleId);
    const auto row = rune->ItemStaticData();
    std::shared_ptr<ItemData> worn;
    for (const auto& owned : data->Items) {
        const auto ownedRow = owned && owned->RuneData ? owned->ItemStaticData() : nullptr;
        if (ownedRow && row && owned->EquipRoleID == roleId && ownedRow->EQUIP_PART == row->EQUIP_PART) {
            worn = owned;
            break;
        }
    }
    if (!worn) {
        Mosaic(rune, roleId, before, false);
        return;
    }
    // The new rune goes on only once the slot is free: a refused removal would leave two runes in one slot.
    account->RuneManager->RemoveRune(worn->UID(), [self = Self(), rune, roleId, before](bool removed) {
        RuneInfoUI* view = self.Get();
        if (!view) return;
        if (!removed) {
            eng::log::Warning("{}: the worn rune of the slot was not taken off; '{}' is not set", Name, rune->UID());
            // The screen is refreshed even though nothing was put on.
            view->ProcessMosaicResult();
            return;
        }
        view->Mosaic(rune, roleId, before, true);
    });
}

void RuneInfoUI::Mosaic(const std::shared_ptr<ItemData>& rune, const std::string& roleId, int fightBefore,
                        bool replaced) {
    AccountManager* account = Account();
    if (!account || !account->RuneManager) return;
    account->RuneManager->MosaicRune(rune, roleId, [self = Self(), roleId, fightBefore, replaced](bool ok) {
        RuneInfoUI* view = self.Get();
        // A failure with a free slot changed nothing, so nothing is redrawn. After a replacement
        // the old rune is already off, so the screen and the fight value have to be updated even
        // if the new one was refused.
        if (!view || (!ok && !replaced)) return;
        view->ProcessMosaicResult();
        if (!replaced) TouchRoleScreen();
        ShowFightChange(roleId, fightBefore);
    });
}

void RuneInfoUI::OnUpgrade() {
    // The item is captured by value, so another SetData while the screen is still being delivered
    // does not change which rune is levelled up.
    WithRuneScreen([item = item_](RuneUIPanel& screen) { screen.PrepareAddExp(item); });
}

void RuneInfoUI::OnRemove() {
    const auto rune = item_;
    AccountManager* account = Account();
    if (!rune || rune->EquipRoleID.empty() || !account || !account->RuneManager) return;
    const std::string roleId = roleGenre_;
    const int before = FightOf(roleId);
    // The refreshes of the other screens do not depend on this view and run even when it is gone;
    // only the hiding looks it up.
    account->RuneManager->RemoveRune(rune->UID(), [self = Self(), roleId, before](bool) {
        WithRuneScreen([](RuneUIPanel& screen) { screen.RefreshUI(); });
        TouchRoleScreen();
        ShowFightChange(roleId, before);
        if (RuneInfoUI* view = self.Get()) view->Hide();
    });
}

void RuneInfoUI::OnDecompose() {
    // The icon's item comes first because a lock change hands the updated item to the icon and
    // leaves item_ as it was.
    const auto rune = Icon && Icon->ItemData() ? Icon->ItemData() : item_;
    if (!rune) return;
    // A locked rune is turned away before the price question is asked.
    if (rune->IsLock) {
        FloatingUpMessage::ShowMessage(LocalizationText::Get("UI_ItemLocked"), false);
        return;
    }
    const auto money = ItemStaticData::GetStaticData(ItemStaticData::MoneyItemID);
    const std::string content = LocalizationText::GetFormat("UI_ItemSell_PreCheck", rune->SoldSingleMoeny(),
                                                            money ? money->ItemName() : std::string());
    // The account is fetched again once the question is answered, as it may have changed in
    // between. The sale names the rune by UID with a count of 1.
    Ask(LocalizationText::Get("UI_MsgBox_Confirm"), content, [self = Self(), rune] {
        AccountManager* account = Account();
        if (!account || !account->ItemManager) return;
        account->ItemManager->SellItem({{rune->UID(), 1}}, [self](std::shared_ptr<ItemSellResult> result) {
            RuneInfoUI* view = self.Get();
            if (!result || !view) return;
            FloatingUpMessage::ShowMessage(LocalizationText::GetFormat("UI_GetMoney", result->GetMoney), false);
            // Copied before the call, so the callback may replace onSell while running; it runs
            // before the view hides.
            if (auto sold = view->onSell) sold();
            view->Hide();
        });
    });
}

void RuneInfoUI::OnLockChange() {
    const auto rune = Icon && Icon->ItemData() ? Icon->ItemData() : item_;
    AccountManager* account = Account();
    if (!rune || !account || !account->ItemManager) return;
    // Asks for the opposite of the current state. The lock objects change only when the reply
    // brings the item back, so a failed request leaves the display as it was.
    account->ItemManager->SetItemLockState(rune, !rune->IsLock, [self = Self()](std::shared_ptr<ItemData> changed) {
        RuneInfoUI* view = self.Get();
        if (!view || !changed) return;
        if (view->Icon) view->Icon->SetItemData(changed);
        view->ShowLock(changed);
        if (auto lockChanged = view->onLockStageChange) lockChanged();
    });
}

// The rune screen is redrawn before it is told that the mosaic has ended.
void RuneInfoUI::ProcessMosaicResult() {
    WithRuneScreen([](RuneUIPanel& screen) {
        screen.RefreshUI();
        screen.PlayEquipSound();
        screen.OnMosaicEnd();
    });
}

namespace {

// The rune view on a copied view object, the bulk rune sale and the rune set buttons.
class RunePanels final : public RuneScreens {
public:
    void ShowView(eng::GameObject& viewObject, const ItemPtr& item, const std::string& roleGenre,
                  const ItemPtr& compare, bool fromBackpack, Action onCancel) override {
        auto* view = viewObject.GetComponent<RuneInfoUI>();
        if (!view) {
            eng::log::Error("the rune view object '{}' has no RuneInfoUI", viewObject.name());
            return;
        }
        // SetData has to come first: it hides the count and sets the buttons by worn state, which
        // the following calls then override.
        view->SetData(item, roleGenre, RuneInfoUI::eOperationMode::Normal, compare);
        view->HideAllButton();
        view->onCancel = std::move(onCancel);
        view->SetTotalCount();
        // From the backpack the sell button alone is switched back on; elsewhere the view has none
        // of its four action buttons.
        if (fromBackpack && view->Button_Decompose) view->Button_Decompose->SetActive(true);
    }
    void ShowSellPanel(Action done) override { RuneSellPanel::ShowPanel(std::move(done)); }
    void BindSetButton(eng::GameObject& buttonObject, const std::string& setId,
                       std::function<void(const std::string&)> onClick) override {
        auto* button = buttonObject.GetComponent<RuneSetItem>();
        if (!button) {
            eng::log::Error("the rune set button '{}' has no RuneSetItem", buttonObject.name());
            return;
        }
        button->SetData(setId);
        button->onClick = std::move(onClick);
    }
};

} // namespace

// Has to run before other code asks the services for RuneScreens or creates these components
// through the registry.
void RuneInfoUI::InstallItemLinks(ClientServices& services) {
    auto& registry = eng::ComponentRegistry::Instance();
    registry.Register<RuneInfoUI>();
    registry.Register<RunePopupInfoUI>();
    registry.Register<RuneSetItem>();
    registry.Register<RuneSellPanel>();
    registry.Register<AttrItem>();
    registry.Register<RuneItem>();
    registry.Register<RuneUpgradePanel>();
    registry.Register<RuneUIPanel>();
    services.Set<RuneScreens>(std::make_shared<RunePanels>());
}

ENG_RECORD_DEFINE(RuneInfoUI, ENG_FIELD(ItemIconPrefab), ENG_FIELD(IconAnchor), ENG_FIELD(Icon), ENG_FIELD(UsingObject),
                  ENG_FIELD(Lock), ENG_FIELD(UnLock), ENG_FIELD(CloseButton), ENG_LISTED_FIELDS(GC_RUNE_INFO_UI_FIELDS))

} // namespace Game
