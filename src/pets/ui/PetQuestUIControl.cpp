/*
 * Runs the quest dispatch screen: a list of offered quests beside the details of the selected one,
 * with actions to send pets, collect, finish early, cancel or reset. SetData queries the manager
 * for the offer, then redraws the details and the list; the actions end by calling it once their
 * request succeeds. _NowSelectPetQuestData is the state they share, and the list marks it by
 * object identity. Update drives the countdown and logs in again when the game day changes.
 * Replies and confirmations can arrive after the panel is gone, so their callbacks hold a handle
 * and test it.
 */
#include "pets/ui/PetQuestUIControl.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/data/LoginInfo.h"
#include "account/model/AccountManager.h"
#include "content/LocalizationText.h"
#include "content/PublicVariableStaticData.h"
#include "core/EngineHelper.h"
#include "core/TimeHelper.h"
#include "core/ui/CanvasControl.h"
#include "core/ui/MessageBoxControl.h"
#include "engine/base/Log.h"
#include "engine/core/Time.h"
#include "items/ItemManager.h"
#include "items/ItemScreenServices.h"
#include "items/data/DropManagerStaticData.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "pets/PetFateManager.h"
#include "pets/PetQuest.h"
#include "pets/PetQuestManager.h"
#include "pets/data/PetQuestStaticData.h"
#include "pets/ui/PetQuestItemUI.h"
#include "pets/ui/PetRewardUIControl.h"

namespace Game {

namespace {

std::string LocalizedQuestText(const std::string& key) {
    return LocalizationText::Get(key);
}

// Without account data the balance counts as 0, so any positive price is treated as too high.
std::int64_t AccountGold() {
    AccountData* data = ItemAccountModel::CurrentData();
    return data && data->Info ? data->Info->Gold() : 0;
}

// The item row id of the owned pet sent first on the quest; empty when it is no longer owned.
std::string FirstDispatchedPetId(const PetQuestData& quest) {
    AccountManager* account = ItemAccountModel::Current();
    if (!quest.PetDispatchData || quest.PetDispatchData->DispatchPetID.empty() || !account || !account->ItemManager)
        return {};
    const auto pet = account->ItemManager->GetItemByUID(quest.PetDispatchData->DispatchPetID.front());
    const auto row = pet ? pet->ItemStaticData() : nullptr;
    return row ? row->Value : std::string();
}

// Finds the quest object inside the given state. The selection has to be that very object, because
// DisplayPetQuestItem compares pointers and not ids.
std::shared_ptr<PetQuestData> QuestOf(const PetQuest* state, const std::string& questId) {
    if (!state) return nullptr;
    for (const auto& quest : state->QuestList)
        if (quest && quest->QuestID == questId) return quest;
    return nullptr;
}

} // namespace

// Without a canvas the callback still runs, at once and with null, so a caller has to test its
// argument.
void PetQuestUIControl::GetPanel(std::function<void(PetQuestUIControl*)> callback) {
    CanvasControl* canvas = CanvasControl::Instance();
    if (!canvas) {
        if (callback) callback(nullptr);
        return;
    }
    canvas->GetPanelAsync<PetQuestUIControl>(Name, std::move(callback));
}

// Turns a fraction into a whole percentage, capped at 100 and rounded down: 0.756 gives "75%" and
// 1.2 gives "100%". Rounding down keeps a rate just under 1 from being shown as certain.
std::string PetQuestUIControl::RateText(float rate) {
    const float percent = std::min(rate * 100.0f, 100.0f);
    return std::to_string(static_cast<int>(std::floor(percent))) + "%";
}

void PetQuestUIControl::OnAwake() {
    Listen(StartButton, &PetQuestUIControl::OnStart);
    Listen(RewardButton, &PetQuestUIControl::OnReward);
    Listen(CancelButton, &PetQuestUIControl::OnCancel);
    Listen(FastComplateButton, &PetQuestUIControl::OnReward_Fast);
    Listen(SelectPetButton, &PetQuestUIControl::OnSelectDispatchPet);
    Listen(ResetButton, &PetQuestUIControl::OnResetQuest);
}

// The manager is looked up at each use and not kept, so a callback that runs later works with the
// account current at that time. The pointer is not owned and is null without an account.
PetQuestManager* PetQuestUIControl::Manager() const {
    AccountManager* account = ItemAccountModel::Current();
    return account ? account->PetQuestManager.get() : nullptr;
}

void PetQuestUIControl::SetData() {
    // The list is wired before the manager is checked, and only once, so later calls merely refill
    // it.
    if (!listReady_) {
        ListCells(QuestDataLoopScrollRect.Get(), QuestCellTemplate.Get(), &PetQuestUIControl::DisplayPetQuestItem);
        listReady_ = true;
    }
    PetQuestManager* manager = Manager();
    if (!manager) return;
    manager->QueryQuest([self = Self()](std::shared_ptr<PetQuest> state) {
        PetQuestUIControl* panel = self.Get();
        if (!state || !panel) return;
        const auto& quests = state->QuestList;
        // Only an empty selection is replaced by the first quest. Actions that want to keep a
        // quest selected therefore set it before calling SetData, and ShowReward clears it to fall
        // back to the first.
        if (!panel->_NowSelectPetQuestData && !quests.empty()) panel->_NowSelectPetQuestData = quests.front();
        // Finished quests whose reward is still waiting keep their dispatch record and are counted
        // as well: two such records among five quests show "2/5".
        const auto dispatched = std::count_if(quests.begin(), quests.end(),
                                              [](const auto& quest) { return quest && quest->PetDispatchData; });
        EngineHelper::SetTextValue(panel->QuestCountText.Get(),
                                   std::to_string(dispatched) + "/" + std::to_string(quests.size()));
        panel->RefreshQuestInfo();
        // The refill comes after the selection is settled, because DisplayPetQuestItem reads the
        // selection to mark its cell.
        if (eng::ui::RecyclingList* list = panel->QuestDataLoopScrollRect.Get()) {
            list->SetTotalCount(static_cast<int>(quests.size()));
            list->RefillCells();
        }
    });
}

// Reads the offer the manager holds when the cell is drawn, not the one the list was sized for, so
// the index is checked against the current list.
void PetQuestUIControl::DisplayPetQuestItem(eng::GameObject& cell, int index) {
    PetQuestManager* manager = Manager();
    const auto state = manager ? manager->PetQuest() : nullptr;
    if (!state || index < 0 || static_cast<std::size_t>(index) >= state->QuestList.size()) return;
    auto* item = cell.GetComponent<PetQuestItemUI>();
    if (!item) return;
    const auto& quest = state->QuestList[static_cast<std::size_t>(index)];
    item->SetData(quest);
    EngineHelper::SetActivity(item->Select.Get(), quest == _NowSelectPetQuestData);
    item->onClick = Bind(&PetQuestUIControl::OnPetQuestItemClick);
}

void PetQuestUIControl::OnPetQuestItemClick(PetQuestItemUI* cell) {
    if (!cell) return;
    _NowSelectPetQuestData = cell->PetQuestData;
    RefreshQuestInfo();
    // Moves the mark without refilling the list. All live cells are cleared before the clicked one
    // is marked, since it is among them and would lose its mark in the other order. Cells that
    // scroll into view later get theirs from DisplayPetQuestItem.
    if (eng::ui::RecyclingList* list = QuestDataLoopScrollRect.Get()) {
        for (eng::GameObject* each : list->ActiveCells())
            if (auto* item = each->GetComponent<PetQuestItemUI>()) EngineHelper::SetActivity(item->Select.Get(), false);
    }
    EngineHelper::SetActivity(cell->Select.Get(), true);
}

// Pets can be picked only for a quest that has not been sent yet. Opening the choice reports
// nothing by itself; the slots change with the first click that reaches OnPetDispatchItemClick.
void PetQuestUIControl::OnSelectDispatchPet() {
    if (!_NowSelectPetQuestData || _NowSelectPetQuestData->PetDispatchData || !PetQuestDispatchSelectUI) return;
    PetQuestDispatchSelectUI->SetData(_NowSelectPetQuestData);
    PetQuestDispatchSelectUI->onClick = Bind(&PetQuestUIControl::OnPetDispatchItemClick);
}

// A null pet hides the slot. The slot index is not checked here, so callers must keep it below the
// size of PetIconControlList.
void PetQuestUIControl::ShowPetSlot(std::size_t slot, const ItemPtr& pet) {
    PetIconControl* icon = PetIconControlList[slot].Get();
    if (!icon) return;
    EngineHelper::SetActivity(icon, pet != nullptr);
    if (pet) icon->SetData(pet->ItemStaticData());
}

// Receives each report of the pet choice, including the empty one from its OnCancel. With two pets
// chosen and four slots, slots 0 and 1 are filled and the other two are hidden.
void PetQuestUIControl::OnPetDispatchItemClick(const std::vector<ItemPtr>& chosen) {
    for (std::size_t i = 0; i < PetIconControlList.size(); ++i)
        ShowPetSlot(i, i < chosen.size() ? chosen[i] : nullptr);
    const auto row = _NowSelectPetQuestData ? _NowSelectPetQuestData->PetQuestStaticData() : nullptr;
    if (row) {
        AccountManager* account = ItemAccountModel::Current();
        const auto fates = account && account->PetFateManager ? account->PetFateManager->GetPetFateData(false)
                                                              : std::shared_ptr<PetFateData>();
        const std::vector<ItemPtr> selected =
            PetQuestDispatchSelectUI ? PetQuestDispatchSelectUI->SelectedPet : std::vector<ItemPtr>();
        EngineHelper::SetTextValue(QuestComplateRateText.Get(),
                                   RateText(PetQuestManager::QuestSuccessRateByPet(*row, fates.get(), selected)));
        // The count text is red-flagged or not by colour alone: with 3 pets needed, 2 chosen gives
        // UnmetColor and 3 gives MetColor. The text itself was written by RefreshQuestInfo.
        EngineHelper::SetTextColor(NeedPetCountText.Get(),
                                   static_cast<int>(chosen.size()) < row->NeedPetCount ? UnmetColor : MetColor);
    }
    RefreshQuestConditionInfo();
}

// Redraws all details from the selection. The pet slots are emptied first, so pets of the quest
// shown before do not linger. What follows depends on three cases: no quest, a quest not yet sent,
// and a sent quest that is either running or complete.
void PetQuestUIControl::RefreshQuestInfo() {
    for (std::size_t i = 0; i < PetIconControlList.size(); ++i)
        ShowPetSlot(i, nullptr);
    const auto& quest = _NowSelectPetQuestData;
    EngineHelper::SetActivity(EmptyQuestObject.Get(), !quest);
    const auto row = quest ? quest->PetQuestStaticData() : nullptr;
    // Set again below only for a dispatch still running. This ties the single refresh that Update
    // requests after the end time to a countdown that was really shown.
    countingDown_ = false;
    // Everything that belongs to a quest is blanked or hidden here, because the panel keeps its
    // objects between quests and would go on showing the last one.
    if (!quest) {
        for (eng::ui::Text* text :
             {NeedPetCountText.Get(), TimeText.Get(), QuestConditionText.Get(), QuestComplateRateText.Get()})
            EngineHelper::SetTextValue(text, "");
        if (TimeBar) TimeBar->SetFillAmount(0.0f);
        EngineHelper::SetActivity(TimeObject.Get(), false);
        EngineHelper::SetActivity(ComplateObject.Get(), false);
        for (eng::ui::Button* button :
             {StartButton.Get(), RewardButton.Get(), CancelButton.Get(), FastComplateButton.Get()})
            EngineHelper::SetActivity(button, false);
        if (ItemListUIControl) ItemListUIControl->SetItems(Game::ItemListUIControl::ItemList{});
        return;
    }
    const bool complete = quest->IsComplate();
    const auto& dispatch = quest->PetDispatchData;
    EngineHelper::SetActivity(ComplateObject.Get(), complete);
    EngineHelper::SetActivity(TimeObject.Get(), !complete);
    RefreshQuestConditionInfo();
    // The buttons follow from the two values above: Start needs a quest without a dispatch, Reward
    // a complete one, and Cancel a dispatch that is not complete yet.
    EngineHelper::SetActivity(StartButton.Get(), !dispatch);
    EngineHelper::SetActivity(RewardButton.Get(), complete);
    EngineHelper::SetActivity(CancelButton.Get(), dispatch && !complete);
    const int needPets = row ? row->NeedPetCount : 0;
    EngineHelper::SetTextValue(NeedPetCountText.Get(),
                               LocalizationText::GetFormat("UI_PetQuest_PetNotEnough", needPets));
    if (dispatch) {
        if (complete) {
            EngineHelper::SetTextValue(TimeText.Get(), "00:00:00");
            if (TimeBar) TimeBar->SetFillAmount(1.0f);
            EngineHelper::SetActivity(FastComplateButton.Get(), false);
        } else {
            EngineHelper::SetActivity(FastComplateButton.Get(), true);
            EngineHelper::SetTextValue(FastComplateCostGoldText.Get(),
                                       std::to_string(dispatch->FastComplateCostGold()));
            // No time text is written for a running dispatch; Update fills the text and bar from
            // _EndTime, which is set just below.
            countingDown_ = true;
        }
        AccountManager* account = ItemAccountModel::Current();
        // The dispatch stores UIDs, which are looked up among the owned items. The loop stops at
        // the shorter of the two lists, and a pet that is not found leaves its slot hidden.
        for (std::size_t i = 0; i < PetIconControlList.size() && i < dispatch->DispatchPetID.size(); ++i) {
            const auto pet = account && account->ItemManager
                                 ? account->ItemManager->GetItemByUID(dispatch->DispatchPetID[i])
                                 : nullptr;
            ShowPetSlot(i, pet);
        }
        _EndTime = dispatch->FinishTime;
        EngineHelper::SetTextValue(QuestComplateRateText.Get(), RateText(dispatch->SuccessRate));
    } else {
        // This end time is always in the past, so Update returns before it could write a countdown
        // over the quest's duration.
        _EndTime = eng::DateTime::MinValue;
        EngineHelper::SetTextValue(TimeText.Get(), PetQuestItemUI::DurationText(row ? row->CostMins : 0));
        if (TimeBar) TimeBar->SetFillAmount(0.0f);
        EngineHelper::SetTextValue(QuestComplateRateText.Get(), "0%");
        EngineHelper::SetActivity(FastComplateButton.Get(), false);
    }
    Game::ItemListUIControl::ItemList preview;
    if (row) {
        AccountData* data = ItemAccountModel::CurrentData();
        const auto drops =
            DropManagerStaticData::GetShowItemDrops(row->Drop_Big, data ? data->VersionControlInfo : std::string());
        // Each drop becomes a temporary item built from its row, made only for display and not
        // added to the account. Drops without a row are skipped.
        for (const auto& [itemId, count] : drops) {
            auto itemRow = ItemStaticData::GetStaticData(itemId);
            if (!itemRow) continue;
            auto item = std::make_shared<ItemData>(std::move(itemRow), 0, 0);
            item->Count = count;
            preview.push_back(std::move(item));
        }
    }
    // Also runs with an empty list when the quest has no row, which removes the preview of the
    // quest shown before.
    if (ItemListUIControl) ItemListUIControl->SetItems(std::move(preview));
}

// Writes one coloured line for each known condition of the quest. It is called when the details
// are redrawn and again after each reported change of the pet choice.
void PetQuestUIControl::RefreshQuestConditionInfo() {
    const auto row = _NowSelectPetQuestData ? _NowSelectPetQuestData->PetQuestStaticData() : nullptr;
    if (!row) return;
    std::vector<ItemPtr> chosen;
    // A choice counts only while its panel is open; otherwise the conditions are tested against an
    // empty list of pets.
    if (PetQuestDispatchSelectUI && PetQuestDispatchSelectUI->gameObject().activeSelf())
        chosen = PetQuestDispatchSelectUI->SelectedPet;
    std::string lines;
    for (const auto& conditionId : row->ConditionList()) {
        const auto condition = PetQuestConditionStaticData::GetStaticData(conditionId);
        if (!condition) continue;
        // Meeting a condition in either way is enough; the ability check is skipped when the type
        // check already succeeds.
        const bool met =
            PetQuestManager::MeetsByType(*condition, chosen) || PetQuestManager::MeetsByAbility(conditionId, chosen);
        lines += EngineHelper::AddColorTag(LocalizedQuestText(condition->Info), met ? MetColor : UnmetColor) + "\n";
    }
    EngineHelper::SetTextValue(QuestConditionText.Get(), lines);
}

// Sends the chosen pets on the selected quest once there are enough of them. With 3 needed and 2
// chosen, only a message appears and the choice stays as it is. More than the needed number is
// accepted here.
void PetQuestUIControl::OnStart() {
    const auto quest = _NowSelectPetQuestData;
    const auto row = quest ? quest->PetQuestStaticData() : nullptr;
    PetQuestManager* manager = Manager();
    if (!row || !manager) return;
    const std::vector<ItemPtr> chosen =
        PetQuestDispatchSelectUI ? PetQuestDispatchSelectUI->SelectedPet : std::vector<ItemPtr>();
    if (static_cast<int>(chosen.size()) < row->NeedPetCount) {
        MessageBoxControl::ShowMessage(LocalizedQuestText("UI_MsgBox_Msg"),
                                       LocalizationText::GetFormat("UI_PetQuest_PetNotEnough", row->NeedPetCount));
        return;
    }
    std::vector<std::string> uids;
    for (const auto& pet : chosen)
        if (pet) uids.push_back(pet->UID());
    // The id is copied for the callback, which uses it to find the quest again in the manager's
    // state after the reply.
    const std::string questId = quest->QuestID;
    manager->DispatchQuest(questId, uids, [self = Self(), questId] {
        PetQuestUIControl* panel = self.Get();
        if (!panel) return;
        // Closing the choice reports an empty selection, which clears the pet slots and rewrites
        // rate and conditions. It comes before SetData so that the redraw of the sent quest has
        // the last word.
        if (panel->PetQuestDispatchSelectUI) panel->PetQuestDispatchSelectUI->OnCancel();
        PetQuestManager* quests = panel->Manager();
        panel->_NowSelectPetQuestData = QuestOf(quests ? quests->PetQuest().get() : nullptr, questId);
        // Must be set before SetData refills the list, since PetQuestItemUI reads and clears the
        // flag when it fills its cell.
        if (panel->_NowSelectPetQuestData && panel->_NowSelectPetQuestData->PetDispatchData)
            panel->_NowSelectPetQuestData->PetDispatchData->JustStart = true;
        panel->SetData();
    });
}

// Shared end of the normal and the early completion. A null result changes nothing, so the quest
// stays selected. Otherwise the selection is dropped and SetData picks the first quest of the
// offer.
void PetQuestUIControl::ShowReward(const std::string& petId, const std::shared_ptr<ComplatePetQuestResult>& result) {
    if (!result) return;
    _NowSelectPetQuestData.reset();
    const std::string message = result->IsPerfect
                                    ? LocalizationText::GetFormat("UI_Pet_Quest_ComplateMsg_Perfact", petId)
                                    : LocalizationText::GetFormat("UI_Pet_Quest_ComplateMsg_Normal", std::string());
    // The pet's id is passed on only for a perfect result; for a normal one both the message and
    // the panel receive an empty string.
    PetRewardUIControl::ShowPanel(message, result->RewardItems.Items, result->IsPerfect ? petId : std::string(),
                                  nullptr, true);
    SetData();
}

void PetQuestUIControl::OnReward() {
    const auto quest = _NowSelectPetQuestData;
    PetQuestManager* manager = Manager();
    if (!quest || !quest->IsComplate() || !manager) return;
    // Read before the request is sent and bound into the callback, so ShowReward does not need the
    // quest's dispatch record once the quest has been completed.
    const std::string petId = FirstDispatchedPetId(*quest);
    manager->ComplateQuest(quest->QuestID, Bind(&PetQuestUIControl::ShowReward, petId));
}

// The currency's name comes from its item row; without that row the message is formatted with an
// empty name.
void PetQuestUIControl::ShowGoldShort() {
    const auto gold = ItemStaticData::GetStaticData(ItemStaticData::GoldItemID);
    MessageBoxControl::ShowMessage(
        LocalizedQuestText("UI_MsgBox_Confirm"),
        LocalizationText::GetFormat("UI_MsgBox_DKPNotEnough", gold ? gold->ItemName() : std::string()));
}

// Finishes a sent quest early for gold. The balance is compared before the player is asked, and a
// balance equal to the price is enough. The callbacks carry only ids, and the panel is tested
// twice: after the confirmation and again after the manager's reply.
void PetQuestUIControl::OnReward_Fast() {
    const auto quest = _NowSelectPetQuestData;
    if (!quest || !quest->PetDispatchData) return;
    const int price = quest->PetDispatchData->FastComplateCostGold();
    if (AccountGold() < price) {
        ShowGoldShort();
        return;
    }
    const std::string petId = FirstDispatchedPetId(*quest);
    const std::string questId = quest->QuestID;
    Ask(LocalizedQuestText("UI_MsgBox_Confirm"),
        LocalizationText::GetFormat("UI_Pet_Quest_FastComplateCheckMsg", price), [self = Self(), questId, petId] {
            PetQuestUIControl* panel = self.Get();
            PetQuestManager* manager = panel ? panel->Manager() : nullptr;
            if (!manager) return;
            manager->ComplateQuest_Fast(questId, [self, petId](std::shared_ptr<ComplatePetQuestResult> result) {
                if (PetQuestUIControl* again = self.Get()) again->ShowReward(petId, result);
            });
        });
}

// Only asks for confirmation; the quest is recalled when the player agrees. The id is captured at
// this point, so a selection changed in the meantime does not alter which quest is cancelled.
void PetQuestUIControl::OnCancel() {
    const auto quest = _NowSelectPetQuestData;
    if (!quest) return;
    const std::string questId = quest->QuestID;
    Ask(LocalizedQuestText("UI_MsgBox_Confirm"), LocalizedQuestText("UI_PetQuest_CancelCheckMsg"),
        [self = Self(), questId] {
            PetQuestUIControl* panel = self.Get();
            PetQuestManager* manager = panel ? panel->Manager() : nullptr;
            if (!manager) return;
            manager->CancelDispatchQuest(questId, [self](std::shared_ptr<PetQuestData> cancelled) {
                PetQuestUIControl* again = self.Get();
                if (!again || !cancelled) return;
                // The returned quest becomes the selection before SetData runs, which keeps it
                // because the selection is not null. A null reply leaves the screen unchanged.
                again->_NowSelectPetQuestData = std::move(cancelled);
                again->SetData();
            });
        });
}

void PetQuestUIControl::OnResetQuest() {
    const int price = PublicVariableStaticData::PetQuestResetGold();
    Ask(LocalizedQuestText("UI_MsgBox_Confirm"), LocalizationText::GetFormat("UI_Pet_QuestResetCostMsg", price),
        [self = Self(), price] {
            PetQuestUIControl* panel = self.Get();
            PetQuestManager* manager = panel ? panel->Manager() : nullptr;
            if (!manager) return;
            // The balance is checked after the confirmation, unlike in OnReward_Fast. The price
            // was captured with the question, so it is compared with the amount the player agreed
            // to.
            if (AccountGold() < price) {
                panel->ShowGoldShort();
                return;
            }
            manager->ResetQuest([self](std::shared_ptr<PetQuest> state) {
                if (PetQuestUIControl* again = self.Get(); again && state) again->SetData();
            });
        });
}

// Logs in again with the current account's info. _ReLogin blocks a second attempt while one is
// running, and the day is noted before the call, so it counts as tried whatever the outcome. A
// quest offer is not fetched here: the reply sets _NeedUpdate, and the next Update calls SetData.
void PetQuestUIControl::ReLogin() {
    AccountManager* account = ItemAccountModel::Current();
    if (!account || !account->AccountData || !account->AccountData->Info) return;
    _ReLogin = true;
    reLoginDay_ = TimeHelper::NowTime().Date();
    account->Login(LoginInfo(*account->AccountData->Info), [self = Self()](std::shared_ptr<WWWError> error,
                                                                           std::shared_ptr<AccountInfoList>) {
        if (error)
            eng::log::Warning("pet dispatch screen: the day's login again failed; next try on the next game day");
        // The kept offer belongs to the old day whatever the login's outcome, and also when the screen has gone
        // meanwhile: the next query asks the server.
        AccountManager* model = ItemAccountModel::Current();
        if (model && model->PetQuestManager) model->PetQuestManager->SetPetQuest(nullptr);
        PetQuestUIControl* panel = self.Get();
        if (!panel) return;
        panel->_NeedUpdate = true;
        panel->_ReLogin = false;
    });
}

// Handles at most one matter per frame, in this order: a requested refresh, a change of game day,
// then the countdown. The flag is cleared before SetData so that a refresh requested during that
// call is kept for the next frame.
void PetQuestUIControl::Update() {
    if (_NeedUpdate) {
        _NeedUpdate = false;
        SetData();
        return;
    }
    PetQuestManager* manager = Manager();
    AccountData* data = ItemAccountModel::CurrentData();
    const eng::DateTime now = TimeHelper::NowTime();
    // A failed login leaves LastLogin on the old day, so attempts are limited to one per game day; otherwise every
    // frame after a failure would log in again.
    if (!_ReLogin && manager && manager->PetQuest() && data && data->Info &&
        data->Info->LastLogin.DayOfYear() != now.DayOfYear() && reLoginDay_ != now.Date()) {
        ReLogin();
        return;
    }
    // Without a selection there is no end time to count towards. The day check above still runs in
    // that case.
    if (!_NowSelectPetQuestData) return;
    if (_EndTime < now) {
        // A frame that jumps past the end (a long pause, a clock change) still refreshes once to show the reward.
        if (countingDown_) {
            countingDown_ = false;
            _NeedUpdate = true;
        }
        return;
    }
    const eng::TimeSpan remaining = _EndTime - now;
    const auto row = _NowSelectPetQuestData->PetQuestStaticData();
    EngineHelper::SetTextValue(TimeText.Get(), PetQuestItemUI::CountdownText(remaining));
    if (TimeBar) TimeBar->SetFillAmount(PetQuestItemUI::Progress(remaining, row ? row->CostMins : 0));
    const auto& dispatch = _NowSelectPetQuestData->PetDispatchData;
    // IsComplate is asked each frame, so the early-finish button disappears when the quest
    // completes, even before the refresh. The price is rewritten along with it.
    const bool showFast = dispatch && !_NowSelectPetQuestData->IsComplate();
    EngineHelper::SetActivity(FastComplateButton.Get(), showFast);
    if (showFast)
        EngineHelper::SetTextValue(FastComplateCostGoldText.Get(), std::to_string(dispatch->FastComplateCostGold()));
    // Requests the refresh one frame ahead: with 0.01 s left and a last frame of 0.02 s the
    // difference is negative, so the next frame queries the quests again. If a long frame skips
    // this moment, the countingDown_ branch above does it instead.
    if (remaining.TotalSeconds() - eng::Time::deltaTime() < 0) _NeedUpdate = true;
}

ENG_RECORD_DEFINE(PetQuestUIControl, ENG_LISTED_FIELDS(GC_PET_QUEST_UI_CONTROL_FIELDS))

} // namespace Game
