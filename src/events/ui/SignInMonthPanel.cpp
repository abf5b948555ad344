/*
 * Runs the monthly sign-in page on the table and record held by SignIn_MonthManager. SetData
 * queries the table and then the record, and once both have come Redraw updates the header texts
 * and refills the list, which draws through DisplayItem. The catch-up button goes through the same
 * two queries, checks the record and only then sends the fill request. One shared effect object is
 * moved onto the cell of the next day to claim.
 */
#include "events/ui/SignInMonthPanel.h"

#include <memory>
#include <string>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/model/AccountManager.h"
#include "content/PublicVariableStaticData.h"
#include "core/ClientServices.h"
#include "core/TimeHelper.h"
#include "core/model/GameControl.h"
#include "core/ui/FloatingUpMessage.h"
#include "core/ui/LobbyLinks.h"
#include "core/ui/MessageBoxControl.h"
#include "core/ui/UiText.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Text.h"
#include "events/SignIn_MonthManager.h"
#include "events/ui/SignInRewardItem_Month.h"
#include "items/data/Screens.h"
#include "presentation/EffectControl.h"

namespace Game {

namespace {

// Reads as 0 while the client, its account manager, the account data or its info is absent, so
// ReFillSignIn then treats the player as having no gold.
std::int64_t Gold() {
    GameControl* client = GameControl::Existing();
    const auto* data = client && client->AccountManager ? client->AccountManager->AccountData.get() : nullptr;
    return data && data->Info ? data->Info->Gold() : 0;
}

} // namespace

void SignInMonthPanel::OnAwake() {
    Listen(FillButton, &SignInMonthPanel::ReFillSignIn);
}

void SignInMonthPanel::OnEnable() {
    const SignIn_MonthManager* month = SignIn_MonthManager::Current();
    // With no table held yet, enabling the page requests nothing; the first load has to come from
    // a call to SetData.
    if (month && month->Table.Held) SetData();
}

void SignInMonthPanel::OnDisable() {
    // Claims made on the page can change whether the lobby mark is due, so it is refreshed when
    // the page closes.
    ClientServices::Current().Get<LobbyLinks>().RefreshRedPoint(LobbyRedPoint::SignInRewardMonth);
}

void SignInMonthPanel::SetData() {
    if (!listReady_) {
        ListCells(List.Get(), CellTemplate.Get(), &SignInMonthPanel::DisplayItem);
        listReady_ = true;
    }
    SignIn_MonthManager* month = SignIn_MonthManager::Current();
    if (!month) return;
    month->QueryTable(Bind(&SignInMonthPanel::OnTable));
}

// The record is asked for only after a table with at least one reward came; otherwise the page
// stays as it was.
void SignInMonthPanel::OnTable(std::shared_ptr<SignInTable_Month> table) {
    SignIn_MonthManager* owner = SignIn_MonthManager::Current();
    if (!table || table->Rewards.empty() || !owner) return;
    owner->QueryRecord(Bind([](SignInMonthPanel& panel, std::shared_ptr<SignInRecord_Month> record) {
        if (record) panel.Redraw();
    }));
}

// RefreshInfo goes first because it creates the effect and sets its visibility; DisplayItem can
// only place an effect that already exists.
void SignInMonthPanel::Redraw() {
    RefreshInfo();
    Refill();
}

void SignInMonthPanel::Refill() {
    const SignIn_MonthManager* month = SignIn_MonthManager::Current();
    eng::ui::RecyclingList* list = List.Get();
    if (!month || !month->Table.Held || !list) return;
    list->SetTotalCount(static_cast<int>(month->Table.Held->Rewards.size()));
    list->RefillCells();
}

void SignInMonthPanel::RefreshInfo() {
    const SignIn_MonthManager* month = SignIn_MonthManager::Current();
    if (!month || !month->Table.Held || !month->Record.Held) return;
    const SignInRecord_Month& record = *month->Record.Held;
    // One claim per day passed is the most possible: on the 10th, ten claims turn the mark on and
    // nine leave it off.
    if (SignInDisable) SignInDisable->SetActive(record.RewardTimes >= TimeHelper::NowTime().Day());
    if (FillSignInCostGoldText)
        FillSignInCostGoldText->text = UiText::GetFormat("UI_SignInWeek_FillSign", record.FillSignCost());
    if (ContinuesSignInDayText) ContinuesSignInDayText->text = std::to_string(record.CountinueDays);
    if (ContinuesSignInGoldText)
        ContinuesSignInGoldText->text = std::to_string(PublicVariableStaticData::ContinuesSignInGold());
    // Created once and kept inactive until the record decides below; later refreshes reuse the
    // same object.
    if (!_Effect && EffectPrefab) {
        _Effect.Reset(
            EffectControl::CreateEffectByPrefab(EffectPrefab.Get(), {}, eng::Quaternion::identity, &gameObject()));
        if (_Effect) _Effect->gameObject().SetActive(false);
    }
    if (_Effect) _Effect->gameObject().SetActive(!record.IsRewardedToday());
}

void SignInMonthPanel::DisplayItem(eng::GameObject& cell, int index) {
    const SignIn_MonthManager* month = SignIn_MonthManager::Current();
    if (!month || !month->Table.Held || index < 0) return;
    const auto& rewards = month->Table.Held->Rewards;
    if (index >= static_cast<int>(rewards.size())) return;
    if (auto* item = cell.GetComponent<SignInRewardItem_Month>())
        item->SetData(rewards[static_cast<std::size_t>(index)]);
    const auto& record = month->Record.Held;
    // Indexes start at 0 while RewardTimes counts claims, so after four claims index 4, the fifth
    // day, gets the effect. Once today is claimed, no cell does.
    if (!record || !_Effect || record->IsRewardedToday() || index != record->RewardTimes) return;
    _Effect->gameObject().SetParent(&cell, false);
    // The parent is changed without keeping the world position, so the local position is cleared
    // to put the effect at the cell's origin.
    _Effect->gameObject().transform().localPosition = {};
}

void SignInMonthPanel::ReFillSignIn() {
    SignIn_MonthManager* month = SignIn_MonthManager::Current();
    if (!month || !month->Record.Held) return;
    // Gold equal to the price is enough. The check uses the held record, before either query is
    // sent.
    if (Gold() < month->Record.Held->FillSignCost()) {
        MessageBoxControl::CheckMessage(UiText::Get("UI_MsgBox_Confirm"),
                                        UiText::Get("UI_MsgBox_GoldNotEnoughConfirmBuy"));
        return;
    }
    month->QueryTable(Bind(&SignInMonthPanel::OnFillTable));
}

void SignInMonthPanel::OnFillTable(std::shared_ptr<SignInTable_Month> table) {
    SignIn_MonthManager* owner = SignIn_MonthManager::Current();
    if (!table || table->Rewards.empty() || !owner) return;
    // The day count is bound in here because OnFillRecord receives only the record from the query.
    owner->QueryRecord(Bind(&SignInMonthPanel::OnFillRecord, table->Rewards.size()));
}

// The order of the checks decides the message. A fully claimed table ends silently, then today's
// own claim must be done, then the claims must be fewer than the date. On the 10th with today
// claimed, seven claims go on to the request, while ten show the limit message.
void SignInMonthPanel::OnFillRecord(std::size_t days, std::shared_ptr<SignInRecord_Month> record) {
    SignIn_MonthManager* manager = SignIn_MonthManager::Current();
    if (!record || !manager || record->RewardTimes >= static_cast<int>(days)) return;
    if (!record->IsRewardedToday()) {
        FloatingUpMessage::ShowMessage(UiText::Get("UI_SignIn_Fill_Today"));
        return;
    }
    if (record->RewardTimes >= TimeHelper::NowTime().Day()) {
        FloatingUpMessage::ShowMessage(UiText::Get("UI_SignIn_Fill_Limit"));
        return;
    }
    manager->FillSignInReward(
        [redraw = Bind(&SignInMonthPanel::Redraw)](std::shared_ptr<SignIn_MonthManager::ItemList> items) {
            // No items means the fill did not go through, so neither the popup nor the redraw
            // follows.
            if (!items) return;
            OpenScreen(RewardPopupScreen, {.title = UiText::Get("UI_MsgBox_GetItem"), .items = *items, .merge = true});
            redraw();
        });
}

ENG_RECORD_DEFINE(SignInMonthPanel, ENG_LISTED_FIELDS(GC_SIGN_IN_MONTH_PANEL_FIELDS))

} // namespace Game
