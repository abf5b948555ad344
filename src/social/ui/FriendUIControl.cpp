/*
 * Switches the social panel between four areas and fills its two recycling lists. The friend list
 * is drawn straight from the account record's Friends, which is sorted in place, and the reward
 * list from the static reward table. The friend tab goes through a delayed coroutine that
 * registers the cell callbacks and then either logs in again for the day or rebuilds the area.
 * Whether the account is linked decides between the login area and the lists. Gift and reward
 * answers lead back to ResetInfo, which makes that choice afresh.
 */
#include "social/ui/FriendUIControl.h"

#include <algorithm>
#include <string>
#include <utility>

#include "account/FBHelper.h"
#include "account/FBManager.h"
#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/data/AccountInfoList.h"
#include "account/data/FBInviteData.h"
#include "account/data/LoginInfo.h"
#include "account/data/Screens.h"
#include "account/model/AccountManager.h"
#include "content/LocalizationText.h"
#include "core/ClientServices.h"
#include "core/TimeHelper.h"
#include "core/ui/LobbyLinks.h"
#include "core/ui/MessageBoxControl.h"
#include "core/ui/ShowObject.h"
#include "engine/core/Time.h"
#include "engine/storage/StoredSettings.h"
#include "items/data/Screens.h"
#include "net/http/WWWError.h"
#include "social/FriendManager.h"
#include "social/SocialAccountLink.h"
#include "social/data/FBInviteRewardStaticData.h"
#include "social/data/FriendData.h"
#include "social/ui/FriendObject.h"
#include "social/ui/GameFriendUIControl.h"

namespace Game {

ENG_RECORD_DEFINE(FriendUIControl, ENG_LISTED_FIELDS(GC_FRIEND_UI_CONTROL_FIELDS))

namespace {

// Points into the account record and owns nothing; null means there is no record. Sorting through
// this pointer reorders the account's own list.
std::vector<std::shared_ptr<FriendData>>* SocialFriends() {
    AccountData* data = FriendUIControl::AccountRecord();
    return data ? &data->Friends : nullptr;
}
int SocialFriendCount() {
    const auto* friends = SocialFriends();
    return friends ? static_cast<int>(friends->size()) : 0;
}
void ShowBox(const char* key) {
    MessageBoxControl::ShowMessage(LocalizationText::Get("UI_MsgBox_Msg"), LocalizationText::Get(key));
}
std::string CountText(int count) {
    return LocalizationText::GetFormat("UI_Friend_Count", count, FriendManager::MaxFriendCount);
}

} // namespace

FriendUIControl::FriendUIControl() : LastRefresh(TimeHelper::NowTime().AddSeconds(-1)) {}

// The two login buttons share one handler, as do the two invite buttons. The friend list button
// starts the coroutine instead of calling OnFBList, so the delay and the daily login check come
// before the list.
void FriendUIControl::OnAwake() {
    Listen(FBLoginButton, &FriendUIControl::OnFBLogin);
    Listen(InviteButton, &FriendUIControl::OnInvite);
    Listen(FBTabLoginButton, &FriendUIControl::OnFBLogin);
    Listen(FBTabInviteButton, &FriendUIControl::OnInvite);
    Listen(SendAllGiftButton, &FriendUIControl::OnSendAllGift);
    Listen(FBListButton, &FriendUIControl::StartRefresh);
    Listen(FBRewardButton, &FriendUIControl::OnFBReward);
    Listen(GameFriendTabButton, &FriendUIControl::OnGameFriend);
}

// Each enable starts on the in-game area, whichever area was open before.
void FriendUIControl::OnEnable() {
    OnGameFriend();
}

void FriendUIControl::OnDisable() {
    ClientServices::Current().Get<LobbyLinks>().RefreshRedPoint(LobbyRedPoint::Friend);
}

void FriendUIControl::Update() {
    const double now = eng::Time::time();
    if (now < LastUpdateTime) return;
    LastUpdateTime = now + 1.0;
    if (FBReTime) FBReTime->text = TimeHelper::GetTimeStringToNextWeek();
}

// Linked means that the record, its info and a non-empty id are all there; a missing piece counts
// as unlinked.
bool FriendUIControl::HasFBID() const {
    const AccountData* data = AccountRecord();
    return data && data->Info && !data->Info->FBID().empty();
}

void FriendUIControl::ShowArea(bool login, bool list, bool reward, bool game) {
    Show(LoginButton, login);
    Show(FBList, list);
    Show(FBInviteReward, reward);
    if (GameFriendUIControl) GameFriendUIControl->gameObject().SetActive(game);
}

void FriendUIControl::OnGameFriend() {
    ShowArea(false, false, false, true);
}

void FriendUIControl::StartRefresh() {
    StartCoroutine(CoRefresh());
}

// The cell callbacks are registered before the wait, so they are in place when ResetInfo fills the
// friend list. The link is tested after the wait and so reflects the account at that moment.
eng::Routine FriendUIControl::CoRefresh() {
    ListCells(FriendLoopList.Get(), SocialFriendCell.Get(), &FriendUIControl::FriendListDisplayItem);
    ListCells(InviteRewardLoopList.Get(), InviteRewardCell.Get(), &FriendUIControl::InviteRewardListDisplayItem);
    co_yield eng::WaitSeconds{static_cast<float>(RefreshDelaySeconds)};
    eng::StoredSettings& settings = eng::StoredSettings::Instance();
    const int today = TimeHelper::NowTime().DayOfYear();
    AccountManager* account = HasFBID() ? AccountModel() : nullptr;
    // Compares days of the year, not elapsed time: with 41 stored and today 42 the login runs,
    // while a second visit on day 42 goes straight to ResetInfo. An unlinked account has a null
    // model here and also goes to ResetInfo.
    if (account && settings.GetInt(LastUpFBKey, 0) != today) {
        // The answer captures only the day number, not the panel, so it does not need the panel to
        // be alive. The day is the one read before the request, even if midnight passes meanwhile.
        account->Login(LoginInfo(*account->AccountData->Info),
                       [today](std::shared_ptr<WWWError>, std::shared_ptr<AccountInfoList>) {
                           eng::StoredSettings::Instance().SetInt(LastUpFBKey, today);
                       });
        co_return;
    }
    ResetInfo();
}

// Ends on the login area for an unlinked account and on a newly sorted friend list for a linked
// one.
void FriendUIControl::ResetInfo() {
    const bool linked = HasFBID();
    ShowArea(!linked, linked, false, false);
    OnFBList();
}

void FriendUIControl::OnFBList() {
    if (!HasFBID()) {
        ShowArea(true, false, false, false);
        return;
    }
    ShowArea(false, true, false, false);
    CreateFriendList();
}

void FriendUIControl::OnFBReward() {
    if (!HasFBID()) {
        ShowArea(true, false, false, false);
        return;
    }
    ShowArea(false, false, true, false);
    CreateInviteRewardList();
}

// Also the point where the list order is fixed: FriendListDisplayItem uses the index into this
// same vector, so sorting has to come before the refill or ranks and rows would not match.
void FriendUIControl::CreateFriendList() {
    auto* friends = SocialFriends();
    if (!HasFBID() || !friends) return;
    if (FriendCount) FriendCount->text = CountText(static_cast<int>(friends->size()));
    // Higher fight value first, equal values by id as text, null entries last. Values 500, 900,
    // 500 with ids "20", "3", "100" become "3", "100", "20", because "100" precedes "20" as a
    // string. A missing FriendInfo counts as an empty id and leads its group. Two nulls compare as
    // equal, which keeps the ordering valid for the sort.
    std::stable_sort(friends->begin(), friends->end(), [](const auto& a, const auto& b) {
        if (!a || !b) return static_cast<bool>(a) && !b;
        if (a->FightValue != b->FightValue) return a->FightValue > b->FightValue;
        const std::string ida = a->FriendInfo ? a->FriendInfo->FBID : std::string();
        const std::string idb = b->FriendInfo ? b->FriendInfo->FBID : std::string();
        return ida < idb;
    });
    if (FriendLoopList) {
        FriendLoopList->SetTotalCount(static_cast<int>(friends->size()));
        FriendLoopList->RefillCells(0);
    }
}

// The count shown here is the number of social friends, the same number OnGetInviteReward measures
// against a step.
void FriendUIControl::CreateInviteRewardList() {
    if (!HasFBID()) return;
    if (FriendCount2) FriendCount2->text = CountText(SocialFriendCount());
    if (InviteRewardLoopList) {
        InviteRewardLoopList->SetTotalCount(static_cast<int>(FBInviteRewardStaticData::StaticDataList().size()));
        InviteRewardLoopList->RefillCells(0);
    }
}

// The index is checked against the live list, since that list belongs to the account and not to
// the panel. Index 0 gets rank "1".
void FriendUIControl::FriendListDisplayItem(eng::GameObject& cell, int index) {
    auto* row = cell.GetComponent<FriendObject>();
    const auto* friends = SocialFriends();
    if (!row || !friends || index < 0 || index >= static_cast<int>(friends->size())) return;
    if (row->Rank) row->Rank->text = std::to_string(index + 1);
    row->SetData((*friends)[static_cast<std::size_t>(index)]);
}

void FriendUIControl::InviteRewardListDisplayItem(eng::GameObject& cell, int index) {
    const auto& rows = FBInviteRewardStaticData::StaticDataList();
    if (index < 0 || index >= static_cast<int>(rows.size())) return;
    OpenScreen(FBInviteRewardScreen, {.cell = &cell,
                                      .step = rows[static_cast<std::size_t>(index)],
                                      .onClick = Bind(&FriendUIControl::OnGetInviteReward)});
}

// A step opens once the social friends reach its count: with a step of 10, 9 friends return here
// and 10 send the request. The popup opens only on success, and its closing runs
// OnInviteRewardShown.
void FriendUIControl::OnGetInviteReward(std::shared_ptr<FBInviteRewardStaticData> inRow) {
    FriendManager* friends = FriendManager::Instance();
    if (!friends || !inRow || SocialFriendCount() < inRow->InviteCount) return;
    friends->InviteReward(inRow->InviteCount, [shown = Bind(&FriendUIControl::OnInviteRewardShown)](
                                                  bool ok, const FriendManager::Items& items) {
        if (!ok) return;
        OpenScreen(RewardPopupScreen, {.title = LocalizationText::Get("UI_Friend_InviteReward"),
                                       .items = items,
                                       .onClose = shown,
                                       .merge = true});
    });
}

// The order matters: ResetInfo leaves the friend list on show, so OnFBReward must come second to
// bring the player back to the rewards.
void FriendUIControl::OnInviteRewardShown() {
    ResetInfo();
    OnFBReward();
}

// Success rebuilds the friend list so that its rows draw their gift marks again; failure only
// shows a message and leaves the area as it is.
void FriendUIControl::OnSendAllGift() {
    FriendManager* friends = FriendManager::Instance();
    if (!friends) return;
    friends->SendAllGift([reset = Bind(&FriendUIControl::ResetInfo)](bool ok) {
        if (!ok) {
            ShowBox("UI_Friend_GiftError");
            return;
        }
        reset();
    });
}

// An unlinked account and a used-up invite limit give the same message. Without a manager or
// invite data the count is taken as 0, and a count equal to the limit is already refused.
void FriendUIControl::OnInvite() {
    const FBManager* invites = FBManager::Current();
    const int invited = invites && invites->FBInviteData ? invites->FBInviteData->InviteCount : 0;
    if (!HasFBID() || invited >= FBManager::MaxFBInviteCount) {
        ShowBox("UI_Friend_FBInviteError");
        return;
    }
    if (FBManager::isFBLogin) {
        InviteFriends();
        return;
    }
    FBManager::isFBLogin = true;
    SocialAccountLink::LoginAndBind(Bind([](FriendUIControl& panel, std::shared_ptr<AccountInfoList> list) {
        // The dialog follows the login only if at most one account came back: a list of 1 opens
        // it, a list of 2 does not.
        if (list->Accounts.size() <= 1) panel.InviteFriends();
    }));
}

// The path is helper dialog, then count report, then OnInviteCounted with the result of that
// report.
void FriendUIControl::InviteFriends() {
    FBHelper* helper = FBHelper::Instance();
    if (!helper) return;
    helper->InviteFriend([counted = Bind(&FriendUIControl::OnInviteCounted)](int count) {
        // The count is reported whether or not the screen still shows.
        if (FBManager* invites = FBManager::Current()) invites->InviteCount(count, counted);
    });
}

void FriendUIControl::OnInviteCounted(bool ok) {
    if (ok && GameFriendUIControl) GameFriendUIControl->OnFBButton();
}

// Does nothing for a linked account. FBConnected is shown from the callback, while OnFBButton is
// called as soon as LinkAccount returns.
void FriendUIControl::OnFBLogin() {
    if (HasFBID()) return;
    SocialAccountLink::LinkAccount(Bind([](FriendUIControl& panel) { Show(panel.FBConnected, true); }));
    if (GameFriendUIControl) GameFriendUIControl->OnFBButton();
}

} // namespace Game
