/*
 * Runs the stored-team ladder's lobby page: it lists opponents, tracks the breaks, asks for the
 * break reward and starts fights. Init builds the rows once and sends the first queries; redraws
 * go through RefreshData, which reads the data AIPVPManager holds rather than a reply. The row
 * arrays filled there decide what OnEnterScene accepts. Two orders are kept apart: the manager's
 * AIPVPOrder, changed by the order button, and LastOrder, used for attacks. Each
 * ConnectionUI::Show is matched by a Hide in its request's callback.
 */
#include "challenges/ui/AIPVPPanel.h"

#include <algorithm>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/model/AccountManager.h"
#include "challenges/AIPVPManager.h"
#include "challenges/ChallengeScreenParts.h"
#include "challenges/data/AIFightData.h"
#include "challenges/data/AIPVPEnemyInfo.h"
#include "challenges/data/AIPVPExtraRewardData.h"
#include "challenges/data/AIPVPOrder.h"
#include "challenges/ui/SetOrderPanel.h"
#include "content/LocalizationText.h"
#include "core/ClientServices.h"
#include "core/model/GameControl.h"
#include "core/ui/ConnectionUI.h"
#include "core/ui/LobbyPanelOpener.h"
#include "core/ui/MessageBoxControl.h"
#include "engine/assets/Instantiate.h"
#include "items/ItemManager.h"
#include "items/data/ItemData.h"
#include "items/data/Screens.h"
#include "net/http/WWWError.h"
#include "progression/data/SceneStaticData.h"
#include "social/data/RankData.h"
#include "social/ui/widgets/RankItemUI.h"
#include "stage/LoadLevelInfo.h"
#include "stage/StageEntry.h"

namespace Game {

ENG_RECORD_DEFINE(AIPVPPanel, ENG_FIELD(PassRewardSprite), ENG_FIELD(NormalRewardSprite), ENG_FIELD(RewardButtons),
                  ENG_FIELD(ProgressImages), ENG_LISTED_FIELDS(GC_AIPVP_PANEL_FIELDS))

namespace {

AIPVPManager* Ladder() {
    return AIPVPPanel::Manager<AIPVPManager>();
}

void Box(const char* content) {
    MessageBoxControl::ShowMessage(LocalizationText::Get("UI_MsgBox_Msg"), LocalizationText::Get(content),
                                   [](MessageBoxControl::eMessageBoxResult) {});
}

int OwnedEntryItems() {
    // Without an item manager the player counts as owning none, so OnEnterScene refuses the fight.
    const ItemManager* items = AIPVPPanel::Manager<ItemManager>();
    return items ? items->GetItemCount(AIPVPManager::EnterItemID) : 0;
}

} // namespace

void AIPVPPanel::ShowPanel(std::function<void(AIPVPPanel*)> inCallback) {
    LobbyPanelOpener::Open<AIPVPPanel>(
        std::move(inCallback), [](std::function<void(AIPVPPanel*)> reopened) { ShowPanel(std::move(reopened)); });
}

void AIPVPPanel::OnAwake() {
    Listen(OrderButton, &AIPVPPanel::OnSetOrder);
    Listen(ResetButton, &AIPVPPanel::OnResetEnemy);
    Listen(RecordButton, &AIPVPPanel::OnShowRecords);
    Listen(RewardButton1, &AIPVPPanel::OnShowReward, 1);
    Listen(RewardButton2, &AIPVPPanel::OnShowReward, 2);
    Listen(RewardButton3, &AIPVPPanel::OnShowReward, 3);
}

void AIPVPPanel::Init() {
    // Rows present mean an earlier Init has done the set-up; running it again would double the
    // rows and their listeners.
    if (!RankItems.empty()) {
        RefreshData();
        return;
    }
    AIPVPManager* ladder = Ladder();
    if (ladder) {
        // The opponents' reply closes this wait in OnFirstEnemys; the order's reply does not touch
        // it.
        ConnectionUI::Show("");
        ladder->GetOrder([](std::shared_ptr<WWWError>, std::shared_ptr<Game::AIPVPOrder> reply) {
            // The saved order is taken once per process; a failed reply leaves the default.
            if (LastOrder) return;
            const auto account = GameControl::Existing() ? GameControl::Existing()->AccountData() : nullptr;
            // The default order is sized by the number of the player's roles, then overwritten by
            // the saved one if the reply has it.
            LastOrder = std::make_shared<Game::AIPVPOrder>(account ? static_cast<int>(account->RoleMap.size()) : 0);
            if (reply) LastOrder->Copy(*reply);
        });
        ladder->QueryEnemys(Bind(&AIPVPPanel::OnFirstEnemys));
    }
    if (Game::SetOrderPanel* order = SetOrderPanel.Get()) order->gameObject().SetActive(false);
    if (eng::GameObject* records = RecordPanel.Get()) records->SetActive(false);
    eng::GameObject* source = RankItemTemplate.Get();
    if (!source) return;
    // The template is switched off so that it does not show as a row of its own; each copy is
    // switched on below.
    source->SetActive(false);
    eng::GameObject* parent =
        source->transform().parent() ? &source->transform().parent()->gameObject() : &gameObject();
    for (int k = 0; k < RowCount; ++k) {
        eng::GameObject* row = eng::Instantiate(*source, parent);
        row->SetName("RankItem_" + std::to_string(k));
        row->SetActive(true);
        RankItems.emplace_back(row->GetOrAddComponent<RankItemUI>());
        // The listener carries the row number k, by which OnEnterScene looks up the opponent of
        // the latest refresh.
        if (eng::GameObject* fight = Child(*row, "FightButton"))
            if (auto* button = fight->GetComponent<eng::ui::Button>()) Listen(*button, &AIPVPPanel::OnEnterScene, k);
    }
}

// The error is not looked at: the wait is closed first in any case, then the page is drawn if the
// manager holds opponents. The reward check follows here and not in RefreshData, so later redraws
// do not ask for the reward again.
void AIPVPPanel::OnFirstEnemys(std::shared_ptr<WWWError>, std::shared_ptr<AIPVPEnemyInfo>) {
    ConnectionUI::Hide("");
    AIPVPManager* ladder = Ladder();
    if (!ladder || !ladder->AIPVPEnemyInfo) return;
    RefreshData();
    ProcessReward();
}

// Gives none for a row number outside the latest refresh, so callers need no range check.
std::shared_ptr<AccountInfo> AIPVPPanel::RowOpponent(int inRow) const {
    return inRow >= 0 && inRow < static_cast<int>(rowOpponents_.size()) ? rowOpponents_[static_cast<std::size_t>(inRow)]
                                                                        : nullptr;
}

bool AIPVPPanel::IsRowOpen(int inRow) const {
    return inRow >= 0 && inRow < static_cast<int>(rowOpen_.size()) && rowOpen_[static_cast<std::size_t>(inRow)];
}

void AIPVPPanel::RefreshData() {
    AIPVPManager* ladder = Ladder();
    const auto info = ladder ? ladder->AIPVPEnemyInfo : nullptr;
    if (!info) return;
    if (Rank) Rank->text = LocalizationText::Get("UI_Activity_AIPVPNowRank") + std::to_string(info->Rank);
    if (EnterItem) EnterItem->text = std::to_string(OwnedEntryItems());

    // Opponents to beat and beaten ones, weakest first, ties by name.
    std::vector<std::pair<std::shared_ptr<AccountInfo>, bool>> list;
    for (const auto& enemy : info->Enemys)
        if (enemy) list.emplace_back(enemy, true);
    for (const auto& beaten : info->Breaks)
        if (beaten) list.emplace_back(beaten, false);
    // Open and beaten opponents are sorted together; the flag in the pair is not compared, so
    // beating one does not by itself move it.
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
        if (a.first->FightValue != b.first->FightValue) return a.first->FightValue < b.first->FightValue;
        return a.first->Name < b.first->Name;
    });
    // Cleared to the full row count first, so a row beyond the end of the list has no opponent and
    // cannot start a fight.
    rowOpponents_.assign(RankItems.size(), nullptr);
    rowOpen_.assign(RankItems.size(), false);
    for (std::size_t k = 0; k < RankItems.size() && k < list.size(); ++k) {
        RankItemUI* row = RankItems[k].Get();
        if (!row) continue;
        RankData data;
        data.SetInfo(*list[k].first);
        data.Value = list[k].first->FightValue;
        row->SetRankData(data);
        rowOpponents_[k] = list[k].first;
        rowOpen_[k] = list[k].second;
        if (eng::GameObject* mark = Child(row->gameObject(), "Break")) mark->SetActive(!list[k].second);
        if (eng::GameObject* fight = Child(row->gameObject(), "FightButton"))
            if (auto* button = fight->GetComponent<eng::ui::Button>()) button->interactable = list[k].second;
    }

    // The break track: one pip per break; the buttons of the rewards reached lit.
    const int breaks = static_cast<int>(info->Breaks.size());
    // The buttons go back to normal first, since the loop below can only light them.
    for (const auto& button : RewardButtons)
        if (eng::ui::Image* image = button.Get()) image->sprite = NormalRewardSprite;
    for (std::size_t k = 0; k < ProgressImages.size(); ++k) {
        eng::ui::Image* pip = ProgressImages[k].Get();
        if (!pip) continue;
        const bool shown = static_cast<int>(k) < breaks;
        pip->gameObject().SetActive(shown);
        // Three breaks reach one reward: with 7 breaks, pips 0 to 6 show, and pips 2 and 5 light
        // buttons 0 and 1.
        const std::size_t reward = k / 3;
        if (shown && k % 3 == 2 && reward < RewardButtons.size())
            if (eng::ui::Image* image = RewardButtons[reward].Get()) image->sprite = PassRewardSprite;
    }
    // The fill is breaks over pips, so 6 of 9 gives about 0.67; without pips the divisor 1 avoids
    // a division by zero.
    const float pips = ProgressImages.empty() ? 1.0f : static_cast<float>(ProgressImages.size());
    if (ProgressSliderImage) ProgressSliderImage->SetFillAmount(static_cast<float>(breaks) / pips);
}

// Asks for the reward only while the held data names one through GetRewardID.
void AIPVPPanel::ProcessReward() {
    AIPVPManager* ladder = Ladder();
    if (!ladder || !ladder->AIPVPEnemyInfo || !ladder->AIPVPEnemyInfo->GetRewardID()) return;
    ladder->GetExtraReward(Bind(&AIPVPPanel::OnExtraReward));
}

void AIPVPPanel::OnExtraReward(std::shared_ptr<WWWError>, std::shared_ptr<AIPVPExtraRewardData> reply) {
    // No reply means no items to show; the error itself is not reported here.
    if (!reply) return;
    RefreshData();
    OpenScreen(RewardPopupScreen,
               {.title = LocalizationText::Get("UI_Activity_AIPVPGetBigReward"), .items = reply->Items, .merge = true});
}

void AIPVPPanel::OnSetOrder() {
    AIPVPManager* ladder = Ladder();
    Game::SetOrderPanel* panel = SetOrderPanel.Get();
    if (!ladder || !panel) return;
    // Works on a copy, or on a default order when none is held, so the manager's order changes
    // only in the callback.
    const Game::AIPVPOrder saved = ladder->AIPVPOrder ? *ladder->AIPVPOrder : Game::AIPVPOrder();
    panel->ShowPanel(saved, [](std::shared_ptr<Game::AIPVPOrder> order) {
        // The manager is fetched again because the callback may run later, when the earlier
        // pointer need not hold any more.
        AIPVPManager* current = Ladder();
        if (!order || !current) return;
        if (current->AIPVPOrder && current->AIPVPOrder->IsSame(*order)) return;
        if (!current->AIPVPOrder) current->AIPVPOrder = std::make_shared<Game::AIPVPOrder>();
        // The held order is updated at once, without waiting for the server's answer to SetOrder.
        current->AIPVPOrder->Copy(*order);
        current->SetOrder(*order);
    });
}

void AIPVPPanel::OnResetEnemy() {
    AIPVPManager* ladder = Ladder();
    if (!ladder) return;
    ConnectionUI::Show("");
    ladder->ResetEnemys(Bind(&AIPVPPanel::OnReset));
}

void AIPVPPanel::OnReset(std::shared_ptr<WWWError> error, std::shared_ptr<AIPVPEnemyInfo>) {
    ConnectionUI::Hide("");
    // Only this error gets a message of its own; after any other the page is redrawn from the data
    // the manager holds.
    if (error && error->ID == AIPVPManager::ResetNoFastError) {
        Box("UI_Activity_AIPVPResetTime");
        return;
    }
    RefreshData();
}

void AIPVPPanel::OnShowReward(int inReward) {
    // OnAwake binds 1 to 3, so the last choice stands for reward 1.
    const char* drop = inReward == 3 ? "87004" : (inReward == 2 ? "87003" : "87002");
    OpenScreen(DropInfoScreen, {.title = LocalizationText::Get("UI_Activity_AIPVPGetBigReward"), .dropId = drop});
}

void AIPVPPanel::OnShowRecords() {
    if (eng::GameObject* records = RecordPanel.Get()) {
        // Switching off first makes a record panel that is already shown go through activation
        // again.
        records->SetActive(false);
        records->SetActive(true);
    }
}

// The checks run from the row to the entry item to the order panel, and the fight is requested
// only from the panel's callback, once it hands over an order.
void AIPVPPanel::OnEnterScene(int inRow) {
    const auto opponent = RowOpponent(inRow);
    if (!opponent || !IsRowOpen(inRow)) return;
    if (OwnedEntryItems() < 1) {
        Box("UI_Activity_AIPVPNoEnterItem");
        return;
    }
    Game::SetOrderPanel* panel = SetOrderPanel.Get();
    if (!panel) return;
    // Needed when the GetOrder reply has not arrived yet. That reply then finds LastOrder set and
    // leaves it alone.
    if (!LastOrder) LastOrder = std::make_shared<Game::AIPVPOrder>();
    // The id is copied into the callback, which holds neither the panel nor the row, so a refresh
    // in between cannot change the chosen opponent.
    const std::string enemyId = opponent->_id.value_or("");
    panel->ShowPanel(*LastOrder, [enemyId](std::shared_ptr<Game::AIPVPOrder> order) {
        AIPVPManager* ladder = Ladder();
        if (!order || !ladder) return;
        // The order chosen here is offered again at the next attack; the manager's AIPVPOrder is
        // not touched.
        LastOrder->Copy(*order);
        ConnectionUI::Show("");
        ladder->AIPVPFight(enemyId, *LastOrder, [](std::shared_ptr<WWWError> error, std::shared_ptr<AIFightData>) {
            ConnectionUI::Hide("");
            // After an error the stage is not entered, and no message is shown from here.
            if (error) return;
            const auto scene = SceneStaticData::AIPVPSceneStaticData;
            if (!scene) return;
            auto info = std::make_shared<LoadLevelInfo>(scene->ID, false);
            info->TeamSet = 0;
            ClientServices::Current().Get<StageEntry>().Enter(info, StageEntry::LoadingType::Random, nullptr);
        });
    });
}

} // namespace Game
