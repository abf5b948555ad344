/*
 * Carries out the lobby requests of other features by forwarding them to the tool bar, main screen
 * or viewer control that exists at that moment. The link object holds no state: it looks its
 * target up again on each call, so it can be installed before those screens exist and outlive
 * them. Where the target is missing, an action does nothing and a query gives null, false or an
 * empty value. Red point requests first go through a constant table that maps each point to its
 * refresh method and flags.
 */
#include "lobby/ui/LobbyScreenLinks.h"

#include <array>
#include <memory>
#include <utility>

#include "content/LocalizationText.h"
#include "core/ClientServices.h"
#include "core/ui/LobbyLinks.h"
#include "core/ui/LobbyToolBarTitleControl.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "lobby/ui/DescriptionPanel.h"
#include "lobby/ui/LobbyControl.h"
#include "lobby/ui/LobbyMainUIControl.h"
#include "lobby/ui/LobbyRoleControl.h"
#include "lobby/ui/LobbyToolBar.h"
#include "lobby/ui/SettingsUIControl.h"
#include "presentation/SoundControl.h"

namespace Game {

namespace {

// A red point of the main screen: its refresh and the flags it writes (none where the refresh sets widgets only).
struct RedPointEntry {
    // Key of the row. EntryOf returns the first match, so a second row for the same point would
    // never be reached.
    LobbyRedPoint point;
    void (LobbyMainUIControl::*refresh)();
    // Member pointers, not values: they are applied to the live main screen on each query. A null
    // one makes Badge report false for that half.
    bool LobbyMainUIControl::*shown;
    bool LobbyMainUIControl::*lit;
};

using Home = LobbyMainUIControl;
// A new red point needs a row here; without one its refresh and clear do nothing and Badge returns
// nullopt. Store has only a lit flag, so with IsShowStoreRemind true its badge is {false, true}.
// Mail has neither flag, so its badge is {false, false} whatever its widgets show.
constexpr std::array kRedPoints{
    RedPointEntry{LobbyRedPoint::BusinessActivity, &Home::RefreshRemind_BusinessActivity, nullptr, nullptr},
    RedPointEntry{LobbyRedPoint::Store, &Home::RefreshRemind_Store, nullptr, &Home::IsShowStoreRemind},
    RedPointEntry{LobbyRedPoint::SignInReward, &Home::RefreshRemind_SignInReward, &Home::IsShowSignReward_Button,
                  &Home::IsShowSignReward_Remind},
    RedPointEntry{LobbyRedPoint::ActivitySignInReward, &Home::RefreshRemind_ActivitySignInReward,
                  &Home::IsShowActivitySignReward_Button, &Home::IsShowActivitySignReward_Remind},
    RedPointEntry{LobbyRedPoint::ReturnSignInReward, &Home::RefreshRemind_ReturnSignInReward,
                  &Home::IsShowReturnSignReward_Button, &Home::IsShowReturnSignReward_Remind},
    RedPointEntry{LobbyRedPoint::SignInRewardMonth, &Home::RefreshRemind_SignInReward_Month,
                  &Home::IsShowSignReward_Month_Button, &Home::IsShowSignReward_Month_Remind},
    RedPointEntry{LobbyRedPoint::AddGoldRewardA, &Home::RefreshRemind_AddGoldReward_A,
                  &Home::IsShowAddGoldReward_A_Button, &Home::IsShowAddGoldReward_A_Remind},
    RedPointEntry{LobbyRedPoint::AddGoldRewardB, &Home::RefreshRemind_AddGoldReward_B,
                  &Home::IsShowAddGoldReward_B_Button, &Home::IsShowAddGoldReward_B_Remind},
    RedPointEntry{LobbyRedPoint::AddGoldRewardC, &Home::RefreshRemind_AddGoldReward_C,
                  &Home::IsShowAddGoldReward_C_Button, &Home::IsShowAddGoldReward_C_Remind},
    RedPointEntry{LobbyRedPoint::AddGoldRewardStep, &Home::RefreshRemind_AddGoldReward_Step,
                  &Home::IsShowAddGoldReward_Step_Button, &Home::IsShowAddGoldReward_Step_Remind},
    RedPointEntry{LobbyRedPoint::MonthCard, &Home::RefreshRemind_MonthCard, &Home::IsShowMonthCard_Button,
                  &Home::IsShowMonthCard_Remind},
    RedPointEntry{LobbyRedPoint::DoubleAddGold, &Home::RefreshRemind_DoubleAddGold, &Home::IsShowDoubleAddGold_Button,
                  &Home::IsShowDoubleAddGold_Remind},
    RedPointEntry{LobbyRedPoint::FirstAddGold, &Home::RefreshRemind_FirstAddGold, &Home::IsShowFirstAddGold_Button,
                  &Home::IsShowFirstAddGold_Remind},
    RedPointEntry{LobbyRedPoint::GrowthPlan, &Home::RefreshRemind_GrowthPlan, &Home::IsShowGrowthPlan_Button,
                  &Home::IsShowGrowthPlan_Remind},
    RedPointEntry{LobbyRedPoint::LuckyCat, &Home::RefreshRemind_LuckyCat, &Home::IsShowLuckyCat_Button,
                  &Home::IsShowLuckyCat_Remind},
    RedPointEntry{LobbyRedPoint::LittleMary, &Home::RefreshRemind_LittleMary, &Home::IsShowLittleMary_Button,
                  &Home::IsShowLittleMary_Remind},
    RedPointEntry{LobbyRedPoint::ExchangeCard, &Home::RefreshRemind_ExchangeCard, &Home::IsShowExchangeCard_Button,
                  &Home::IsShowExchangeCard_Remind},
    RedPointEntry{LobbyRedPoint::OnlineReward, &Home::RefreshRemind_OnlineReward, &Home::IsShowOnlineReward_Button,
                  &Home::IsShowOnlineReward_Remind},
    RedPointEntry{LobbyRedPoint::OnlineRewardNewAccount, &Home::RefreshRemind_OnlineReward_NewAccount,
                  &Home::IsShowOnlineReward_NewAccount_Button, &Home::IsShowOnlineReward_NewAccount_Remind},
    RedPointEntry{LobbyRedPoint::AddGoldRank, &Home::RefreshRemind_AddGoldRank, &Home::IsShowAddGoldRank_Button,
                  &Home::IsShowAddGoldRank_Remind},
    RedPointEntry{LobbyRedPoint::AddGoldContinue, &Home::RefreshRemind_AddGoldContinue,
                  &Home::IsShowAddGoldContinue_Button, &Home::IsShowAddGoldContinue_Remind},
    RedPointEntry{LobbyRedPoint::CostGoldReward, &Home::RefreshRemind_CostGoldReward,
                  &Home::IsShowCostGoldReward_Button, &Home::IsShowCostGoldReward_Remind},
    RedPointEntry{LobbyRedPoint::NewAccountCostGoldReward, &Home::RefreshRemind_NewAccountCostGoldReward,
                  &Home::IsShowNewAccountCostGoldReward_Button, &Home::IsShowNewAccountCostGoldReward_Remind},
    RedPointEntry{LobbyRedPoint::Mail, &Home::RefreshRemind_Mail, nullptr, nullptr},
    RedPointEntry{LobbyRedPoint::Friend, &Home::RefreshRemind_Friend, nullptr, nullptr},
    RedPointEntry{LobbyRedPoint::FBShare, &Home::RefreshRemind_FBShare, &Home::IsFBShare_Button,
                  &Home::IsShowFBShare_Remind},
};

const RedPointEntry* EntryOf(LobbyRedPoint point) {
    // Iterates by reference because the address is handed out: it points into the constant table
    // and stays valid, where the address of a loop copy would dangle.
    for (const RedPointEntry& entry : kRedPoints)
        if (entry.point == point) return &entry;
    return nullptr;
}

// The lobby's screens as the features reach them: the top bar and the main screen that live at the time.
class ScreenLinks final : public LobbyLinks {
public:
    // Friends needs the main screen and the two shop screens need the tool bar, while the battle
    // settings open through a static call that needs neither. A value without a case is ignored.
    void Open(LobbyScreen screen) override {
        switch (screen) {
        case LobbyScreen::Friends:
            if (LobbyMainUIControl* home = LobbyMainUIControl::Live()) home->OnFriend();
            return;
        case LobbyScreen::Store:
            if (LobbyToolBar* bar = LobbyToolBar::Live()) bar->OnShop();
            return;
        case LobbyScreen::BuyMoney:
            if (LobbyToolBar* bar = LobbyToolBar::Live()) bar->OnBuyMoney();
            return;
        case LobbyScreen::BattleSettings:
            SettingsUIControl::ShowSettingPanel(false, nullptr);
            return;
        }
    }
    void Back() override {
        if (LobbyToolBar* bar = LobbyToolBar::Live()) bar->OnBack();
    }
    void Home() override {
        if (LobbyToolBar* bar = LobbyToolBar::Live()) bar->OnHome();
    }
    // False means that no bar was there to take the key, so the caller can tell an unhandled press
    // from a handled one. The check comes first because the handler is static and could be called
    // without a bar.
    bool DeviceBack() override {
        if (!LobbyToolBar::Live()) return false;
        LobbyToolBar::ProcessOnBackEvent();
        return true;
    }

    void ShowPanel(eng::GameObject& panel, bool hidePrevious) override {
        if (LobbyToolBar* bar = LobbyToolBar::Live()) bar->ShowPanel(&panel, hidePrevious);
    }
    // Shows the panel first and then lets its title component, if it has one, run OnShow. The
    // second step does not depend on the bar: without one the panel is not shown through it, yet
    // OnShow still runs.
    void Push(eng::Component& panel, bool hidePrevious) override {
        ShowPanel(panel.gameObject(), hidePrevious);
        if (auto* title = panel.gameObject().GetComponent<LobbyToolBarTitleControl>()) title->OnShow();
    }
    // Goes to the bar's AddHistoryPanel instead of its ShowPanel, so there is no choice here about
    // hiding the previous panel.
    void AddOverlay(eng::GameObject& panel) override {
        if (LobbyToolBar* bar = LobbyToolBar::Live()) bar->AddHistoryPanel(&panel);
    }
    // Null has two meanings, no bar or a bar without a current panel; BarUp tells them apart.
    eng::GameObject* TopPanel() const override {
        const LobbyToolBar* bar = LobbyToolBar::Live();
        return bar ? bar->NowPanel() : nullptr;
    }
    void RemoveTop() override {
        if (LobbyToolBar* bar = LobbyToolBar::Live()) bar->RemoveLastPanel();
    }
    // The title is filed under the panel's address, so it belongs to this one object, and a second
    // call for the same panel replaces the first title.
    void NoteTitle(eng::GameObject& panel, const std::string& title) override {
        if (LobbyToolBar* bar = LobbyToolBar::Live()) bar->PanelTitleMap[&panel] = title;
    }
    // Hands out the tool bar class's own list, not a copy: changes by the caller take effect
    // there, and Record appends to the same list. Both work while no bar is live.
    std::vector<ReopenAction>& ReopenActions() override { return LobbyToolBar::SaveLoadActions(); }
    void Record(ReopenAction action) override { LobbyToolBar::SaveLoadActions().push_back(std::move(action)); }

    bool BarUp() const override { return LobbyToolBar::Live() != nullptr; }
    // The routine runs on the bar's component, not on the caller's. When this returns false the
    // routine was never started and is discarded with the parameter, so a caller that still needs
    // the work has to create a new one.
    bool RunOnBar(eng::Routine routine) override {
        LobbyToolBar* bar = LobbyToolBar::Live();
        if (!bar) return false;
        bar->StartCoroutine(std::move(routine));
        return true;
    }
    void ShowBar(bool shown) override {
        if (LobbyToolBar* bar = LobbyToolBar::Live()) bar->gameObject().SetActive(shown);
    }
    void RefreshHeadFrame() override {
        if (LobbyToolBar* bar = LobbyToolBar::Live()) bar->RefreshPicFrame();
    }
    void ClearChatReminder() override {
        LobbyToolBar* bar = LobbyToolBar::Live();
        if (bar && bar->Remind_Chat) bar->Remind_Chat->SetActive(false);
    }
    // Only the title is translated here; the help text travels as an id, which ShowHelp translates
    // when it is given one. TakeBackTitle passes its arguments in the same form, so the bar gets
    // matching values for the same pair of ids.
    void ShowTitle(const std::string& titleId, const std::string& helpId) override {
        if (LobbyToolBar* bar = LobbyToolBar::Live()) bar->SetTitleHelper(LocalizationText::Get(titleId), helpId);
    }
    void TakeBackTitle(const std::string& titleId, const std::string& helpId) override {
        if (LobbyToolBar* bar = LobbyToolBar::Live()) bar->ResetTitleHelper(LocalizationText::Get(titleId), helpId);
    }
    void ShowHelp(const std::string& helpId) override { DescriptionPanel::ShowPanel(LocalizationText::Get(helpId)); }

    // Stricter than HomeScreen, which returns the object as soon as the main screen is live: here
    // its start must also be done and its object active in the hierarchy.
    bool HomeReady() const override {
        const LobbyMainUIControl* home = LobbyMainUIControl::Live();
        return home && home->IsStartLobbyDone && home->gameObject().activeInHierarchy();
    }
    eng::GameObject* HomeScreen() const override {
        LobbyMainUIControl* home = LobbyMainUIControl::Live();
        return home ? &home->gameObject() : nullptr;
    }
    void RefreshRedPoint(LobbyRedPoint point) override {
        LobbyMainUIControl* home = LobbyMainUIControl::Live();
        const RedPointEntry* entry = EntryOf(point);
        // The outer parentheses are required: a call binds tighter than `->*`, so without them the
        // member pointer itself would be called.
        if (home && entry) (home->*entry->refresh)();
    }
    // Reads the flags as they stand and refreshes nothing, so call RefreshRedPoint first for
    // current values. Nullopt means there is no main screen or no table row, which differs from a
    // badge with both halves false.
    std::optional<LobbyBadge> Badge(LobbyRedPoint point) const override {
        const LobbyMainUIControl* home = LobbyMainUIControl::Live();
        const RedPointEntry* entry = EntryOf(point);
        if (!home || !entry) return std::nullopt;
        return LobbyBadge{entry->shown && home->*entry->shown, entry->lit && home->*entry->lit};
    }
    // Drops only the lit flag; the shown flag and the widgets are not touched here. Points without
    // a lit flag, such as Mail and Friend, are left alone.
    void ClearRedPoint(LobbyRedPoint point) override {
        LobbyMainUIControl* home = LobbyMainUIControl::Live();
        const RedPointEntry* entry = EntryOf(point);
        if (home && entry && entry->lit) home->*entry->lit = false;
    }
    void ShowLimitedOffer() override {
        LobbyMainUIControl* home = LobbyMainUIControl::Live();
        if (home && home->LimitProductButton) home->LimitProductButton->SetActive(true);
    }
    void RefreshChatLine() override {
        if (LobbyMainUIControl* home = LobbyMainUIControl::Live()) home->ProcessMarqueeMessage();
    }
    void ClearChatLine() override {
        if (LobbyMainUIControl* home = LobbyMainUIControl::Live()) home->ClearMarqueeUIBottom();
    }
    // The track is a field of the main screen, so without that screen there is nothing to choose
    // from and the music stays as it is.
    void PlayMusic() override {
        if (const LobbyMainUIControl* home = LobbyMainUIControl::Live()) SoundControl::PlayBGM(home->BGM);
    }
    std::string DefaultHeadPicture() const override {
        const LobbyMainUIControl* home = LobbyMainUIControl::Live();
        return home ? home->DefaultHeadPic : std::string();
    }
    // Returned by value, so the list stays usable after the main screen is gone.
    std::vector<std::string> CardColorIcons() const override {
        const LobbyMainUIControl* home = LobbyMainUIControl::Live();
        return home ? home->CardColorIcon : std::vector<std::string>();
    }

    // The calls from here to the hook depend on LobbyControl, not on the tool bar or main screen,
    // so BarUp and HomeReady say nothing about them.
    bool ViewersUp() override { return LobbyControl::Instance() != nullptr; }
    void InitViewers() override {
        if (LobbyControl* lobby = LobbyControl::Instance()) lobby->Init();
    }
    LobbyCharacterControl* RoleViewer() override {
        LobbyControl* lobby = LobbyControl::Instance();
        return lobby ? lobby->LobbyCharacterControl() : nullptr;
    }
    // Reads the stored reference directly, where RoleViewer goes through the accessor function.
    // Either can give null, so callers have to check.
    LobbyCharacterControl* HeldRoleViewer() override {
        LobbyControl* lobby = LobbyControl::Instance();
        return lobby ? lobby->_LobbyCharacterControl.Get() : nullptr;
    }
    CharacterControl* ShownFighter() override {
        LobbyControl* lobby = LobbyControl::Instance();
        return lobby ? lobby->TargetCharacterControl() : nullptr;
    }
    LobbyPet3DModelControl* PetViewer() override {
        LobbyControl* lobby = LobbyControl::Instance();
        return lobby ? lobby->LobbyPet3DModelControl.Get() : nullptr;
    }
    LobbyPetPuppetControl* PetPuppetViewer() override {
        LobbyControl* lobby = LobbyControl::Instance();
        return lobby ? lobby->LobbyPetPuppetControl.Get() : nullptr;
    }
    LobbyCameraControl* Camera() override {
        LobbyControl* lobby = LobbyControl::Instance();
        return lobby ? lobby->LobbyCameraControl() : nullptr;
    }
    // Asks for the target at the moment of the call; fetch it again instead of keeping the
    // pointer, since the target can change.
    eng::GameObject* FramedModel() override {
        LobbyControl* lobby = LobbyControl::Instance();
        return lobby ? lobby->GetNowTarget() : nullptr;
    }
    // Replaces the hook set before. Without a LobbyControl the new hook is dropped, not saved for
    // later, so set it once ViewersUp returns true.
    void SetChronopherHook(ChronopherHook hook) override {
        if (LobbyControl* lobby = LobbyControl::Instance()) lobby->OnPlayPetChronopher = std::move(hook);
    }
    // The pet and role ids go through static functions, so they can be used with no lobby object
    // alive.
    std::string LobbyPetID() const override { return LobbyControl::LobbyPetID(); }
    void SetLobbyPetID(const std::string& petId) override { LobbyControl::SetLobbyPetID(petId); }
    // Only stores the id. The figure and background on display change when LoadLobbyRole and
    // LoadLobbyBG next run and read it.
    void SetLobbyRoleID(const std::string& roleId) override { LobbyRoleControl::SetLobbyRoleID(roleId); }
};

} // namespace

// Registered under the interface type, which is how features have to ask for it; the class itself
// is local to this source. The services share ownership, so nothing else has to keep the object
// alive.
void InstallLobbyLinks(ClientServices& services) {
    services.Set<LobbyLinks>(std::make_shared<ScreenLinks>());
}

} // namespace Game
