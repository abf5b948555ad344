// The forging screen's OK: the gem upgrade with its roulette and the event's reward popup, and making by formula
// with its make count.
#include <charconv>
#include <cstdint>
#include <memory>
#include <system_error>
#include <vector>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/model/AccountManager.h"
#include "content/LocalizationText.h"
#include "core/ClientServices.h"
#include "core/ui/FloatingUpMessage.h"
#include "core/ui/LobbyLinks.h"
#include "core/ui/MessageBoxControl.h"
#include "engine/base/Log.h"
#include "items/ItemExchangeManager.h"
#include "items/ItemManager.h"
#include "items/ItemScreenServices.h"
#include "items/data/ItemData.h"
#include "items/data/ItemEnums.h"
#include "items/data/ItemExchangeStaticData.h"
#include "items/data/ItemStaticData.h"
#include "pets/data/Screens.h"
#include "runes/GemManager.h"
#include "runes/GemRequests.h"
#include "runes/data/GemMergeEventStaticData.h"
#include "runes/ui/PetForgingPanel.h"
#include "runes/ui/PetGemInputNumberPanel.h"

namespace Game {

namespace {

// Both shortages in this file come through here with the same key: too few chosen gems in OnOK,
// and too few source items or too little money after the make count is confirmed.
void TellForging(const std::string& key) {
    MessageBoxControl::ShowMessage(LocalizationText::Get("UI_MsgBox_Confirm"), LocalizationText::Get(key));
}

// Without a loaded account the balance counts as 0, so a cost above 0 is refused instead of
// reading through a null pointer.
std::int64_t Money() {
    const AccountData* data = ItemAccountModel::CurrentData();
    return data && data->Info ? data->Info->Money : 0;
}

// An id without a static row is shown as the id itself, so the texts built from it never have a
// gap.
std::string ItemName(const std::string& itemId) {
    const auto row = ItemStaticData::GetStaticData(itemId);
    return row ? row->ItemName() : itemId;
}

// The typed make count; none for anything but up to nine digits.
std::optional<int> MakeCountOf(const std::string& text) {
    // Nine digits are at most 999999999, which fits an int.
    if (text.empty() || text.size() > 9) return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be consumed: "12" gives 12, while "12a" stops at the letter and gives
    // none. A minus sign does parse, so "-5" gives -5 and is dropped by the check for counts below
    // 1 in OnMakeCount.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

} // namespace

// The money check covers one make or one upgrade, since that is what RefreshCost returns. For a
// formula the full price is known only after the count is typed, so OnMakeCount checks money again
// for the total.
void PetForgingPanel::OnOK() {
    const std::int64_t cost = RefreshCost();
    if (Money() < cost) {
        MessageBoxControl::CheckMessage(LocalizationText::Get("UI_MsgBox_Confirm"),
                                        LocalizationText::Get("UI_MsgBox_MoneyNotEnoughConfirmBuy"),
                                        [](MessageBoxControl::eMessageBoxResult answer) {
                                            if (answer != MessageBoxControl::eMessageBoxResult::Yes) return;
                                            ClientServices::Current().Get<LobbyLinks>().Open(LobbyScreen::BuyMoney);
                                        });
        return;
    }
    if (_NowType == eForgingType::Gem) {
        if (_GemMaterialItems.size() < static_cast<std::size_t>(GemManager::GemUpgradeNeedCount)) {
            TellForging("UI_Skill_ErrMsg_MaterialError");
            return;
        }
        SendGemUpgrade();
        return;
    }
    PetGemInputNumberPanel::ShowPanel(LocalizationText::Get("UI_Room_InputMakeNumber"),
                                      Bind(&PetForgingPanel::OnMakeCount));
}

// Turns the chosen gems into a request that counts gems per stack UID: five picks with three from
// stack A and two from stack B become A = 3, B = 2.
void PetForgingPanel::SendGemUpgrade() {
    AccountManager* account = ItemAccountModel::Current();
    if (!account || !account->GemManager || !account->ItemManager) return;
    GemUpgradeRequest request;
    for (const auto& row : _GemMaterialItems) {
        const auto stack = row ? account->ItemManager->GetItemByID(row->ID) : nullptr;
        if (stack) request.GemUIDs[stack->UID()] += 1;
    }
    // Set before the request goes out, because the reply path ends in EndUpgrade, which clears it;
    // set afterwards, it could stay on if the reply came at once.
    SetPlaying(true);
    account->GemManager->Upgrade(request, Bind(&PetForgingPanel::OnGemUpgrade));
}

// Continues SendGemUpgrade. A null reply or one without an event id ends the upgrade directly.
// Otherwise the new gem, returned gems and returned money are gathered into one reward list, the
// roulette is started, and the popup step is handed to it. The paths through this method lead to
// EndUpgrade, which must run for the tabs to work again.
void PetForgingPanel::OnGemUpgrade(const std::shared_ptr<GemUpgradeResult>& result) {
    if (!result || result->EventID.empty()) {
        EndUpgrade();
        return;
    }
    std::vector<std::shared_ptr<ItemData>> items;
    if (result->NewGemItem) items.push_back(result->NewGemItem);
    for (const auto& gem : result->ReturnGems)
        if (gem) items.push_back(gem);
    if (result->ReturnMoney > 0) items.push_back(ItemData::CreateMoneyItem(result->ReturnMoney));
    std::string petId;
    std::string message;
    // A missing or empty event leaves the pet id and message blank, and the popup is still opened
    // with the items.
    const auto event = GemMergeEventStaticData::GetStaticData(result->EventID);
    if (event && !event->IsEmptyEvent()) {
        petId = event->PetID;
        message = LocalizationText::Get(event->Description);
    }
    // The list, texts and panel handle are captured by value because this runs after the method
    // has returned. The handle is looked up again in the closing step, as the panel may be gone by
    // then.
    auto showReward = [self = Self(), message, items, petId] {
        const auto end = [self] {
            if (PetForgingPanel* panel = self.Get()) panel->EndUpgrade();
        };
        // Without the popup the upgrade ends at once.
        if (!OpenScreen(PetRewardScreen, {.message = message, .items = items, .petId = petId, .onClose = end})) end();
    };
    // With no roulette panel to run the step, the reward is shown right away.
    if (!GemUpgradePanel) {
        showReward();
        return;
    }
    StartCoroutine(GemUpgradePanel->ShowRandomGem(result->NewGemItem, std::move(showReward)));
}

// The shared end of failed and finished upgrades: it lifts the playing state set in SendGemUpgrade
// and drops the chosen gems.
void PetForgingPanel::EndUpgrade() {
    SetPlaying(false);
    ClearData();
}

// Cancel arrives as none and OK on an empty keypad as an empty string; both leave the screen as it
// was. A valid count is priced with the picked formula and confirmed before anything is sent.
void PetForgingPanel::OnMakeCount(const std::optional<std::string>& answer) {
    if (!answer || answer->empty()) return;
    const auto count = MakeCountOf(*answer);
    if (!count) {
        eng::log::Warning("{}: the make count '{}' is not a number", Name, *answer);
        return;
    }
    if (*count < 1) return;
    MakeNumber = *count;
    const auto formula = ItemExchangeStaticData::GetStaticData(_ItemExchangeFormulaID);
    if (!formula) return;
    // Wide products: a count of up to nine digits times a table's counts stays exact.
    const std::int64_t need = static_cast<std::int64_t>(formula->SourceCount) * MakeNumber;
    // With a SourceCount of 5, a CostMoney of 200 and a typed 12, the question names 60 source
    // items and 2400 money.
    const std::int64_t money = static_cast<std::int64_t>(formula->CostMoney) * MakeNumber;
    const std::string formulaId = formula->ID;
    const std::string source = formula->SourceItem;
    // The formula id, amounts and count are copied into the answer, so Yes makes exactly what the
    // question named even if the picked formula or MakeNumber has changed meanwhile.
    const int makes = MakeNumber;
    MessageBoxControl::ShowMessage(
        LocalizationText::Get("UI_MsgBox_Confirm"),
        LocalizationText::GetFormat("UI_MakeMutipleEquip_Confirm", need, ItemName(source), money),
        [self = Self(), formulaId, source, need, money, makes](MessageBoxControl::eMessageBoxResult result) {
            if (result != MessageBoxControl::eMessageBoxResult::Yes) return;
            AccountManager* account = ItemAccountModel::Current();
            const int owned = account && account->ItemManager ? account->ItemManager->GetItemCount(source) : 0;
            // Items and money are read afresh on Yes, since both may have been spent while the
            // question was open.
            if (owned < need || Money() < money) {
                TellForging("UI_Skill_ErrMsg_MaterialError");
                return;
            }
            if (PetForgingPanel* panel = self.Get()) panel->SendExchange(formulaId, makes);
        },
        false, true);
}

void PetForgingPanel::SendExchange(const std::string& formulaId, int count) {
    AccountManager* account = ItemAccountModel::Current();
    if (!account || !account->ItemExchangeManager) return;
    account->ItemExchangeManager->ExchangeItem(
        formulaId, count, [self = Self(), formulaId, count](std::shared_ptr<ItemExchangeManager::ItemList> made) {
            PetForgingPanel* panel = self.Get();
            // A null list means nothing was made and no message follows; a closed panel is skipped
            // too.
            if (panel && made) panel->AfterExchange(formulaId, count, *made);
        });
}

void PetForgingPanel::AfterExchange(const std::string& formulaId, int count, const std::vector<ItemPtr>& made) {
    if (made.empty() || !made.front()) return;
    const ItemPtr& first = made.front();
    const auto row = first->ItemStaticData();
    const bool equipment = row && row->Is(ItemType::Equip);
    // Equipment is counted by list entries, other items by the first entry's Count: three made
    // pieces show 3, one material entry with Count 15 shows 15.
    const int shown = equipment ? static_cast<int>(made.size()) : first->Count;
    FloatingUpMessage::ShowMessage(LocalizationText::GetFormat("UI_MsgBox_GetReward", first->Name(), shown), true,
                                   0.2f);
    if (const auto formula = ItemExchangeStaticData::GetStaticData(formulaId)) {
        const std::int64_t spent = static_cast<std::int64_t>(formula->SourceCount) * count;
        FloatingUpMessage::ShowMessage(
            LocalizationText::GetFormat("UI_MsgBox_CostItem", ItemName(formula->SourceItem), spent));
    }
    // Setting the mode it already has makes the formula list draw again after the exchange; the
    // other tabs do not show that list.
    if (ItemExchangePanel && (_NowType == eForgingType::EquipMaterial || _NowType == eForgingType::SkillMaterial))
        ItemExchangePanel->SetData(ItemExchangePanel->Mode());
    FilterShowItems();
}

} // namespace Game
