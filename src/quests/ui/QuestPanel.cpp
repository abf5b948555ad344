/*
 * Opens the quest panel and fills it from the quest list that QuestManager holds. Opening runs
 * SetData, which draws what is already held and then, outside the throttle window, queries again
 * with Refresh as the callback. Refresh is the central step: it rebuilds the rows for NowType, and
 * DisplayItem later reads them by index when the list fills its cells. A tab toggle sets NowType
 * and comes back to Refresh, and a claim-all ends in a new query that does the same. Callbacks
 * that can outlive the panel go through Bind or a Self() reference.
 */
#include "quests/ui/QuestPanel.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "account/data/AccountData.h"
#include "account/model/AccountManager.h"
#include "content/AssetBundleControl.h"
#include "core/ClientServices.h"
#include "core/TimeHelper.h"
#include "core/ui/ConnectionUI.h"
#include "core/ui/LobbyLinks.h"
#include "core/ui/LobbyPanelOpener.h"
#include "core/ui/UiText.h"
#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/ui/Toggle.h"
#include "items/data/CreateItemResult.h"
#include "items/data/Screens.h"
#include "quests/QuestManager.h"
#include "quests/data/QuestData.h"
#include "quests/data/QuestProgress.h"
#include "quests/data/QuestStaticData.h"
#include "quests/ui/QuestItem.h"
#include "social/data/Screens.h"

namespace Game {

namespace {

// An empty reference is skipped, so a template without one of the optional parts still works.
void Show(const eng::Ref<eng::GameObject>& object, bool shown) {
    if (eng::GameObject* target = object.Get()) target->SetActive(shown);
}

using Group = QuestStaticData::MainQuestType;

} // namespace

void QuestPanel::ShowPanel(std::function<void(QuestPanel*)> inCallback) {
    LobbyPanelOpener::Open<QuestPanel>(
        [callback = std::move(inCallback)](QuestPanel* panel) {
            // The data is set before the caller's callback, so a callback that switches tabs, such
            // as one calling OnDramaQuest, works on a filled panel and has the last word.
            if (panel) panel->SetData();
            if (callback) callback(panel);
        },
        [](std::function<void(QuestPanel*)> reopened) { ShowPanel(std::move(reopened)); });
}

// The Normal group is split by Days: a row with Days 7 is listed under EveryDay, one with Days 0
// under Normal. A quest without its static row is on no tab.
bool QuestPanel::IsOnTab(const QuestData& quest, QuestType tab) {
    if (quest.Rewarded) return false;
    const auto row = quest.QuestStaticData();
    if (!row) return false;
    switch (tab) {
    case QuestType::EveryDay:
        return row->MainType == Group::Normal && row->Days > 0;
    case QuestType::Normal:
        return row->MainType == Group::Normal && row->Days == 0;
    case QuestType::MainDrama:
        return row->MainType == Group::Drama;
    case QuestType::Activity:
        return row->MainType == Group::Activity;
    case QuestType::None:
        return false;
    }
    return false;
}

std::vector<std::shared_ptr<QuestData>> QuestPanel::RowsOf(const std::vector<std::shared_ptr<QuestData>>& quests,
                                                           QuestType tab) {
    std::vector<std::shared_ptr<QuestData>> rows;
    // Null entries are dropped here because the sort below dereferences both of its arguments.
    for (const auto& quest : quests)
        if (quest && IsOnTab(*quest, tab)) rows.push_back(quest);
    // The stable sort leaves rows that tie in ShowsBefore in the order of the incoming list, which
    // Refresh has just had sorted by SortQuests.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return ShowsBefore(*a, *b); });
    return rows;
}

// Must stay a strict ordering for the sort: equal records give false both ways. A complete quest
// with SortValue 1 comes before an incomplete one with 9; between two incomplete ones, 9 comes
// before 1. A missing static row counts as SortValue 0.
bool QuestPanel::ShowsBefore(const QuestData& a, const QuestData& b) {
    const bool aDone = a.IsComplated();
    const bool bDone = b.IsComplated();
    if (aDone != bDone) return aDone;
    const auto aRow = a.QuestStaticData();
    const auto bRow = b.QuestStaticData();
    return (aRow ? aRow->SortValue : 0) > (bRow ? bRow->SortValue : 0);
}

// With now at 21:30:15 of the day given by today0000, the result is 2 hours, 29 minutes and 45
// seconds. It turns negative once now is past the midnight that ends that day.
eng::TimeSpan QuestPanel::UntilReset(eng::DateTime now, eng::DateTime today0000) {
    return today0000.AddDays(1) - now;
}

std::string QuestPanel::CountdownText(eng::TimeSpan span) {
    // Each component in two digits, a negative one with its sign before them ("-03").
    const auto two = [](int value) {
        // A sign, ten digits and the terminator need 12 characters at most, so an int fits.
        char digits[16];
        std::snprintf(digits, sizeof digits, "%s%02d", value < 0 ? "-" : "", value < 0 ? -value : value);
        return std::string(digits);
    };
    // The sign is written per component: components of -3, 0 and -5 give "-03:00:-05".
    return two(span.Hours()) + ":" + two(span.Minutes()) + ":" + two(span.Seconds());
}

void QuestPanel::OnAwake() {
    ListCells(LoopScrollRect.Get(), CellTemplate.Get(), &QuestPanel::DisplayItem);
    // Each toggle carries its tab as a bound argument. The names do not match one to one:
    // QuestButton opens EveryDay and AchievementButton opens Normal.
    Listen(DramaButton, &QuestPanel::OnTabToggle, QuestType::MainDrama);
    Listen(QuestButton, &QuestPanel::OnTabToggle, QuestType::EveryDay);
    Listen(AchievementButton, &QuestPanel::OnTabToggle, QuestType::Normal);
    Listen(ActivityButton, &QuestPanel::OnTabToggle, QuestType::Activity);
    Listen(ReceiveAllButton, &QuestPanel::ReceiveAll);
    Listen(HeadFrameButton, &QuestPanel::OnAchievementReward);
}

void QuestPanel::Start() {
    ClientServices::Current().Get<LobbyLinks>().NoteTitle(gameObject(), UiText::Get("UI_Quest_Title"));
    // Only the story tab opens by itself; another tab of the template is what SetData lists, under the template's
    // own tab buttons.
    if (NowType == QuestType::MainDrama) OnDramaQuest();
}

void QuestPanel::OnEnable() {
    // Binds the cells again only when the list has no fill handler, so a handler set in OnAwake is
    // kept.
    if (eng::ui::RecyclingList* list = LoopScrollRect.Get(); list && !list->fill)
        ListCells(list, CellTemplate.Get(), &QuestPanel::DisplayItem);
}

// The first Refresh shows the held quests at once, without waiting for the query's answer.
void QuestPanel::SetData() {
    Refresh();
    if (eng::Time::time() < RefreshTime) return;
    QuestManager* quests = QuestManager::Current();
    if (!quests) return;
    // Moved forward only when a query is really sent, so a call without a manager does not use up
    // the window. A query at time 100 sets 140, and a call at 120 then only redraws.
    RefreshTime = static_cast<float>(eng::Time::time()) + ThrottleSeconds;
    quests->QueryAllQuest(Bind(&QuestPanel::Refresh));
}

void QuestPanel::Refresh() {
    QuestManager* quests = QuestManager::Current();
    // A lasting empty list, so that the reference below has something to bind to when there is no
    // manager.
    static const QuestManager::QuestList none;
    if (quests) quests->SortQuests();
    const QuestManager::QuestList& all = quests ? quests->Quests : none;
    // Replaced before the list is told its new count, because the refill asks DisplayItem for rows
    // by index in this vector.
    _ShowQuestDatas = RowsOf(all, NowType);

    if (eng::ui::RecyclingList* list = LoopScrollRect.Get()) {
        list->SetTotalCount(static_cast<int>(_ShowQuestDatas.size()));
        list->RefillCells(0);
    }
    if (Title) {
        switch (NowType) {
        case QuestType::EveryDay:
            Title->text = UiText::Get("UI_Quest_Title");
            break;
        case QuestType::Normal:
            Title->text = UiText::Get("UI_Achievements_Title");
            break;
        case QuestType::MainDrama:
            Title->text = UiText::Get("UI_Quest_Drama");
            break;
        case QuestType::Activity:
            Title->text = UiText::Get("T_ITEM_Source_59");
            break;
        case QuestType::None:
            Title->text.clear();
            break;
        }
    }
    // Looks at the quests of all tabs, not just the listed rows, since claim-all is not limited to
    // the open tab.
    const bool claimable =
        std::any_of(all.begin(), all.end(), [](const auto& quest) { return quest && quest->IsCanReceieve(); });
    Show(ReceiveAllButtonMask, !claimable);
    RefreshRemind();

    if (ResetTime) ResetTime->gameObject().SetActive(NowType == QuestType::EveryDay);
    RefreshResetTime();
    // The flag keeps repeated refreshes from stacking several one-second loops. While the object
    // is inactive nothing is started and the flag stays clear, so a later Refresh tries again.
    if (!_ResetRoutineStarted && gameObject().activeInHierarchy()) {
        _ResetRoutineStarted = true;
        StartCoroutine(ResetTimeRoutine());
    }

    if (AchievementCount) {
        AchievementCount->gameObject().SetActive(NowType == QuestType::Normal);
        const AccountData* account =
            quests && quests->Account.AccountData ? quests->Account.AccountData.get() : nullptr;
        // Without account data the label keeps its previous text; an account without progress is
        // counted against an empty record.
        if (account) {
            static const QuestProgress noProgress;
            const QuestProgress& progress = account->QuestProgress ? *account->QuestProgress : noProgress;
            AchievementCount->text =
                UiText::GetFormat("UI_Quest_AchievemntComplateCount",
                                  QuestManager::ComplateAchievementCount(progress, account->VersionControlInfo),
                                  QuestStaticData::GetAllAchievementCount(account->VersionControlInfo));
        }
    }
    // Comes last, after the texts above have been written.
    AssetBundleControl::ResetFont(&gameObject());
}

// All four marks are cleared first and then raised again per claimable quest, so a mark goes out
// once its last claimable quest is gone.
void QuestPanel::RefreshRemind() {
    Show(Remind_Quest, false);
    Show(Remind_Achievement, false);
    Show(Remind_Drama, false);
    Show(Remind_Activity, false);
    const QuestManager* quests = QuestManager::Current();
    if (!quests) return;
    for (const auto& quest : quests->Quests) {
        if (!quest || !quest->IsCanReceieve()) continue;
        const auto row = quest->QuestStaticData();
        if (!row) continue;
        if (row->MainType == Group::Normal)
            Show(row->Days > 0 ? Remind_Quest : Remind_Achievement, true);
        else if (row->MainType == Group::Drama)
            Show(Remind_Drama, true);
        else if (row->MainType == Group::Activity)
            Show(Remind_Activity, true);
    }
}

void QuestPanel::RefreshResetTime() {
    if (!ResetTime) return;
    // From the game clock's now to the midnight after the device's own date, as the reset is announced to the
    // player (the two clocks can disagree; the span is then shown as it is, negative included).
    const eng::DateTime now = TimeHelper::NowTime().AddHours(QuestManager::TimeShift);
    const eng::DateTime deviceDay = TimeHelper::FormatTo0000(eng::CurrentClock().LocalNow());
    ResetTime->text = UiText::Get("UI_Quest_ResetTime") + CountdownText(UntilReset(now, deviceDay));
}

eng::Routine QuestPanel::ResetTimeRoutine() {
    while (true) {
        // Waits before the first update because Refresh has already written the label.
        co_yield eng::WaitSeconds{1};
        RefreshResetTime();
    }
}

void QuestPanel::OnTabToggle(QuestType tab, bool on) {
    // Switching tabs also reports the toggle that goes off; reacting to it would open the tab
    // being left.
    if (!on) return;
    switch (tab) {
    case QuestType::MainDrama:
        OnDramaQuest();
        break;
    case QuestType::EveryDay:
        OnEveryDayQuest();
        break;
    case QuestType::Normal:
        OnNormalQuest();
        break;
    case QuestType::Activity:
        OnActivityQuest();
        break;
    case QuestType::None:
        break;
    }
}

void QuestPanel::OnTab(eng::ui::Toggle* toggle, QuestType tab) {
    // The interactable check also stops re-entry: ProcessButton makes the toggles non-interactable
    // while it sets them, so a change event raised there ends here.
    if (!toggle || !toggle->interactable) return;
    Show(QuestListPanel, true);
    // Set before Refresh, which picks rows, title and labels by it.
    NowType = tab;
    ProcessButton(toggle);
    Refresh();
}

void QuestPanel::OnDramaQuest() {
    OnTab(DramaButton.Get(), QuestType::MainDrama);
}

void QuestPanel::OnEveryDayQuest() {
    OnTab(QuestButton.Get(), QuestType::EveryDay);
}

void QuestPanel::OnNormalQuest() {
    OnTab(AchievementButton.Get(), QuestType::Normal);
}

void QuestPanel::OnActivityQuest() {
    OnTab(ActivityButton.Get(), QuestType::Activity);
}

// Three separate passes, so that no toggle is interactable while any of them is being switched.
// Merging them would let a change event pass the check in OnTab.
void QuestPanel::ProcessButton(eng::ui::Toggle* inToggle) {
    eng::ui::Toggle* toggles[] = {DramaButton.Get(), QuestButton.Get(), AchievementButton.Get(), RankingButton.Get(),
                                  ActivityButton.Get()};
    for (eng::ui::Toggle* toggle : toggles)
        if (toggle) toggle->interactable = false;
    for (eng::ui::Toggle* toggle : toggles)
        if (toggle) toggle->SetIsOn(toggle == inToggle);
    for (eng::ui::Toggle* toggle : toggles)
        if (toggle) toggle->interactable = true;
}

void QuestPanel::ReceiveAll() {
    if (_IsWaitting) return;
    QuestManager* quests = QuestManager::Current();
    if (!quests) return;
    // Set only after the manager is found; an early return past this point would leave the button
    // blocked.
    _IsWaitting = true;
    ConnectionUI::Show("");
    auto self = Self();
    quests->ComplateAllQuest([self](std::shared_ptr<CreateItemResult> items) {
        ConnectionUI::Hide("");
        // The panel may be gone when the answer arrives. The connecting overlay is hidden and the
        // rewards are shown regardless; only the flag and the new query need the panel.
        QuestPanel* panel = self.Get();
        // Released before the check for a null result, so a failed claim can be tried again.
        if (panel) panel->_IsWaitting = false;
        if (!items) return;
        OpenScreen(RewardPopupScreen,
                   {.title = UiText::Get("UI_MsgBox_GetItem"), .items = items->Items, .merge = true});
        ClientServices::Current().Get<LobbyLinks>().RefreshHeadFrame();
        if (!panel) return;
        // Queries directly rather than through SetData, so the throttle does not hold back the
        // list after a claim.
        if (QuestManager* owner = QuestManager::Current()) owner->QueryAllQuest(panel->Bind(&QuestPanel::Refresh));
    });
}

void QuestPanel::OnAchievementReward() {
    OpenScreen(HeadFrameScreen);
}

void QuestPanel::DisplayItem(eng::GameObject& cell, int index) {
    // An index outside the current rows leaves the cell untouched, for instance after the rows
    // have shrunk.
    if (index < 0 || index >= static_cast<int>(_ShowQuestDatas.size())) return;
    if (auto* row = cell.GetComponent<QuestItem>())
        row->SetQuest(_ShowQuestDatas[static_cast<std::size_t>(index)], this, nullptr);
}

ENG_RECORD_DEFINE(QuestPanel, ENG_FIELD(NowType), ENG_FIELD(RefreshTime), ENG_LISTED_FIELDS(GC_QUEST_PANEL_FIELDS))

} // namespace Game
