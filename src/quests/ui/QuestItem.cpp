/*
 * Draws one quest in a list row and handles its claim and go presses. SetQuest stores the record
 * and its owning panel, then Refresh redraws texts, rewards, progress and buttons from them. A
 * claim runs from OnReceive through the quest manager; on success the row marks the record
 * claimed, opens the reward popup and has AfterClaim query the quests again, which makes the panel
 * then shown reload. The manager's answers can come after the row is gone or shows another quest,
 * so the callbacks hold handles and their own copy of the record.
 */
#include "quests/ui/QuestItem.h"

#include <algorithm>
#include <type_traits>
#include <utility>

#include "account/data/AccountData.h"
#include "account/model/AccountManager.h"
#include "content/AssetBundleControl.h"
#include "core/model/GameControl.h"
#include "core/ui/MessageBoxControl.h"
#include "core/ui/UiText.h"
#include "engine/assets/BindByPath.h"
#include "engine/ui/Listen.h"
#include "items/ItemControl.h"
#include "items/ItemIconControl.h"
#include "items/data/CreateItemResult.h"
#include "items/data/DropManagerStaticData.h"
#include "items/data/ItemStaticData.h"
#include "items/data/Screens.h"
#include "items/ui/widgets/ItemListUIControl.h"
#include "progression/data/SceneStaticData.h"
#include "quests/QuestGoTarget.h"
#include "quests/QuestManager.h"
#include "quests/data/QuestData.h"
#include "quests/data/QuestStaticData.h"
#include "quests/ui/NewQuestPanel.h"
#include "quests/ui/QuestPanel.h"

namespace Game {

namespace {

// Objects are switched directly and components through the object they sit on. The constexpr test
// compiles only the branch that fits T.
template <class T> void Show(const eng::Ref<T>& part, bool shown) {
    if (T* target = part.Get()) {
        if constexpr (std::is_same_v<T, eng::GameObject>)
            target->SetActive(shown);
        else
            target->gameObject().SetActive(shown);
    }
}

// "1/1" when the value is not 0 and at most the limit (a rank reached), else "0/1".
QuestItem::Progress RankProgress(int value, int limit) {
    // A lower value is better here, and 0 counts as no rank. With a limit of 10, values 1 to 10
    // give "1/1", while 0 and 11 give "0/1".
    const bool met = value != 0 && value <= limit;
    return {met ? "1/1" : "0/1", met ? 1.0f : 0.0f};
}

} // namespace

QuestItem::Progress QuestItem::ProgressOf(const QuestStaticData& row, int value) {
    const std::string shown = std::to_string(value);
    switch (row.Type) {
    case 31:
        return {shown + "/1", static_cast<float>(value)};
    case 40:
    case 63:
    case 69:
        return RankProgress(value, row.Value);
    case 56:
    case 62:
    case 93:
        return RankProgress(value, row.Value2);
    case 64:
        return {shown + "/6", static_cast<float>(value) / 6.0f};
    default: {
        // Value 3 with target 12 gives "3/12" and 0.25. The fill is not capped here: value 15
        // gives "15/12" and 1.25. A target of 0 skips the division and leaves the bar empty.
        const int target = row.Target();
        return {shown + "/" + std::to_string(target),
                target > 0 ? static_cast<float>(value) / static_cast<float>(target) : 0.0f};
    }
    }
}

void QuestItem::Awake() {
    // Has to come first: it fills the unset references that the lines below attach their handlers
    // to.
    eng::BindByPath(*this);
    eng::ui::Listen(GoButton, *this, &QuestItem::OnGo);
    eng::ui::Listen(NewGoButton, *this, &QuestItem::OnGo);
    // The claimable mark doubles as the claim button. It is an image, so the press is listened for
    // on its object, and null is passed when the template has none.
    eng::ui::Listen(CanReceive ? &CanReceive->gameObject() : nullptr, *this, &QuestItem::OnReceive);
    if (auto* icons = ItemListUIControl.Get())
        icons->ClickEvent = [self = eng::Ref<QuestItem>(this)](ItemIconControl* icon) {
            if (QuestItem* row = self.Get()) row->OnShowItemInfo(icon);
        };
}

// Redraws a row that is shown again, since its record may have changed while it was hidden. A row
// without a record is left alone, and so is one whose quest id is no longer in the manager's list.
// The match is by id, but what is drawn is the row's own record.
void QuestItem::OnEnable() {
    if (!_QuestData) return;
    const QuestManager* quests = QuestManager::Current();
    if (!quests) return;
    const int id = _QuestData->StaticID;
    if (std::any_of(quests->Quests.begin(), quests->Quests.end(),
                    [id](const auto& quest) { return quest && quest->StaticID == id; }))
        Refresh();
}

void QuestItem::SetQuest(std::shared_ptr<QuestData> inQuest, QuestPanel* inQuestPanel, NewQuestPanel* inNewQuestPanel) {
    _QuestData = std::move(inQuest);
    // Both panel references are set before Refresh, which chooses the go buttons by them. Passing
    // null clears the owner left from an earlier use of the row.
    _QuestPanelRef.Reset(inQuestPanel);
    _NewQuestPanelRef.Reset(inNewQuestPanel);
    Refresh();
}

void QuestItem::Refresh() {
    if (!_QuestData) return;
    const auto row = _QuestData->QuestStaticData();
    // Without a static row there is nothing to draw from, so the row keeps its previous contents.
    if (!row) return;
    if (Title) Title->text = UiText::Get(row->Title);
    if (SubTitle) SubTitle->text = UiText::Get(row->TypeString);
    Show(SubTitleImage, row->Days > 0);
    if (Info) Info->text = UiText::Get(row->Info);
    RefreshReward(*row);

    const Progress progress = ProgressOf(*row, _QuestData->Value);
    if (Value) Value->text = progress.text;
    if (ValueBar) ValueBar->SetFillAmount(progress.fill);
    // An empty icon name leaves the picture that is already there.
    if (Icon && !row->Icon.empty()) ItemIconControl::GetIconSrpite(row->IconFullName(), Icon.Get());
    RefreshMarks();

    const bool complete = _QuestData->IsComplated();
    Show(GoObject, !complete);
    const QuestPanel* panel = _QuestPanelRef.Get();
    // Rows outside a QuestPanel, such as those of the new-account panel or the carnival, make this
    // false, so GoButton is hidden for them whatever the quest's kind.
    const bool goTab = panel && (panel->NowType == QuestPanel::QuestType::EveryDay ||
                                 panel->NowType == QuestPanel::QuestType::MainDrama);
    Show(GoButton, goTab && row->Type != static_cast<int>(QuestManager::QuestType::EveryDayQuestCount));
    Show(NewGoButton, _NewQuestPanelRef.Get() != nullptr);
    AssetBundleControl::ResetFont(&gameObject());
}

// Kept apart from Refresh so that a claim can update the two marks without rebuilding texts and
// rewards.
void QuestItem::RefreshMarks() {
    Show(Received, _QuestData && _QuestData->Rewarded);
    Show(CanReceive, _QuestData && _QuestData->IsComplated());
}

void QuestItem::RefreshReward(const QuestStaticData& row) {
    const GameControl* client = GameControl::Existing();
    const AccountData* account = client && client->AccountManager ? client->AccountManager->AccountData.get() : nullptr;
    const auto drops =
        DropManagerStaticData::GetShowItemDrops(row.Drop, account ? account->VersionControlInfo : std::string());
    if (Reward) {
        if (!_RewardPrefixRead) {
            _RewardPrefix = Reward->text;
            _RewardPrefixRead = true;
        }
        // Starts from the saved template text each time. A prefix "P: " with two of A and one of B
        // gives "P: Ax2 Bx1 ", with a trailing space. An item without a static row shows its id
        // instead of a name.
        std::string text = _RewardPrefix;
        for (const auto& [id, count] : drops) {
            const auto item = ItemStaticData::GetStaticData(id);
            text += (item ? item->ItemName() : id) + "x" + std::to_string(count) + " ";
        }
        Reward->text = std::move(text);
    }
    if (auto* icons = ItemListUIControl.Get()) {
        icons->IsShowCount = true;
        icons->SetItems(drops);
    }
}

void QuestItem::OnReceive() {
    if (!_QuestData || !_QuestData->IsCanReceieve()) return;
    QuestManager* quests = QuestManager::Current();
    if (!quests) return;
    // The row may be given another quest before the answer comes, so the callback keeps the record
    // that was actually claimed.
    auto quest = _QuestData;
    quests->ComplateQuest(quest, [self = eng::Ref<QuestItem>(this), quest](std::shared_ptr<CreateItemResult> items) {
        // A null result means the claim did not go through; the record stays unclaimed and can be
        // claimed again.
        if (!items) return;
        // Set at once instead of waiting for the next query, so that RefreshMarks below already
        // sees the claim.
        quest->Rewarded = true;
        OpenScreen(RewardPopupScreen,
                   {.title = UiText::Get("UI_MsgBox_GetItem"), .items = items->Items, .merge = true});
        if (QuestItem* row = self.Get()) {
            row->RefreshMarks();
            row->AfterClaim(quest);
        } else if (QuestManager* owner = QuestManager::Current()) {
            // The row is gone, but the manager's list is still brought up to date; no panel is
            // told to reload.
            owner->QueryAllQuest({});
        }
    });
}

void QuestItem::AfterClaim(const std::shared_ptr<QuestData>& quest) {
    if (QuestManager* quests = QuestManager::Current()) {
        // Captures nothing: the open panel is looked up when the answer arrives, so one closed in
        // the meantime is not touched. QuestPanel is tried first, and at most one panel reloads.
        quests->QueryAllQuest([] {
            if (QuestPanel* panel = QuestPanel::Shown())
                panel->SetData();
            else if (NewQuestPanel* fresh = NewQuestPanel::Shown())
                fresh->SetData();
        });
    }
    // Runs without waiting for the query above, so a handler must not count on the manager's list
    // being renewed yet.
    if (OnReceiveAction) OnReceiveAction(quest);
}

void QuestItem::OnGo() {
    if (!_QuestData || _QuestData->IsComplated()) return;
    const auto row = _QuestData->QuestStaticData();
    if (!row) return;
    if (!row->GuideCondition_Stage.empty()) {
        const GameControl* client = GameControl::Existing();
        const AccountData* account =
            client && client->AccountManager ? client->AccountManager->AccountData.get() : nullptr;
        // The stage counts as locked when the account has no scene data for it, and also when
        // there is no account at all. The message falls back to the raw stage id if the stage has
        // no static row.
        if (!account || !account->GetSceneData(row->GuideCondition_Stage)) {
            const auto scene = SceneStaticData::GetStaticData(row->GuideCondition_Stage);
            MessageBoxControl::ShowMessage(
                UiText::Get("UI_MsgBox_Confirm"),
                UiText::GetFormat(NoUnLockStageKey, scene ? scene->SceneName() : row->GuideCondition_Stage));
            return;
        }
    }
    // Reached only with an incomplete quest whose stage condition, if it has one, is met. The row
    // both selects the target and is handed to it.
    QuestGoTarget::Open(QuestGoTarget::For(*row), *row);
}

void QuestItem::OnShowItemInfo(ItemIconControl* inIcon) {
    if (inIcon && inIcon->ItemData()) ItemControl::ShowItemInfo(inIcon->ItemData());
}

ENG_RECORD_DEFINE(QuestItem, ENG_LISTED_FIELDS(GC_QUEST_ITEM_FIELDS))

} // namespace Game
