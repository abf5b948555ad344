/*
 * Drives the friends screen from the lists FriendManager holds. A tab handler calls ApplyLayout,
 * which stores UIType and switches the areas, then sets the header count and refills a list, whose
 * cells are filled by DisplayFriend, DisplayReward or DisplayFBReward. DisplayFriend finds its row
 * through ShownList, which reads UIType, so UIType has to be set before a refill. Row and button
 * actions send requests to FriendManager or FBManager, and many of their callbacks run a tab
 * handler again so that the screen follows the changed data.
 */
#include "social/ui/GameFriendUIControl.h"

#include <algorithm>
#include <string>
#include <utility>

#include "account/FBManager.h"
#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/data/FBInviteData.h"
#include "account/data/Screens.h"
#include "account/model/AccountManager.h"
#include "content/LocalizationText.h"
#include "core/TimeHelper.h"
#include "core/VersionControlManager.h"
#include "core/ui/ConnectionUI.h"
#include "core/ui/FloatingUpMessage.h"
#include "core/ui/MessageBoxControl.h"
#include "core/ui/ShowObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ToggleGroup.h"
#include "items/ItemManager.h"
#include "items/data/CreateItemResult.h"
#include "items/data/ItemStaticData.h"
#include "items/data/Screens.h"
#include "social/FriendManager.h"
#include "social/data/FBInviteRewardStaticData.h"
#include "social/data/GFInviteRewardStaticData.h"
#include "social/data/GameFriendData.h"
#include "social/ui/GFInviteRewardObject.h"
#include "social/ui/GameFriendCheckBox.h"
#include "social/ui/GameFriendObject.h"

namespace Game {

// The widget fields come from the macro in the header, which also declares them, so a widget added
// there is picked up here. FriendPointList is declared by hand outside that macro and therefore
// has to be named separately.
ENG_RECORD_DEFINE(GameFriendUIControl, ENG_FIELD(FriendPointList), ENG_LISTED_FIELDS(GC_GAME_FRIEND_UI_CONTROL_FIELDS))

namespace {

using PlayerList = std::vector<std::shared_ptr<GameFriendData>>;

FriendManager* Friends() {
    return FriendManager::Instance();
}
// Null when either the manager or its friend data is absent, so one check covers both. The pointer
// belongs to the manager; handlers fetch it afresh instead of keeping it across a request.
const NetGameFriendData* Held() {
    FriendManager* friends = Friends();
    return friends ? friends->GameFriendData.get() : nullptr;
}
void ShowControl(eng::Component* control, bool on) {
    if (control) control->gameObject().SetActive(on);
}
void ShowBox(const std::string& content) {
    MessageBoxControl::ShowMessage(LocalizationText::Get("UI_MsgBox_Msg"), content);
}
void ShowError(const std::string& error) {
    ShowBox(FriendManager::ErrorText(error));
}
// Latest login first, or earliest first.
PlayerList SortedByLogin(PlayerList list, bool latestFirst) {
    // The list is taken by value, so sorting leaves the manager's own order alone. Logins at
    // 10:00, 12:00 and 11:00 come out as 12:00, 11:00, 10:00 with latestFirst. The sort is stable,
    // so equal logins keep their order and repeated calls on unchanged data agree on which player
    // sits at an index.
    std::stable_sort(list.begin(), list.end(), [latestFirst](const auto& a, const auto& b) {
        // A null entry takes the default time, which keeps the comparison consistent instead of
        // dereferencing null.
        const eng::DateTime la = a ? a->LastLogin() : eng::DateTime();
        const eng::DateTime lb = b ? b->LastLogin() : eng::DateTime();
        return latestFirst ? lb < la : la < lb;
    });
    return list;
}
std::string InputText(const eng::Ref<eng::ui::InputField>& input) {
    return input ? input->text() : std::string();
}
// A toggle joins the toggle group of its parent, when the parent has one.
void JoinParentGroup(eng::ui::Toggle* toggle) {
    if (!toggle) return;
    eng::Transform* parent = toggle->transform().parent();
    if (auto* group = parent ? parent->gameObject().GetComponent<eng::ui::ToggleGroup>() : nullptr)
        toggle->SetGroup(group);
}
// Shared by both reward claims. The closed callback runs when the popup closes, and the callers
// pass the handler that redraws their tab.
void ShowReward(const std::vector<std::shared_ptr<ItemData>>& items, std::function<void()> closed) {
    OpenScreen(RewardPopupScreen, {.title = LocalizationText::Get("UI_Friend_InviteReward"),
                                   .items = items,
                                   .onClose = std::move(closed),
                                   .merge = true});
}

} // namespace

// Which areas a tab shows: code area, search area, ask setting, social invite area, sort button, friend list,
// reward list, social reward list, count row, point objects.
struct GameFriendUIControl::Layout {
    // The table in ApplyLayout fills these flags by position, so adding or moving one means
    // changing each row of that table in the same way.
    bool code, search, askSetting, socialInvite, sort, friends, rewards, socialRewards, count, points;
};

GameFriendUIControl::GameFriendUIControl() {
    // The time stamps hold the moment a cool-down ends. Starting them 3 seconds in the past,
    // 11:59:57 for a screen made at 12:00:00, lets the first click or query through at once.
    const eng::DateTime now = TimeHelper::NowTime().AddSeconds(-CoolDownSeconds);
    UpdateRecommendFriendCD = now;
    ClickFriendCodeCD = now;
    ClickFindFriendCD = now;
}

std::string GameFriendUIControl::AskSuccessMsg() {
    return FriendManager::AskSuccessMsg();
}

void GameFriendUIControl::OnAwake() {
    // Ties each list to its cell template and filler. The lists get their counts later, when a tab
    // is shown.
    ListCells(FriendList.Get(), FriendCell.Get(), &GameFriendUIControl::DisplayFriend);
    ListCells(RewardList.Get(), RewardCell.Get(), &GameFriendUIControl::DisplayReward);
    ListCells(FBRewardList.Get(), FBRewardCell.Get(), &GameFriendUIControl::DisplayFBReward);
    // The box with a found player stays hidden until OnFound has someone to show. Its add button
    // shares OnAddFriend with the list rows.
    if (GameFriendCheckBox) {
        GameFriendCheckBox->gameObject().SetActive(false);
        GameFriendCheckBox->onAddFriend = Bind(&GameFriendUIControl::OnAddFriend);
    }
    // Groups are joined before the listeners below are added, so a toggle change caused by joining
    // does not reach a tab handler or send an ask setting.
    for (eng::ui::Toggle* toggle :
         {FriendToggle.Get(), AskToggle.Get(), BlackToggle.Get(), FriendCodeToggle.Get(), FindFriendToggle.Get(),
          FBToggle.Get(), AskSetting_NotAccept.Get(), AskSetting_NeedCheck.Get(), AskSetting_AutoAgree.Get()})
        JoinParentGroup(toggle);
    Listen(FriendToggle, &GameFriendUIControl::OnFriendList);
    Listen(AskToggle, &GameFriendUIControl::OnAskList);
    Listen(BlackToggle, &GameFriendUIControl::OnBlackList);
    Listen(FriendCodeToggle, &GameFriendUIControl::OnInviteReward);
    Listen(FindFriendToggle, &GameFriendUIControl::OnFindFriend);
    // OnFBButton takes no flag, unlike the other tab handlers, so the test for the toggle being on
    // is made here. Without it, leaving the tab would draw it again.
    if (FBToggle)
        FBToggle->onValueChanged.AddListener(Bind([](GameFriendUIControl& screen, bool on) {
            if (on) screen.OnFBButton();
        }));
    Listen(SortButton, &GameFriendUIControl::OnSort);
    Listen(SendAllGiftButton, &GameFriendUIControl::OnSendAllGift);
    Listen(AllAgreeAskButton, &GameFriendUIControl::OnAllAgreeAsk);
    Listen(AllRejectAskButton, &GameFriendUIControl::OnAllRejectAsk);
    Listen(FriendCodeButton, &GameFriendUIControl::OnInputFriendCodeClick);
    Listen(FindFriendButton, &GameFriendUIControl::OnFindFriendClick);
    Listen(AskSetting_NotAccept, &GameFriendUIControl::OnAskSettingChange);
    Listen(AskSetting_NeedCheck, &GameFriendUIControl::OnAskSettingChange);
    Listen(AskSetting_AutoAgree, &GameFriendUIControl::OnAskSettingChange);
}

void GameFriendUIControl::OnEnable() {
    FriendManager* friends = Friends();
    if (!friends) return;
    // Two of the tabs depend on version switches. With no switch data both stay hidden.
    const VersionControlManager* switches = friends->Account.VersionControlManager.get();
    if (FriendCodeToggle)
        FriendCodeToggle->gameObject().SetActive(
            switches && switches->IsVersionActive(VersionControlManager::GameFriendInviteCode));
    if (FBToggle)
        FBToggle->gameObject().SetActive(switches && switches->IsVersionActive(VersionControlManager::FBFriendVerID));
    // The connection display raised here is taken down in OnQueried under the same flag; the two
    // calls have to stay paired.
    ConnectionUI::Show(ConnectionFlag);
    friends->QueryGameFriends(Bind(&GameFriendUIControl::OnQueried));
}

void GameFriendUIControl::OnQueried(bool ok) {
    ConnectionUI::Hide(ConnectionFlag);
    // The reminder for waiting requests is refreshed before the result is tested, so after a
    // failed query it still follows whatever data is held.
    if (const NetGameFriendData* held = Held()) Show(AskRemind, !held->AskList.empty());
    if (!ok) {
        ShowError("GetListError");
        return;
    }
    // The toggle is set silently and the handler called directly. This draws the tab exactly once,
    // even when the toggle was already on and would have reported no change.
    if (FriendToggle) FriendToggle->SetIsOnWithoutNotify(true);
    OnFriendList(true);
}

// ---- tabs ----

void GameFriendUIControl::ApplyLayout(EUIType type) {
    // The rows stand in the order of EUIType, because the enum value is the index: FindFriend is 4
    // and takes the fifth row. A new tab needs both an enum value and a row at the same place.
    static constexpr Layout kLayouts[] = {
        /* friends */ {false, false, false, false, true, true, false, false, true, true},
        /* requests */ {false, false, true, false, false, true, false, false, true, false},
        /* black list */ {false, false, false, false, false, true, false, false, true, false},
        /* invitations */ {true, false, false, false, false, false, true, false, true, false},
        /* find */ {false, true, false, false, false, true, false, false, false, false},
        /* social invitations */ {false, false, false, true, false, false, false, true, true, false},
    };
    const Layout& layout = kLayouts[static_cast<int>(type)];
    // Stored before any refill, since ShownList and DisplayFriend choose the data and the row
    // style by it.
    UIType = type;
    Show(FriendCodeObject, layout.code);
    Show(FindFriendObject, layout.search);
    Show(AskSettingObject, layout.askSetting);
    Show(FBInvitePanel, layout.socialInvite);
    ShowControl(SortButton.Get(), layout.sort);
    ShowControl(FriendList.Get(), layout.friends);
    ShowControl(RewardList.Get(), layout.rewards);
    ShowControl(FBRewardList.Get(), layout.socialRewards);
    Show(FriendCountRoot, layout.count);
    for (const auto& point : FriendPointList)
        Show(point, layout.points);
    ShowControl(AllAgreeAskButton.Get(), false);
    ShowControl(AllRejectAskButton.Get(), false);
    ShowControl(SendAllGiftButton.Get(), type == EUIType::FriendList);
    // The "no friends" object is only hidden here. On the friends tab OnFriendList decides it,
    // once it knows whether the list is empty.
    if (type != EUIType::FriendList) Show(NoFriendObj, false);
}

// Writes the count over its limit, so 7 friends with a limit of 50 give "7/50".
void GameFriendUIControl::ShowCount(const std::string& titleKey, int count, int limit) {
    if (FriendCountTitle) FriendCountTitle->text = LocalizationText::Get(titleKey);
    if (FriendCountText) FriendCountText->text = std::to_string(count) + "/" + std::to_string(limit);
}

// The count has to match the size of ShownList for the current tab, as DisplayFriend looks each
// index up there. Sorting does not change the size, so callers can pass the size of the unsorted
// list.
void GameFriendUIControl::ShowFriends(std::size_t count) {
    if (!FriendList) return;
    FriendList->SetTotalCount(static_cast<int>(count));
    FriendList->RefillCells(0);
}

// Also serves as the redraw after a sort, a gift or a deletion, which is why it reads the held
// data anew each time.
void GameFriendUIControl::OnFriendList(bool on) {
    if (!on) return;
    ApplyLayout(EUIType::FriendList);
    const NetGameFriendData* held = Held();
    // The layout has already switched by now, so without held data the tab still changes but its
    // count and list are left as they were.
    if (!held) return;
    ShowCount("UI_Friend_Title", static_cast<int>(held->Friends.size()), MaxFriendCount);
    if (FriendPointText) {
        const ItemManager* items = Friends()->Account.ItemManager.get();
        FriendPointText->text = std::to_string(items ? items->GetItemCount(ItemStaticData::FriendPointItemID) : 0);
    }
    // True when no friend is left to gift today. One ungifted friend among many makes it false; an
    // empty list makes it true, and null entries are passed over.
    const bool allGifted = std::none_of(held->Friends.begin(), held->Friends.end(), [](const auto& entry) {
        return entry && !FriendManager::IsGiftedToday(entry->LastGift);
    });
    Show(SendAllGiftHide, allGifted);
    Show(NoFriendObj, held->Friends.empty());
    ShowFriends(held->Friends.size());
}

void GameFriendUIControl::OnAskList(bool on) {
    if (!on) return;
    ApplyLayout(EUIType::AskList);
    const NetGameFriendData* held = Held();
    if (!held) return;
    ShowCount("UI_Friend_FriendAsk", static_cast<int>(held->AskList.size()), MaxFriendCount);
    // Comes after the held data is checked and copies the stored ask setting into the three
    // toggles without sending it back.
    OnShowAskSetting();
    ShowFriends(held->AskList.size());
}

void GameFriendUIControl::OnShowAskSetting() {
    const NetGameFriendData* held = Held();
    if (!held) return;
    const std::pair<eng::ui::Toggle*, EGameFriendAskSetting> toggles[] = {
        {AskSetting_NotAccept.Get(), EGameFriendAskSetting::NotAccept},
        {AskSetting_NeedCheck.Get(), EGameFriendAskSetting::NeedCheckAsk},
        {AskSetting_AutoAgree.Get(), EGameFriendAskSetting::AutoAgreeAsk},
    };
    // Non-interactable while set, so that showing the setting sends nothing.
    for (const auto& [toggle, setting] : toggles)
        if (toggle) toggle->interactable = false;
    // A separate pass, because turning one toggle on can turn another in its group off. All three
    // must already be non-interactable before the first one changes.
    for (const auto& [toggle, setting] : toggles)
        if (toggle) toggle->SetIsOn(held->EAskSettings() == setting);
    // Interaction returns only after the last toggle is set. Restoring it inside the loop above
    // would let a later change pass the test in OnAskSettingChange and be sent.
    for (const auto& [toggle, setting] : toggles)
        if (toggle) toggle->interactable = true;
}

void GameFriendUIControl::OnAskSettingChange(bool on) {
    FriendManager* friends = Friends();
    // Only the toggle that turned on answers: the group turns the others off first, each with a change of its
    // own, which would send the same setting again.
    if (!friends || !on) return;
    const std::pair<eng::ui::Toggle*, EGameFriendAskSetting> toggles[] = {
        {AskSetting_NotAccept.Get(), EGameFriendAskSetting::NotAccept},
        {AskSetting_NeedCheck.Get(), EGameFriendAskSetting::NeedCheckAsk},
        {AskSetting_AutoAgree.Get(), EGameFriendAskSetting::AutoAgreeAsk},
    };
    for (const auto& [toggle, setting] : toggles) {
        // The interactable test separates a player's tap from OnShowAskSetting, which switches the
        // toggles while they are non-interactable.
        if (toggle && toggle->isOn() && toggle->interactable) {
            // The result is ignored, so a failed request shows no message; the toggles are set
            // from the held setting when the requests tab is next drawn.
            friends->AskSetting(setting, [](bool) {});
            return;
        }
    }
}

void GameFriendUIControl::OnBlackList(bool on) {
    if (!on) return;
    ApplyLayout(EUIType::BlackList);
    const NetGameFriendData* held = Held();
    if (!held) return;
    ShowCount("UI_Friend_Blacklist", static_cast<int>(held->BlackList.size()), MaxFriendCount);
    ShowFriends(held->BlackList.size());
}

// Used by both invitation tabs. Once a friend code is held, the button and its text disappear and
// the input shows that code locked; with none held the input is left untouched, so text being
// typed survives a redraw.
void GameFriendUIControl::ShowCodeInput() {
    const NetGameFriendData* held = Held();
    if (!held) return;
    const bool entered = !held->FriendCode.empty();
    ShowControl(FriendCodeButton.Get(), !entered);
    ShowControl(FriendCodeButtonText.Get(), !entered);
    if (FriendCodeInput && entered) {
        FriendCodeInput->SetText(held->FriendCode);
        FriendCodeInput->interactable = false;
    }
}

void GameFriendUIControl::OnInviteReward(bool on) {
    if (!on) return;
    ApplyLayout(EUIType::InviteReward);
    FriendManager* friends = Friends();
    // The player's own code is the account's CUID, the same value RefusedCode compares with. It is
    // filled in before the held data is checked, so it appears even without friend data.
    if (SelfFriendCode && friends) SelfFriendCode->text = friends->Account.CUID;
    const NetGameFriendData* held = Held();
    if (!held) return;
    ShowCount("UI_Friend_InviteFriend", held->InviteCount, MaxFriendCount);
    ShowCodeInput();
    if (RewardList) {
        // The number of rows comes from the static reward table, not from the player's progress,
        // so each step is listed whether reached or not.
        RewardList->SetTotalCount(static_cast<int>(GFInviteRewardStaticData::StaticDataList().size()));
        RewardList->RefillCells(0);
    }
}

void GameFriendUIControl::OnFindFriend(bool on) {
    if (!on) return;
    ApplyLayout(EUIType::FindFriend);
    FriendManager* friends = Friends();
    if (!friends) return;
    // A kept list is shown again while the cool-down runs. After a query at 10:00:00, returning at
    // 10:00:02 reuses the list and returning at 10:00:03 asks again. An empty list skips the wait,
    // so a failed or empty answer can be retried at once.
    if (!RecommendFriends.empty() && UpdateRecommendFriendCD > TimeHelper::NowTime()) {
        ShowFriends(RecommendFriends.size());
        return;
    }
    // Set when the query is sent, not when it is answered, so a slow reply does not lengthen the
    // wait.
    UpdateRecommendFriendCD = TimeHelper::NowTime().AddSeconds(CoolDownSeconds);
    ConnectionUI::Show(ConnectionFlag);
    friends->QueryRecommendGameFriends(Bind(&GameFriendUIControl::OnRecommended));
}

void GameFriendUIControl::OnRecommended(std::shared_ptr<PlayerList> inList) {
    ConnectionUI::Hide(ConnectionFlag);
    // A null answer clears the earlier recommendations instead of keeping them.
    RecommendFriends = inList ? *inList : PlayerList();
    // The player may have moved to another tab while the query ran. Refilling then would give that
    // tab's list the wrong count, so the result is just stored for the next visit.
    if (UIType == EUIType::FindFriend) ShowFriends(RecommendFriends.size());
}

void GameFriendUIControl::OnFBButton() {
    ApplyLayout(EUIType::InviteFB);
    FriendManager* friends = Friends();
    if (!friends) return;
    const AccountData* data = friends->Account.AccountData.get();
    // Shown only when the account record carries a non-empty social id; a missing record or
    // missing info counts as not connected.
    Show(FBConnected, data && data->Info && !data->Info->FBID().empty());
    const FBManager* invites = FBManager::Current();
    // Missing invite data counts as 0 invitations. The limit here is FBManager's own, not
    // MaxFriendCount.
    ShowCount("UI_Friend_InviteFriend", invites && invites->FBInviteData ? invites->FBInviteData->InviteCount : 0,
              FBManager::MaxFBInviteCount);
    ShowCodeInput();
    if (FBRewardList) {
        FBRewardList->SetTotalCount(static_cast<int>(FBInviteRewardStaticData::StaticDataList().size()));
        FBRewardList->RefillCells(0);
    }
}

void GameFriendUIControl::OnSort() {
    // True puts the latest login first and false the earliest, as ShownList passes it on as
    // latestFirst. The held list is not reordered; the redraw applies the new order.
    SortAscending = !SortAscending;
    OnFriendList(true);
}

// ---- rows ----

PlayerList GameFriendUIControl::ShownList() const {
    const NetGameFriendData* held = Held();
    switch (UIType) {
    case EUIType::FriendList:
        return held ? SortedByLogin(held->Friends, SortAscending) : PlayerList();
    case EUIType::AskList:
        return held ? SortedByLogin(held->AskList, true) : PlayerList();
    case EUIType::BlackList:
        return held ? SortedByLogin(held->BlackList, true) : PlayerList();
    case EUIType::FindFriend:
        return SortedByLogin(RecommendFriends, true);
    default:
        return {};
    }
}

void GameFriendUIControl::DisplayFriend(eng::GameObject& cell, int index) {
    auto* row = cell.GetComponent<GameFriendObject>();
    const PlayerList list = ShownList();
    // Guards against an index beyond the list, for example when it became shorter after the count
    // was set; the cell then keeps its earlier content.
    if (!row || index < 0 || index >= static_cast<int>(list.size())) return;
    row->SetFriendData(list[static_cast<std::size_t>(index)]);
    switch (UIType) {
    case EUIType::FriendList:
        row->IsFriendList();
        break;
    case EUIType::AskList:
        row->IsAskList();
        break;
    case EUIType::BlackList:
        row->IsBlackList();
        break;
    // Of the tabs that use this list, the find tab is the one that lands here.
    default:
        row->IsAddFriendList();
        break;
    }
    // The handlers are set on every fill and for every tab, so a cell does not depend on what it
    // showed before.
    row->onDeleteFriend = Bind(&GameFriendUIControl::OnDeleteFriend);
    row->onAddFriend = Bind(&GameFriendUIControl::OnAddFriend);
    row->onAgreeAsk = Bind(&GameFriendUIControl::OnAgreeAsk);
    row->onRejectAsk = Bind(&GameFriendUIControl::OnRejectAsk);
    row->onRemoveBlack = Bind(&GameFriendUIControl::OnRemoveBlack);
    row->onSendGift = Bind(&GameFriendUIControl::OnSendGift);
}

void GameFriendUIControl::DisplayReward(eng::GameObject& cell, int index) {
    auto* row = cell.GetComponent<GFInviteRewardObject>();
    const auto& rows = GFInviteRewardStaticData::StaticDataList();
    // The index refers to the same static table whose size OnInviteReward gave the list.
    if (!row || index < 0 || index >= static_cast<int>(rows.size())) return;
    row->SetStaticData(rows[static_cast<std::size_t>(index)]);
    row->onClick = Bind(&GameFriendUIControl::OnInviteRewardClick);
}

void GameFriendUIControl::DisplayFBReward(eng::GameObject& cell, int index) {
    const auto& rows = FBInviteRewardStaticData::StaticDataList();
    if (index < 0 || index >= static_cast<int>(rows.size())) return;
    // The row is handed to another screen together with its cell, so this filler needs no row
    // component of its own. A claim comes back through OnGetInviteReward.
    OpenScreen(FBInviteRewardScreen, {.cell = &cell,
                                      .step = rows[static_cast<std::size_t>(index)],
                                      .onClick = Bind(&GameFriendUIControl::OnGetInviteReward)});
}

// ---- actions ----

std::function<void(bool)> GameFriendUIControl::TabAgain(void (GameFriendUIControl::*inTab)(bool)) {
    // The tab handler is bound as the first extra argument, which leaves a callback that takes
    // just the result. On failure it does nothing, so the tab stays as it is and no message
    // appears.
    return Bind(
        [](GameFriendUIControl& screen, void (GameFriendUIControl::*tab)(bool), bool ok) {
            if (ok) (screen.*tab)(true);
        },
        inTab);
}

void GameFriendUIControl::OnDeleteFriend(std::shared_ptr<GameFriendData> inData) {
    if (!inData || !inData->Info) return;
    // The id is copied now because the answer comes later, when the row may already show someone
    // else.
    const std::string aid = inData->AID();
    MessageBoxControl::CheckMessage(
        LocalizationText::Get("UI_MsgBox_Confirm"),
        LocalizationText::GetFormat("UI_Friend_DeleteCheck", inData->Info->Name),
        [again = TabAgain(&GameFriendUIControl::OnFriendList), aid](MessageBoxControl::eMessageBoxResult answer) {
            // The manager is looked up again on the answer instead of being captured, since time
            // passes while the dialog is open.
            FriendManager* friends = Friends();
            if (answer == MessageBoxControl::eMessageBoxResult::Yes && friends) friends->DeleteGameFriend(aid, again);
        },
        true);
}

void GameFriendUIControl::OnSendGift(const std::string& inAID) {
    if (FriendManager* friends = Friends())
        friends->SendGameFriendGift(
            inAID, [again = Bind(&GameFriendUIControl::OnFriendList, true)](bool ok, const std::string& error) {
                if (!ok) {
                    FloatingUpMessage::ShowMessage(FriendManager::ErrorText(error), true);
                    return;
                }
                again();
            });
}

void GameFriendUIControl::OnSendAllGift() {
    if (FriendManager* friends = Friends())
        friends->SendAllGameFriendGift(TabAgain(&GameFriendUIControl::OnFriendList));
}

void GameFriendUIControl::OnAgreeAsk(const std::string& inAID) {
    if (FriendManager* friends = Friends())
        friends->AgreeAskGameFriend(
            inAID, [again = Bind(&GameFriendUIControl::OnAskList, true)](bool ok, const std::string& error) {
                if (!ok) {
                    ShowError(error);
                    return;
                }
                again();
            });
}

void GameFriendUIControl::OnRejectAsk(const std::string& inAID) {
    if (FriendManager* friends = Friends())
        friends->RejectAskGameFriend(inAID, TabAgain(&GameFriendUIControl::OnAskList));
}

void GameFriendUIControl::OnAllAgreeAsk() {
    if (FriendManager* friends = Friends()) friends->AgreeAllAskGameFriend(TabAgain(&GameFriendUIControl::OnAskList));
}

void GameFriendUIControl::OnAllRejectAsk() {
    if (FriendManager* friends = Friends()) friends->RejectAllAskGameFriend(TabAgain(&GameFriendUIControl::OnAskList));
}

void GameFriendUIControl::OnRemoveBlack(const std::string& inAID) {
    if (FriendManager* friends = Friends())
        friends->RemoveGameFriendBlack(inAID, TabAgain(&GameFriendUIControl::OnBlackList));
}

void GameFriendUIControl::OnAddFriend(std::shared_ptr<GameFriendData> inData) {
    FriendManager* friends = Friends();
    if (!friends || !inData) return;
    // The id travels with the request, so OnAsked knows whom to remove without holding the
    // player's data.
    const std::string aid = inData->AID();
    friends->AskGameFriend(aid, Bind(&GameFriendUIControl::OnAsked, aid));
}

void GameFriendUIControl::OnAsked(std::string inAID, bool ok, const std::string& error) {
    // The ask may come from the found-player box or from a row; hiding the box covers both, as it
    // is harmless when already hidden.
    if (GameFriendCheckBox) GameFriendCheckBox->gameObject().SetActive(false);
    ShowBox(ok ? AskSuccessMsg() : FriendManager::ErrorText(error));
    // Kept as it stands: the asked player leaves the recommendations whatever the answer.
    DropRecommended(inAID);
}

// Removes the first entry with this id and does nothing if there is none, as when the asked player
// came from a code search. Dropping the last one empties the list, so the next visit to the find
// tab queries again even within the cool-down.
void GameFriendUIControl::DropRecommended(const std::string& inAID) {
    const auto at = std::find_if(RecommendFriends.begin(), RecommendFriends.end(),
                                 [&](const auto& entry) { return entry && entry->AID() == inAID; });
    if (at == RecommendFriends.end()) return;
    RecommendFriends.erase(at);
    if (UIType == EUIType::FindFriend) ShowFriends(RecommendFriends.size());
}

// A missing manager counts as a refusal too. Both callers rely on this when they use Friends()
// without a null check afterwards, so that test must stay.
bool GameFriendUIControl::RefusedCode(const std::string& inCode) {
    FriendManager* friends = Friends();
    return inCode.empty() || !friends || inCode == friends->Account.CUID;
}

void GameFriendUIControl::OnInputFriendCodeClick() {
    const std::string code = InputText(FriendCodeInput);
    if (!FriendCodeInput || RefusedCode(code)) return;
    const eng::DateTime now = TimeHelper::NowTime();
    // Only codes that passed the check above reach the cool-down, so an empty or own code costs no
    // wait. After a request at 10:00:00, a click at 10:00:02 gets the message and leaves the end
    // time at 10:00:03.
    if (ClickFriendCodeCD > now) {
        FloatingUpMessage::ShowMessage(LocalizationText::Get("UI_Friend_InputWarring"), true);
        return;
    }
    ClickFriendCodeCD = now.AddSeconds(CoolDownSeconds);
    Friends()->InputFriendCode(code, Bind(&GameFriendUIControl::OnCodeEntered));
}

void GameFriendUIControl::OnCodeEntered(bool ok, const std::vector<std::shared_ptr<ItemData>>& items,
                                        const std::string& error) {
    if (!ok) {
        ShowError(error);
        return;
    }
    // Closing the popup redraws the invitations tab, where ShowCodeInput locks the input if the
    // code is held by then.
    OpenScreen(RewardPopupScreen, {.title = LocalizationText::Get("UI_Friend_FriendCode"),
                                   .items = items,
                                   .onClose = Bind(&GameFriendUIControl::OnInviteReward, true),
                                   .merge = true});
}

void GameFriendUIControl::OnFindFriendClick() {
    const std::string code = InputText(FindFriendInput);
    if (!FindFriendInput || RefusedCode(code)) return;
    const eng::DateTime now = TimeHelper::NowTime();
    // Has its own time stamp, so searching for a player and entering a friend code do not block
    // each other.
    if (ClickFindFriendCD > now) {
        FloatingUpMessage::ShowMessage(LocalizationText::Get("UI_Friend_FindWarring"), true);
        return;
    }
    ClickFindFriendCD = now.AddSeconds(CoolDownSeconds);
    Friends()->FindGameFriend(code, Bind(&GameFriendUIControl::OnFound));
}

void GameFriendUIControl::OnFound(std::shared_ptr<GameFriendData> inData, const std::string& error) {
    // A null player means the search failed, and the error text says why.
    if (!inData) {
        ShowError(error);
        return;
    }
    if (!GameFriendCheckBox) return;
    GameFriendCheckBox->gameObject().SetActive(true);
    GameFriendCheckBox->SetFriendData(std::move(inData));
}

void GameFriendUIControl::OnInviteRewardClick(std::shared_ptr<GFInviteRewardStaticData> inRow) {
    FriendManager* friends = Friends();
    if (!friends || !inRow) return;
    // The reward step is identified by its invite count, not by its row index. Success shows the
    // items and redraws the tab when the popup closes; failure shows nothing.
    friends->GFInviteReward(inRow->InviteCount, [again = Bind(&GameFriendUIControl::OnInviteReward, true)](
                                                    bool ok, const FriendManager::Items& items) {
        if (ok) ShowReward(items, again);
    });
}

void GameFriendUIControl::OnGetInviteReward(std::shared_ptr<FBInviteRewardStaticData> inRow) {
    FBManager* invites = FBManager::Current();
    if (!invites || !inRow) return;
    const int reached = invites->FBInviteData ? invites->FBInviteData->InviteCount : 0;
    // Stops a claim that is not yet earned before any request is sent: with 4 invitations a step
    // needing 5 returns here, and with 5 it goes on. Missing invite data counts as 0.
    if (reached < inRow->InviteCount) return;
    invites->InviteReward(inRow->InviteCount, [again = Bind(&GameFriendUIControl::OnFBButton)](
                                                  bool ok, std::shared_ptr<CreateItemResult> reward) {
        // Success without a reward object opens no popup, and the tab is then not redrawn either.
        if (ok && reward) ShowReward(reward->Items, again);
    });
}

} // namespace Game
