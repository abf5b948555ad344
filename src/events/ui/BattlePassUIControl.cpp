/*
 * Runs the battle-pass screen: it lists the steps of the held table, opens the list at the
 * player's position and keeps the claim-all button, the points and the month's countdown up to
 * date. Enabling the screen starts a refresh, which fills the list first, because that sets the
 * cap the points text and claim-all use. The claim-all state is drawn later, from the reply to a
 * new query for the pass data. The rules for cap, focus and claims are static functions that take
 * plain values, and the rows call two of them as well.
 */
#include "events/ui/BattlePassUIControl.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "account/model/AccountManager.h"
#include "content/AssetBundleControl.h"
#include "content/PublicVariableStaticData.h"
#include "core/TimeHelper.h"
#include "core/model/GameControl.h"
#include "core/ui/LobbyPanelOpener.h"
#include "core/ui/MessageBoxControl.h"
#include "core/ui/UiText.h"
#include "engine/base/Log.h"
#include "engine/core/Time.h"
#include "engine/storage/StoredSettings.h"
#include "engine/ui/Listen.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Text.h"
#include "events/data/BattlePassBuyRecord.h"
#include "events/ui/BattlePassObject.h"
#include "items/data/CreateItemResult.h"
#include "items/data/Screens.h"
#include "quests/QuestManager.h"
#include "quests/data/BattlePassData.h"
#include "quests/data/BattlePassRewardTable.h"

namespace Game {

namespace {

QuestManager* Quests() {
    GameControl* client = GameControl::Existing();
    return client && client->AccountManager ? client->AccountManager->QuestManager.get() : nullptr;
}

bool IsMember() {
    const QuestManager* quests = Quests();
    return quests && quests->BattlePassBuyRecord && quests->BattlePassBuyRecord->IsMemberEnable();
}

// Returns a reference to the held data or to one shared empty pass, so callers need no null test.
// The reference is for use within the call and should not be kept.
const BattlePassData& DataOf(const QuestManager* quests) {
    static const BattlePassData none;
    return quests && quests->BattlePassData ? *quests->BattlePassData : none;
}

const BattlePassRewardTable& TableOf(const QuestManager* quests) {
    static const BattlePassRewardTable none;
    return quests && quests->BattlePassTable ? *quests->BattlePassTable : none;
}

bool Contains(const std::vector<int>& claimed, int score) {
    return std::find(claimed.begin(), claimed.end(), score) != claimed.end();
}

// The score of the last step reached by the points; none before the first.
std::optional<int> LastReached(const std::vector<AccumulateBattlePassReward>& rows, int value) {
    std::optional<int> reached;
    // There is no early exit, so the last matching row in table order wins. With steps 100, 200
    // and 300 and 250 points the result is 200.
    for (const auto& row : rows)
        if (row.TargetScore <= value) reached = row.TargetScore;
    return reached;
}

} // namespace

void BattlePassUIControl::ShowPanel(std::function<void(BattlePassUIControl*)> inCallback,
                                    std::function<void()> inCloseCallback) {
    // ShowPanel is passed as the way to reopen the panel, so its signature has to suit what the
    // opener calls.
    LobbyPanelOpener::OpenClosable<BattlePassUIControl>(std::move(inCallback), std::move(inCloseCallback), ShowPanel);
}

int BattlePassUIControl::LimitPointFor(int perDay, eng::DateTime now) {
    // The cap grows by one day's share each day and falls back on the first of the month: at 100 a
    // day it is 1500 on the 15th and 100 on the 1st.
    return perDay * now.Day();
}

int BattlePassUIControl::LimitPointNow() {
    return LimitPointFor(PublicVariableStaticData::BattlePassLimitPoint(), TimeHelper::NowTime());
}

int BattlePassUIControl::CountedPoints(int value, int limitPoint, bool member) {
    // With a cap of 300, a non-member's 250 stays 250 and 450 becomes 300.
    return member || value <= limitPoint ? value : limitPoint;
}

std::optional<int> BattlePassUIControl::FocusIndex(const std::vector<AccumulateBattlePassReward>& memberRows,
                                                   int value) {
    // Tested first because back() needs at least one row.
    if (memberRows.empty()) return std::nullopt;
    if (memberRows.back().TargetScore < value) return static_cast<int>(memberRows.size()) - 1;
    // The last row scores at least the value here, so the search ends there at the latest. With
    // steps 100, 200 and 300, 150 points give index 1, and 350 points were answered above with
    // index 2.
    for (std::size_t i = 0; i < memberRows.size(); ++i)
        if (memberRows[i].TargetScore >= value) return static_cast<int>(i);
    return std::nullopt;
}

bool BattlePassUIControl::AnyClaimable(const BattlePassRewardTable& table, const BattlePassData& data, bool member) {
    // The normal reward is tested first and counts for members and non-members alike. With 250
    // points and steps 100, 200 and 300, the step looked for in the record is 200.
    const std::optional<int> normal = LastReached(table.NormalRewardItems, data.Value);
    if (normal && !Contains(data.NormalRewardRecord, *normal)) return true;
    const std::optional<int> memberStep = LastReached(table.MemberRewardItems, data.Value);
    return member && memberStep && !Contains(data.MemberRewardRecord, *memberStep);
}

std::string BattlePassUIControl::PointsText(int value, int limitPoint, bool member) {
    return member ? std::to_string(value) : std::to_string(value) + "/" + std::to_string(limitPoint);
}

eng::TimeSpan BattlePassUIControl::MonthLeft(eng::DateTime now) {
    // The day comes from DaysInMonth, so the date is valid and the result can be dereferenced. It
    // is midnight at the start of the last day, which the next line moves to the day's end: at
    // noon on 30 April, 11:59:59 are left.
    const eng::DateTime last = *eng::DateTime::FromYMDHMS(now.Year(), now.Month(),
                                                          eng::DateTime::DaysInMonth(now.Year(), now.Month()), 0, 0, 0);
    return TimeHelper::FormatTo2359(last) - now;
}

void BattlePassUIControl::OnAwake() {
    // The list's cell callback has to be in place before the first fill, which OnEnable starts.
    ListCells(LoopScrollRect.Get(), CellTemplate.Get(), &BattlePassUIControl::DisplayItem);
    Listen(AllRewardButton, &BattlePassUIControl::OnGetBattlePassAllReward);
    Listen(InfoButton, &BattlePassUIControl::OnGetBattlePassInfo);
}

void BattlePassUIControl::OnEnable() {
    Refresh();
}

void BattlePassUIControl::OnDisable() {
    // Calls a copy, so that the function stays alive even if the call replaces or clears
    // CloseCallback.
    if (auto callback = CloseCallback) callback();
}

void BattlePassUIControl::Refresh() {
    eng::StoredSettings& settings = eng::StoredSettings::Instance();
    // An empty setting means the box has not opened by itself yet; the key's own name is stored as
    // the value because any text that is not empty will do.
    if (settings.GetString(FirstLoadKey).empty()) {
        OnGetBattlePassInfo();
        settings.SetString(FirstLoadKey, FirstLoadKey);
    }
    // Has to come before the points text below, which shows the LimitPoint set here.
    SetData();
    QuestManager* quests = Quests();
    if (quests) quests->QuerryBattlePassBuyRecord();
    const bool member = IsMember();
    eng::log::Debug("BattlePassIsMember:{}", member ? "True" : "False");
    RefreshGetAllButton();
    if (Value) Value->text = PointsText(DataOf(quests).Value, LimitPoint, member);
}

void BattlePassUIControl::SetData() {
    const QuestManager* quests = Quests();
    const auto& rows = TableOf(quests).MemberRewardItems;
    LimitPoint = LimitPointNow();
    if (eng::ui::RecyclingList* list = LoopScrollRect.Get()) {
        list->SetTotalCount(static_cast<int>(rows.size()));
        // An empty table has no focus row, so the list then starts at 0 with no cells.
        list->RefillCells(FocusIndex(rows, DataOf(quests).Value).value_or(0));
    }
    AssetBundleControl::ResetFont(&gameObject());
    // A coroutine needs an active object, hence the second test.
    if (isFirstOpen && gameObject().activeInHierarchy()) StartCoroutine(FirstOpen());
}

eng::Routine BattlePassUIControl::FirstOpen() {
    co_yield eng::WaitSeconds{RefocusDelay};
    // The flag is cleared at the end of the routine, so two fills within the delay can both start
    // one. The first to wake scrolls, and the other stops here instead of pulling the list back
    // again.
    if (!isFirstOpen) co_return;
    // Table and points are read after the wait, so the scroll uses what is held now and not what
    // was held when the routine began.
    const QuestManager* quests = Quests();
    const std::optional<int> focus = FocusIndex(TableOf(quests).MemberRewardItems, DataOf(quests).Value);
    if (eng::ui::RecyclingList* list = LoopScrollRect.Get()) list->RefillCells(focus.value_or(0));
    isFirstOpen = false;
}

void BattlePassUIControl::RefreshGetAllButton() {
    QuestManager* quests = Quests();
    if (!quests) return;
    // The claimable state is drawn in the bound callback, once the query answers, so the button
    // keeps its former look until then.
    quests->QuerryBattlePassData(Bind(&BattlePassUIControl::ApplyClaimable));
}

void BattlePassUIControl::ApplyClaimable() {
    const QuestManager* quests = Quests();
    const bool claimable = AnyClaimable(TableOf(quests), DataOf(quests), IsMember());
    // The cover and the red mark are opposites drawn from one result, so they cannot both show.
    if (AllRewardCanNotBlock) AllRewardCanNotBlock->SetActive(!claimable);
    if (RemindObj) RemindObj->SetActive(claimable);
}

void BattlePassUIControl::OnGetBattlePassAllReward() {
    QuestManager* quests = Quests();
    if (!quests) return;
    const int value = DataOf(quests).Value;
    // With 450 points and a cap of 300, a non-member asks for 300 and a member for 450. LimitPoint
    // is the value of the last fill, not worked out anew here.
    const int score = !IsMember() && value > LimitPoint ? LimitPoint : value;
    quests->GetBattlePassAllReward(score, [](std::shared_ptr<CreateItemResult> items) {
        // The popup is skipped for a failed claim and also for one that granted nothing. The
        // callback uses nothing of the panel, so it needs no handle to it.
        if (items && !items->Items.empty())
            OpenScreen(RewardPopupScreen, {.title = UiText::Get("UI_MsgBox_GetItem"), .items = items->Items});
    });
    Refresh();
}

void BattlePassUIControl::OnGetBattlePassInfo() {
    MessageBoxControl::ShowMessage(UiText::Get("UI_battlepass"), UiText::Get("UI_BattlePass_Info1"));
}

void BattlePassUIControl::DisplayItem(eng::GameObject& cell, int index) {
    auto* row = cell.GetComponent<BattlePassObject>();
    const BattlePassRewardTable& table = TableOf(Quests());
    // The member rows set the length of the list, so the index is checked against them.
    if (!row || index < 0 || index >= static_cast<int>(table.MemberRewardItems.size())) return;
    const auto at = static_cast<std::size_t>(index);
    row->MemberRewardItem = table.MemberRewardItems[at];
    // With member steps 100 and 200, the first row gets 200, and the last gets a score that is
    // meant to be out of reach.
    row->NextValue = at + 1 < table.MemberRewardItems.size() ? table.MemberRewardItems[at + 1].TargetScore
                                                             : BattlePassObject::NoNextValue;
    // Normal rewards are paired with member rows by index, so both lists must be in the same step
    // order. A shorter normal list leaves the later rows without a normal reward.
    row->NormalRewardItem = at < table.NormalRewardItems.size()
                                ? std::optional<AccumulateBattlePassReward>(table.NormalRewardItems[at])
                                : std::nullopt;
    // Cells are reused and can outlast the screen's interest in them, so the callback goes through
    // a handle and does nothing once the screen is gone.
    row->onRefresh = [self = Self()] {
        if (BattlePassUIControl* screen = self.Get()) screen->RefreshGetAllButton();
    };
    // Comes last, since the row draws from the rewards and NextValue set above.
    row->SetData();
}

void BattlePassUIControl::Update() {
    // Limits the text to about one write a second. NextUpdateTime starts at 0, so the first frame
    // writes at once.
    if (!ResetCountDownTime || eng::Time::time() < NextUpdateTime) return;
    NextUpdateTime = eng::Time::time() + 1.0;
    const eng::TimeSpan left = MonthLeft(TimeHelper::NowTime());
    ResetCountDownTime->text = UiText::Get("UI_ResetTime") + "\n" + TimeHelper::ToHourMinSecString(left);
}

ENG_RECORD_DEFINE(BattlePassUIControl, ENG_FIELD(LimitPoint), ENG_LISTED_FIELDS(GC_BATTLE_PASS_UI_CONTROL_FIELDS))

} // namespace Game
