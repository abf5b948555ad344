/*
 * Shows a table of daily sign-in rewards and claims them, with one class serving an activity and a
 * return variant. SetData queries the sign-in data; the answer reaches OnSignInData, which picks
 * the day to show and calls Refresh, and Refresh refills the list through DisplayItem. Pressing a
 * row replaces _SignRewardInfo, the day that the details, the buttons and OnReceive all work on. A
 * successful claim calls SetData with a forced update and so runs the same path again. The data
 * itself stays with the SignInManager and is fetched through Held when needed.
 */
#include "activities/ui/ActivitySevenDayRewardPanel.h"

#include <memory>
#include <string>
#include <utility>

#include "account/data/AccountData.h"
#include "account/model/AccountManager.h"
#include "activities/ui/ActivityListPanel.h"
#include "content/LocalizationText.h"
#include "core/ClientServices.h"
#include "core/model/GameControl.h"
#include "core/ui/CanvasControl.h"
#include "core/ui/LobbyLinks.h"
#include "core/ui/LobbyPanelOpener.h"
#include "core/ui/PanelForm.h"
#include "core/ui/UiText.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Text.h"
#include "events/ui/widgets/SignInRewardItem.h"
#include "items/ItemIconControl.h"
#include "items/data/CreateItemResult.h"
#include "items/data/DropManagerStaticData.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "items/data/Screens.h"
#include "items/ui/widgets/ItemListUIControl.h"
#include "presentation/EffectControl.h"

namespace Game {

namespace {

using Callback = std::function<void(ActivitySevenDayRewardPanel*)>;

// Looks on the main canvas only; without a canvas the answer is false.
bool RegisteredShown(const char* name) {
    const CanvasControl* canvas = CanvasControl::Instance();
    return canvas && canvas->IsPanelShow(name);
}

} // namespace

// Sets the variant before inCallback runs, so the caller already gets a panel that knows its kind.
// An empty inCloseCallback leaves the panel's present CloseCallback in place, which also holds for
// a recorded reopening, as that passes none.
void ActivitySevenDayRewardPanel::ShowPanel(Callback inCallback, std::function<void()> inCloseCallback) {
    panel_detail::OpenForm<SevenDayReward_Panel_Activity, ActivitySevenDayRewardPanel>(
        [inCallback = std::move(inCallback), inCloseCallback](ActivitySevenDayRewardPanel* panel) {
            if (panel) {
                panel->NowSevenDayType = SignInManager::SevenDaySignIn::Activity;
                if (inCloseCallback) panel->CloseCallback = inCloseCallback;
                LobbyPanelOpener::Push(*panel);
            }
            if (inCallback) inCallback(panel);
            if (panel)
                LobbyPanelOpener::Record(LobbyPanelOpener::ReopenWith<ActivitySevenDayRewardPanel>(
                    [](Callback reopened) { ShowPanel(std::move(reopened)); }));
        });
}

// Unlike ShowPanel this neither pushes the panel on the lobby's history nor records a reopening,
// so the return variant is not brought back from there.
void ActivitySevenDayRewardPanel::ShowReturnPanel(Callback inCallback, std::function<void()> inCloseCallback) {
    panel_detail::OpenForm<SevenDayReward_Panel_Return, ActivitySevenDayRewardPanel>(
        [inCallback = std::move(inCallback), inCloseCallback](ActivitySevenDayRewardPanel* panel) {
            if (panel) {
                panel->NowSevenDayType = SignInManager::SevenDaySignIn::Return;
                if (inCloseCallback) panel->CloseCallback = inCloseCallback;
            }
            if (inCallback) inCallback(panel);
        });
}

bool ActivitySevenDayRewardPanel::IsActivityShow() {
    return RegisteredShown(Name);
}

bool ActivitySevenDayRewardPanel::IsReturnShow() {
    return RegisteredShown(ReturnName);
}

std::string_view ActivitySevenDayRewardPanel::TypeName() const {
    return "ActivitySevenDayRewardPanel";
}

// The pointer is borrowed from the manager and null without a manager or data. Fetch it anew in
// each method instead of storing it, because a later query may replace the object.
const QueryAllSignInData* ActivitySevenDayRewardPanel::Held() {
    const SignInManager* signIn = SignInManager::Current();
    return signIn ? signIn->SignInData.get() : nullptr;
}

void ActivitySevenDayRewardPanel::OnAwake() {
    Listen(ReceiveButton, &ActivitySevenDayRewardPanel::OnReceive);
}

void ActivitySevenDayRewardPanel::SetData(bool ForceUpdate) {
    // The list's cell handler is attached once per panel, while SetData runs again after every
    // claim.
    if (!listReady_) {
        ListCells(List.Get(), CellTemplate.Get(), &ActivitySevenDayRewardPanel::DisplayItem);
        listReady_ = true;
    }
    SignInManager* signIn = SignInManager::Current();
    if (!signIn) return;
    // The answer comes through OnSignInData, so nothing after this call may count on new data
    // being there.
    signIn->QuerySignInData(QueryKind(), Bind(&ActivitySevenDayRewardPanel::OnSignInData), ForceUpdate);
}

void ActivitySevenDayRewardPanel::OnSignInData() {
    const QueryAllSignInData* data = Held();
    if (!data) {
        OnNoData();
        return;
    }
    const auto& rewards = data->SignInTable.Rewards;
    if (rewards.empty()) return;
    const int claimed = data->SignInRecord ? data->SignInRecord->RewardTimes : 0;
    // The number of claimed rewards is also the index of the next one. With 7 rewards, 2 claimed
    // gives index 2, the third day; 7 claimed would run past the end and gives index 6, the last
    // day.
    const std::size_t index =
        claimed < static_cast<int>(rewards.size()) ? static_cast<std::size_t>(claimed) : rewards.size() - 1;
    _SignRewardInfo = rewards[index];
    Refresh();
}

void ActivitySevenDayRewardPanel::OnNoData() {
    Hide();
    if (ContinuSignIn) ContinuSignIn->SetActive(false);
}

bool ActivitySevenDayRewardPanel::ClaimedToday() const {
    const QueryAllSignInData* data = Held();
    return data && data->SignInRecord && data->SignInRecord->IsRewardedToday();
}

// Redraws everything from the chosen day and the held data, and does nothing when either is
// missing. It runs after each answer and after each row press, so it must be repeatable.
void ActivitySevenDayRewardPanel::Refresh() {
    const QueryAllSignInData* data = Held();
    if (!_SignRewardInfo || !data) return;
    const SignRewardInfo& day = *_SignRewardInfo;
    const std::string& switches = SignInManager::AccountSwitches();
    // An eighth day is displayed as 7.
    if (Day) Day->text = std::to_string(day.Day == 8 ? 7 : day.Day);
    if (GiftName) GiftName->text = day.TitleName_Lang.GetValue(LocalizationText::CurrentLanguage());
    RefreshSubtitle();
    if (!day.ImageName.empty() && GiftImage) ItemIconControl::GetIconSrpite(day.ImageName, GiftImage.Get());
    if (ItemListUIControl) ItemListUIControl->SetItems(DropManagerStaticData::GetShowItemDrops(day.DropIDs, switches));
    // Cleared before the refill, because DisplayItem sets it again only if a claimable row is
    // drawn; otherwise Update would keep following the old row.
    _TodaySigninRewardItem = nullptr;

    const auto& rewards = data->SignInTable.Rewards;
    // A missing record is replaced by a default one, which spares the tests below a null check.
    const SignInRecord record = data->SignInRecord ? *data->SignInRecord : SignInRecord{};
    // The eighth reward serves as the continuous sign-in bonus: the table must have exactly 8
    // entries, the last one must have drops and the record must be marked continuous. A table of 7
    // shows no bonus, and the && order keeps rewards[7] from being read there.
    const bool bonus = rewards.size() == 8 && !rewards[7].DropIDs.empty() && record.IsContinuSignIn;
    if (ContinuSignIn) ContinuSignIn->SetActive(bonus);
    if (bonus) {
        if (Day2) Day2->text = std::to_string(record.ContinuousTimes);
        for (const auto& [id, count] : DropManagerStaticData::GetShowItemDrops(rewards[7].DropIDs, switches)) {
            // Drops without static item data are skipped.
            if (!ItemStaticData::GetStaticData(id) || !ItmeIconSimple) continue;
            auto item = std::make_shared<ItemData>();
            item->_StaticID = id;
            item->Count = count;
            ItmeIconSimple->SetItemData(std::move(item));
        }
    }

    if (eng::ui::RecyclingList* list = List.Get()) {
        // The count is the fixed RowCount, not the table's length; DisplayItem returns early for
        // an index past the table.
        list->SetTotalCount(RowCount);
        list->RefillCells();
    }
    const bool today = record.IsRewardedToday();
    if (GetedButton) GetedButton->SetActive(record.RewardTimes >= day.Day);
    // With 2 rewards claimed, days 1 and 2 show GetedButton and day 4 onwards shows CantGetButton.
    // Day 3 shows CantGetButton only if today's reward is already taken; otherwise both stay off
    // and the day can be claimed.
    if (CantGetButton)
        CantGetButton->SetActive(day.Day > record.RewardTimes + 1 || (day.Day == record.RewardTimes + 1 && today));
    // Created once and kept for later refreshes. It starts hidden, and DisplayItem turns it on
    // when it draws the claimable row.
    if (!_Effect && EffectPrefab) {
        _Effect.Reset(
            EffectControl::CreateEffectByPrefab(EffectPrefab.Get(), {}, eng::Quaternion::identity, &gameObject()));
        if (_Effect) _Effect->gameObject().SetActive(false);
    }
    // These are the same two conditions under which DisplayItem returns before touching the
    // effect, so an effect left on by an earlier refresh has to be turned off here.
    if (_Effect && ((SignInManager::Current() && SignInManager::Current()->IsAllComplate()) || today))
        _Effect->gameObject().SetActive(false);
}

void ActivitySevenDayRewardPanel::DisplayItem(eng::GameObject& cell, int index) {
    const QueryAllSignInData* data = Held();
    auto* row = cell.GetComponent<SignInRewardItem>();
    if (!data || !row || index < 0 || index >= static_cast<int>(data->SignInTable.Rewards.size())) return;
    const int day = data->SignInTable.Rewards[static_cast<std::size_t>(index)].Day;
    row->SetData(day);
    // Cells are reused, so the handler is assigned anew on each fill; it goes through a handle
    // because a cell's press must not reach a destroyed panel.
    row->onClick = [self = Self()](SignInRewardItem& pressed) {
        if (ActivitySevenDayRewardPanel* panel = self.Get()) panel->OnSelect(pressed);
    };
    // Compared by day number, so the mark does not depend on both sides holding the same reward
    // object.
    if (row->Select) row->Select->SetActive(_SignRewardInfo && _SignRewardInfo->Day == day);
    cell.SetName("Day" + std::to_string(day));
    const SignInManager* signIn = SignInManager::Current();
    if ((signIn && signIn->IsAllComplate()) || ClaimedToday()) return;
    const int claimed = data->SignInRecord ? data->SignInRecord->RewardTimes : 0;
    // Only the next unclaimed day gets the effect: with 2 claimed that is day 3. The row is
    // remembered even when no effect exists yet, so that Update can place it later.
    if (day != claimed + 1) return;
    _TodaySigninRewardItem.Reset(row);
    if (_Effect) {
        _Effect->gameObject().SetActive(true);
        _Effect->gameObject().transform().SetPosition(cell.transform().position());
    }
}

void ActivitySevenDayRewardPanel::OnSelect(SignInRewardItem& row) {
    if (!row.NowSignRewardInfo) return;
    _SignRewardInfo = row.NowSignRewardInfo;
    // Refresh refills the list and DisplayItem writes the Select marks, so the marks are cleared
    // and set only after it.
    Refresh();
    if (eng::ui::RecyclingList* list = List.Get())
        for (eng::GameObject* cell : list->ActiveCells())
            if (auto* other = cell->GetComponent<SignInRewardItem>(); other && other->Select)
                other->Select->SetActive(false);
    if (row.Select) row.Select->SetActive(true);
}

void ActivitySevenDayRewardPanel::OnReceive() {
    const QueryAllSignInData* data = Held();
    SignInManager* signIn = SignInManager::Current();
    if (!data || !signIn || !_SignRewardInfo) return;
    const int claimed = data->SignInRecord ? data->SignInRecord->RewardTimes : 0;
    // Only the next day in order may be claimed: with 2 rewards taken the chosen day must be 3,
    // and with the whole table taken nothing is sent.
    if (claimed >= static_cast<int>(data->SignInTable.Rewards.size()) || _SignRewardInfo->Day != claimed + 1) return;
    // A null result ends the claim without a refresh or popup. The panel is reached through its
    // handle, as it may be gone when the answer arrives; the popup does not depend on it and still
    // shows the items.
    signIn->ReciveReward(ClaimKind(), [self = Self()](std::shared_ptr<CreateItemResult> reward) {
        if (!reward) return;
        if (ActivitySevenDayRewardPanel* panel = self.Get()) panel->SetData(true);
        if (!reward->Items.empty())
            OpenScreen(RewardPopupScreen,
                       {.title = UiText::Get("UI_MsgBox_GetItem"), .items = reward->Items, .merge = true});
    });
}

// Keeps the effect on today's row while the list scrolls, writing the position only when it has
// changed.
void ActivitySevenDayRewardPanel::Update() {
    if (!_Effect || !_TodaySigninRewardItem) return;
    const eng::Vector3 target = _TodaySigninRewardItem->gameObject().transform().position();
    eng::Transform& effect = _Effect->gameObject().transform();
    if (effect.position() != target) effect.SetPosition(target);
}

void ActivitySevenDayRewardPanel::RefreshReminders() {
    LobbyLinks& lobby = ClientServices::Current().Get<LobbyLinks>();
    lobby.RefreshRedPoint(LobbyRedPoint::ActivitySignInReward);
    lobby.RefreshRedPoint(LobbyRedPoint::ReturnSignInReward);
    if (ActivityListPanel::IsShow()) {
        lobby.RefreshRedPoint(LobbyRedPoint::ActivitySignInReward);
        lobby.RefreshRedPoint(LobbyRedPoint::ReturnSignInReward);
    }
}

// Runs on any disabling of the panel, not just a press on a close button. The red points are
// refreshed before the callback is called.
void ActivitySevenDayRewardPanel::OnDisable() {
    RefreshReminders();
    // A copy is called, so the function stays alive even if it replaces CloseCallback or destroys
    // the panel while running.
    if (auto callback = CloseCallback) callback();
}

ENG_RECORD_DEFINE(ActivitySevenDayRewardPanel, ENG_LISTED_FIELDS(GC_ACTIVITY_SEVEN_DAY_REWARD_PANEL_FIELDS))
ENG_RECORD_DEFINE(SevenDayReward_Panel_Activity)
ENG_RECORD_DEFINE(SevenDayReward_Panel_Return)

} // namespace Game
