/*
 * Shows one of two quest sets at a time, with its progress and final reward. ShowPanel opens the
 * panel and SetData asks the quest manager for fresh quests; the answer, a tab press and a
 * finished claim all end in Refresh, which redraws everything from the manager's current list.
 * NowType picks the set, and Refresh stores that set's rows in _ShowQuestDatas. The scrolling list
 * then calls DisplayItem with an index into those rows, so they must be replaced before the list
 * is refilled.
 */
#include "quests/ui/NewQuestPanel.h"

#include <algorithm>
#include <string>
#include <utility>

#include "account/data/AccountData.h"
#include "account/model/AccountManager.h"
#include "content/AssetBundleControl.h"
#include "content/PublicVariableStaticData.h"
#include "core/ui/LobbyPanelOpener.h"
#include "core/ui/UiText.h"
#include "items/ItemIconControl.h"
#include "items/data/CreateItemResult.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "items/data/Screens.h"
#include "quests/QuestManager.h"
#include "quests/data/NewQuestReward.h"
#include "quests/data/QuestData.h"
#include "quests/data/QuestStaticData.h"
#include "quests/ui/QuestItem.h"
#include "quests/ui/QuestPanel.h"

namespace Game {

namespace {

// A reference that resolves to nothing is skipped, so a template may leave parts out.
void ShowQuestObject(const eng::Ref<eng::GameObject>& object, bool shown) {
    if (eng::GameObject* target = object.Get()) target->SetActive(shown);
}

using Group = QuestStaticData::MainQuestType;

// A quest whose static row is missing belongs to no set, so it is neither listed nor counted.
bool IsOfSet(const QuestData& quest, int mainType) {
    const auto row = quest.QuestStaticData();
    return row && static_cast<int>(row->MainType) == mainType;
}

} // namespace

void NewQuestPanel::ShowPanel(std::function<void(NewQuestPanel*)> inCallback) {
    // SetData runs before the caller's callback, and a null panel is still handed on so that the
    // caller learns of the failure. The reopening step goes through ShowPanel again, so a panel
    // reopened from the history queries its data as well.
    LobbyPanelOpener::Open<NewQuestPanel>(
        [callback = std::move(inCallback)](NewQuestPanel* panel) {
            if (panel) panel->SetData();
            if (callback) callback(panel);
        },
        [](std::function<void(NewQuestPanel*)> reopened) { ShowPanel(std::move(reopened)); });
}

std::vector<std::shared_ptr<QuestData>> NewQuestPanel::RowsOf(const std::vector<std::shared_ptr<QuestData>>& quests,
                                                              int mainType) {
    std::vector<std::shared_ptr<QuestData>> rows;
    for (const auto& quest : quests)
        if (quest && IsOfSet(*quest, mainType)) rows.push_back(quest);
    // The sort is stable, so quests that tie on both tests keep the order of the list passed in;
    // Refresh passes one the manager has just sorted. ShowsBefore is asked only when both quests
    // are claimed or both are not.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        if (a->Rewarded != b->Rewarded) return !a->Rewarded;
        return QuestPanel::ShowsBefore(*a, *b);
    });
    return rows;
}

float NewQuestPanel::ProgressFill(int claimed, int total) {
    // 3 of 12 gives 0.25. The test on total avoids 0/0, which in floating point is not a number.
    return total > 0 ? static_cast<float>(claimed) / static_cast<float>(total) : 0.0f;
}

void NewQuestPanel::OnAwake() {
    ListCells(LoopScrollRect.Get(), CellTemplate.Get(), &NewQuestPanel::DisplayItem);
    Listen(NewAccountButton, &NewQuestPanel::OnNewAccountButton);
    Listen(NewAccountAdvanceButton, &NewQuestPanel::OnNewAccountAdvanceButton);
    Listen(ReceviedButton, &NewQuestPanel::OnRecevied);
}

void NewQuestPanel::Start() {
    // A template that presets the second tab keeps it, because only the first tab is opened from
    // here.
    if (NowType == QuestType::NewAccount) OnNewAccountButton();
}

void NewQuestPanel::SetData() {
    QuestManager* quests = QuestManager::Current();
    // Without a manager there is nobody to query, yet the panel is still drawn, with empty lists
    // and a count of 0/0.
    if (!quests) {
        Refresh();
        return;
    }
    quests->QueryAllQuest(Bind(&NewQuestPanel::Refresh));
}

void NewQuestPanel::OnNewAccountButton() {
    NowType = QuestType::NewAccount;
    ProcessButton(NowType);
    Refresh();
}

void NewQuestPanel::OnNewAccountAdvanceButton() {
    NowType = QuestType::Normal;
    ProcessButton(NowType);
    Refresh();
}

void NewQuestPanel::ProcessButton(QuestType inType) {
    ShowQuestObject(NewAccountButtonClick, inType == QuestType::NewAccount);
    ShowQuestObject(NormalButtonClick, inType == QuestType::Normal);
}

void NewQuestPanel::Refresh() {
    QuestManager* quests = QuestManager::Current();
    // Gives the reference below something lasting to bind to when there is no manager, so the
    // manager's list need not be copied in either case.
    static const QuestManager::QuestList none;
    if (quests) quests->SortQuests();
    const QuestManager::QuestList& all = quests ? quests->Quests : none;
    const AccountData* account = quests && quests->Account.AccountData ? quests->Account.AccountData.get() : nullptr;
    // Works on a copy, or on a default record when the account or its reward record is missing, so
    // the code below needs no further null checks.
    const NewQuestReward reward = account && account->NewQuestReward ? *account->NewQuestReward : NewQuestReward{};

    const bool advance = NowType == QuestType::Normal;
    // NowType is a template field and may hold a value outside the two tabs. Then no rows are
    // listed, the artwork and claim marks stay as they are, and the final reward is a blank item.
    const bool known = NowType == QuestType::NewAccount || advance;
    const int set = static_cast<int>(advance ? Group::NewAccountAdvance : Group::NewAccount);
    _ShowQuestDatas = known ? RowsOf(all, set) : QuestManager::QuestList{};
    const int claimed = static_cast<int>(std::count_if(_ShowQuestDatas.begin(), _ShowQuestDatas.end(),
                                                       [](const auto& quest) { return quest->Rewarded; }));
    const int total = static_cast<int>(_ShowQuestDatas.size());

    // Stays blank when the tab is unknown or the item id has no static row; the icon is then given
    // this empty item rather than keeping the previous tab's reward.
    std::shared_ptr<ItemData> finalReward = std::make_shared<ItemData>();
    if (known) {
        ShowQuestObject(SSRBG, advance);
        ShowQuestObject(SSRInfo, advance);
        ShowQuestObject(SSRLogo, advance);
        ShowQuestObject(SRInfo, !advance);
        ShowQuestObject(SRLogo, !advance);
        ShowQuestObject(SRBG, !advance);
        const bool taken = advance ? reward.NewAccountAdvanceRewardGet : reward.NewAccountRewardGet;
        ShowQuestObject(ReceviedButton, claimed == total && !taken);
        ShowQuestObject(AlReadyRecevied, taken);
        const int item =
            advance ? PublicVariableStaticData::NewPlayerItem() : PublicVariableStaticData::AdeptPlayerItem();
        const int count =
            advance ? PublicVariableStaticData::NewPlayerItemNum() : PublicVariableStaticData::AdeptPlayerItemNum();
        if (const auto row = ItemStaticData::GetStaticData(std::to_string(item)))
            finalReward = std::make_shared<ItemData>(row, count, 0);
    }
    if (auto* icon = theFinalReward.Get()) {
        icon->IsAlwaysShowCount = true;
        icon->SetItemData(finalReward);
    }
    if (ProcessText) ProcessText->text = std::to_string(claimed) + "/" + std::to_string(total);
    if (ProcessBar) ProcessBar->SetFillAmount(ProgressFill(claimed, total));

    // Looks through all quests rather than the rows shown, so the mark of the tab that is not open
    // is kept up to date too.
    const auto claimable = [&all](Group group) {
        return std::any_of(all.begin(), all.end(), [group](const auto& quest) {
            return quest && quest->IsCanReceieve() && IsOfSet(*quest, static_cast<int>(group));
        });
    };
    ShowQuestObject(NewAccountButtonRemind, claimable(Group::NewAccount));
    ShowQuestObject(NormalButtonRemind, claimable(Group::NewAccountAdvance));

    if (eng::ui::RecyclingList* list = LoopScrollRect.Get()) {
        // The count and the refill come after _ShowQuestDatas was replaced, since the cells are
        // filled from it by index. Refilling from 0 starts the list at its first row after each
        // refresh, including the one that follows a claim.
        list->SetTotalCount(total);
        list->RefillCells(0);
    }
    AssetBundleControl::ResetFont(&gameObject());
}

void NewQuestPanel::OnRecevied() {
    QuestManager* quests = QuestManager::Current();
    if (!quests) return;
    int set = 0;
    if (NowType == QuestType::NewAccount) set = static_cast<int>(Group::NewAccount);
    if (NowType == QuestType::Normal) set = static_cast<int>(Group::NewAccountAdvance);
    // The answer can arrive after the panel is gone, so the callback holds a handle instead of
    // this. The reward popup opens either way; only the refresh depends on the panel. A null
    // result opens no popup but still refreshes.
    quests->ReceviedNewQuestReward(set, [self = Self()](std::shared_ptr<CreateItemResult> items) {
        if (items)
            OpenScreen(RewardPopupScreen,
                       {.title = UiText::Get("UI_MsgBox_GetItem"), .items = items->Items, .merge = true});
        if (NewQuestPanel* panel = self.Get()) panel->Refresh();
    });
}

void NewQuestPanel::DisplayItem(eng::GameObject& cell, int index) {
    // Guards against an index that no longer fits the current rows, for example after a switch to
    // a shorter set.
    if (index < 0 || index >= static_cast<int>(_ShowQuestDatas.size())) return;
    // With no QuestPanel and this panel as owner, the row shows its NewGoButton and leaves
    // GoButton hidden.
    if (auto* row = cell.GetComponent<QuestItem>())
        row->SetQuest(_ShowQuestDatas[static_cast<std::size_t>(index)], nullptr, this);
}

ENG_RECORD_DEFINE(NewQuestPanel, ENG_FIELD(NowType), ENG_LISTED_FIELDS(GC_NEW_QUEST_PANEL_FIELDS))

} // namespace Game
