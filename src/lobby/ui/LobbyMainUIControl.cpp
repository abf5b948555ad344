/*
 * Brings the lobby's home screen up after a scene load and keeps it current while it is shown.
 * Start hands the long entry sequence to the client object, while OnEnable starts shorter routines
 * on the screen itself; the two run side by side and meet at the loading panel, since the role is
 * loaded once the sequence has hidden it. Update paces OnSecond, which copies flags to widgets and
 * reacts to a new hour or a requested battle pass, so a widget can trail its flag by about a
 * second. Answers to queries may come after the screen is gone, so callbacks that touch it look it
 * up again with Live() instead of keeping this.
 */
#include "lobby/ui/LobbyMainUIControl.h"

#include <algorithm>
#include <memory>

#include "account/AdModManager.h"
#include "account/FennockControl.h"
#include "account/data/AccountData.h"
#include "account/model/AccountManager.h"
#include "content/AssetBundleControl.h"
#include "content/LocalizationText.h"
#include "core/CustomSetting.h"
#include "core/EngineHelper.h"
#include "core/TimeHelper.h"
#include "core/VersionControlManager.h"
#include "core/model/GameControl.h"
#include "core/ui/CanvasControl.h"
#include "core/ui/ConnectionUI.h"
#include "core/ui/MessageBoxControl.h"
#include "core/ui/NewLoadingPanel.h"
#include "engine/base/Log.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/storage/StoredSettings.h"
#include "equipment/EquipmentManager.h"
#include "events/data/Screens.h"
#include "items/data/ItemData.h"
#include "items/data/Screens.h"
#include "lobby/ui/LobbyControl.h"
#include "lobby/ui/LobbyEquip3DModelControl.h"
#include "lobby/ui/LobbyRoleControl.h"
#include "lobby/ui/LobbyToolBar.h"
#include "pets/PetQuestManager.h"
#include "pets/PetSendEnergy.h"
#include "pets/PetSendEnergyManager.h"
#include "presentation/LobbyPet3DModelControl.h"
#include "presentation/SoundControl.h"
#include "quests/QuestManager.h"
#include "quests/TeachingControl.h"
#include "quests/data/NewQuestReward.h"
#include "quests/data/QuestData.h"
#include "quests/data/QuestStaticData.h"
#include "quests/data/TeachingStaticData.h"
#include "shops/CustomStoreManager.h"
#include "shops/NetCustomStore.h"
#include "shops/StoreManager.h"
#include "social/FriendManager.h"

namespace Game {

namespace {

// A missing client object counts as not ready, so the routines that loop on this keep waiting
// instead of touching null.
bool IsGameReady() {
    GameControl* control = GameControl::Existing();
    return control && control->GameReady;
}

bool HasAccount() {
    GameControl* control = GameControl::Existing();
    return control && control->AccountData();
}

// The pointer is borrowed from the client object and may be null. Callbacks ask for it again when
// they run rather than capture it.
Game::AccountManager* Model() {
    GameControl* control = GameControl::Existing();
    return control ? control->AccountManager.get() : nullptr;
}

// Without an account model or a version manager a switch reads as off, so the buttons that depend
// on it are hidden.
bool IsSwitchOn(std::string_view id) {
    Game::AccountManager* model = Model();
    return model && model->VersionControlManager && model->VersionControlManager->IsVersionActive(id);
}

// Runs a step under a named timer of the client object (the timers only log how long a step took).
template <class Step> void Timed(const char* name, Step&& step) {
    // The step runs even without a client object; just the timing is dropped then. The step has to
    // finish within this call: a routine's wait cannot be timed this way.
    GameControl* control = GameControl::Existing();
    if (control) control->OnStartTime(name);
    step();
    if (control) control->OnEndTime(name);
}

void SetObjectActive(const eng::Ref<eng::GameObject>& object, bool active) {
    EngineHelper::SetActivity(object.Get(), active);
}

} // namespace

std::shared_ptr<Game::AccountData> LobbyMainUIControl::AccountData() const {
    GameControl* control = GameControl::Existing();
    return control ? control->AccountData() : nullptr;
}

// Borrowed pointer: the client object keeps ownership.
Game::AccountManager* LobbyMainUIControl::AccountManager() const {
    return Model();
}

// Just the pet buttons are wired here; the feature buttons are bound by BindFeatureButtons in
// Start.
void LobbyMainUIControl::OnAwake() {
    Listen(PetGiftButton, &LobbyMainUIControl::OnPetEnergyGift);
    Listen(TouchHeadResetButton, &LobbyMainUIControl::OnResetPetTouchHead);
    Listen(FeelInfoButton, &LobbyMainUIControl::OnFeelInfoUI);
}

void LobbyMainUIControl::Start() {
    // With no track name set, no music call is made and whatever is playing is left alone.
    if (!BGM.empty()) SoundControl::PlayBGM(BGM);
    GameControl* control = GameControl::Existing();
    if (control) {
        control->OnStartTime("LobbyMainUIStart");
        control->StartCoroutine(StartLobby());
    } else {
        // Start still finishes without a client object, but no entry step runs and
        // IsStartLobbyDone stays false.
        eng::log::Error("LobbyMainUIControl: no client object to run the enter-lobby sequence on");
    }
    if (eng::GameObject* background = MsgBg.Get()) animator.Reset(background->GetComponent<eng::Animator>());
    // Decides whether the binding button appears at all: the check in OnSecond acts on a visible
    // button and can hide it, but does not bring a hidden one back.
    SetObjectActive(FennockBindAccountButton, FennockControl::IsGuestPlayerButton());
    m_NextRefreshTime = 0;
    BindFeatureButtons();
}

void LobbyMainUIControl::OnEnable() {
    GameControl::ResumeGame();
    StartCoroutine(LoadLobbyRole());
    StartCoroutine(RefreshRemind());
    StartCoroutine(GameReadyProcess());
    SetObjectActive(PetFeelObject, false);
    SetObjectActive(TouchHeadObject, false);
    GameControl* control = GameControl::Existing();
    // The bottom chat line shows when the widget is bound, a client object exists and its
    // IsShowMarquee is set; without a client object it is switched off.
    if (Game::MarqueeUIBottom* bottom = MarqueeUIBottom.Get())
        EngineHelper::SetActivity(&bottom->gameObject(), control && control->IsShowMarquee);
    // This also refreshes the event group's red points, which happens inside the quest reply. At
    // the first activation the account may not be there yet and the call then does nothing, which
    // is why StartLobby repeats it near its end.
    RefreshNewQuest();
    // The share reminder asks the share record (switch 50); a claimed share reward asks again.
    RefreshRemind_FBShare();
    ProcessLobbyShopTip();
    // The character, pet and equipment models belong to the lobby control, not to this screen, so
    // they have to be put away here whenever the home screen becomes active. Each viewer is tested
    // by itself because any of them may be unset.
    if (LobbyControl* lobby = LobbyControl::Instance()) {
        if (auto* viewer = lobby->_LobbyCharacterControl.Get()) viewer->HideCharacter();
        if (auto* pets = lobby->LobbyPet3DModelControl.Get()) pets->HidePet();
        if (auto* equipment = lobby->LobbyEquip3DModelControl.Get()) {
            EngineHelper::SetActivity(equipment->ModelParent.Get(), false);
            EngineHelper::SetActivity(equipment->EffectParent.Get(), false);
        }
    }
}

void LobbyMainUIControl::OnDestroy() {
    PetPuppet.Reset();
    PlayerPrefabMap.clear();
}

eng::Routine LobbyMainUIControl::StartLobby() {
    // The sequence runs on the client object: it goes on while the screen is hidden, and ends when the screen
    // is destroyed (a scene change in the middle of the entry).
    const eng::Ref<LobbyMainUIControl> self(this);

    // 1. The loading panel with progress.
    NewLoadingPanel::Show(NewLoadingPanel::LoadingType::None, true, [] {});
    // 2. Render settings, time running again, the lobby state.
    if (GameControl* control = GameControl::Existing()) {
        if (control->CustomSetting) control->CustomSetting->SetRenderSetting();
        GameControl::ResumeGame();
        control->SetCurrentGameState(GameControl::GameState::LobbyState);
    }
    // 3. The account (or the screen gone meanwhile).
    {
        // The predicate also holds once the screen is gone; otherwise the routine would stay on
        // the client object waiting for an account on behalf of a dead screen. The later waits
        // follow the same pattern.
        eng::WaitUntil ready{[self] { return !self || (IsGameReady() && HasAccount()); }};
        co_yield ready;
    }
    // This routine is a member function that can outlive its object, so after a wait self must be
    // tested before any member is used. A new wait added to the sequence needs the same test
    // behind it.
    if (!self) co_return;
    // 4.
    Timed("ProcessHolidayActivity", [this] { ProcessActivity(); });
    // 5. The buttons of feature switches.
    SetObjectActive(CustomStoreButton, IsSwitchOn(VersionControlManager::CustomStore));
    SetObjectActive(AnnounceButton, IsSwitchOn(VersionControlManager::AnnounceVerID));
    SetObjectActive(AdMobButton, IsSwitchOn(VersionControlManager::AdMod));
    // 6.
    EngineHelper::SetTextValue(TouchHeadResetButtonText.Get(),
                               LocalizationText::GetFormat("UI_Pet_ResetTouchHead_Cost", std::string()));
    // 7. Texts without a font get the default one, main canvas first.
    Timed("ResetFont_CanvasControl", [] {
        if (CanvasControl* canvas = CanvasControl::Instance()) AssetBundleControl::ResetFont(&canvas->gameObject());
    });
    Timed("ResetFont_TopCanva", [] {
        if (CanvasControl* canvas = CanvasControl::TopCanva()) AssetBundleControl::ResetFont(&canvas->gameObject());
    });
    // 8. The store products; the callback runs on failure too.
    {
        // The flag is shared with the callback because the routine may end first, when the screen
        // is destroyed. A plain local would then be gone when the answer writes to it.
        auto done = std::make_shared<bool>(false);
        if (Game::AccountManager* model = Model(); model && model->StoreManager)
            model->StoreManager->QueryStoreProducts([done](bool) { *done = true; });
        else
            *done = true;
        // If there is no store manager the flag is already true here, so the sequence moves on
        // without an answer.
        eng::WaitUntil answered{[done, self] { return *done || !self; }};
        co_yield answered;
    }
    if (!self) co_return;
    // 9. The loading panel goes.
    {
        auto done = std::make_shared<bool>(false);
        // LoadLobbyRole polls the same panel, so hiding it here is also what lets the role and
        // background load.
        NewLoadingPanel::Hide([done] { *done = true; });
        eng::WaitUntil hidden{[done, self] { return *done || !self; }};
        co_yield hidden;
    }
    if (!self) co_return;
    // 10.
    ConnectionUI::Show("LoadPrePanel");
    // This timer is started and stopped by hand because it spans two waits, which Timed cannot
    // wrap.
    if (GameControl* control = GameControl::Existing()) control->OnStartTime("ShowTeaching");
    // 11. The panels open before the battle come back; with none, the lobby's tutorials start.
    {
        // The replay needs the top bar, which may come up later than this screen, so the sequence
        // holds until an instance is live.
        eng::WaitUntil bar{[self] { return !self || LobbyToolBar::Live() != nullptr; }};
        co_yield bar;
    }
    if (!self) co_return;
    {
        auto done = std::make_shared<bool>(false);
        LobbyToolBar::LoadPrePanel([done] {
            *done = true;
            // The key must match the one given to Show above.
            ConnectionUI::Hide("LoadPrePanel");
            LobbyToolBar* bar = LobbyToolBar::Live();
            // If the bar has gone by now, this test fails and the tutorials are started, just as
            // when no panel came back.
            if (bar && bar->HasAnyPanelOnMainPanel()) return;
            GameControl* control = GameControl::Existing();
            TeachingControl* teaching = control ? control->TeachingControl() : nullptr;
            if (!teaching) return;
            for (int id : TeachingStaticData::ContinueOnLobbyList())
                teaching->StartTeach(id);
        });
        // The callback sets the flag before it starts any tutorial, and the sequence continues at
        // a later check of this wait.
        eng::WaitUntil replayed{[done, self] { return *done || !self; }};
        co_yield replayed;
    }
    if (!self) co_return;
    // 12.
    if (GameControl* control = GameControl::Existing()) control->OnEndTime("ShowTeaching");
    // The lobby control is initialised after the panel replay has answered, not at the start of
    // the entry.
    if (LobbyControl* lobby = LobbyControl::Instance()) lobby->Init();
    // 13.
    Timed("ProcessAnnonuceUI", [this] { ProcessAnnonuceUI(); });
    // 14. The friend list, not awaited.
    if (Game::AccountManager* model = Model(); model && model->FriendManager) {
        // A failed query leaves the bottom chat line as it was. On success the line is emptied
        // first and refilled second; the other way round would wipe the fresh lines.
        model->FriendManager->QueryGameFriends([](bool ok) {
            LobbyMainUIControl* screen = Live();
            if (!ok || !screen) return;
            screen->ClearMarqueeUIBottom();
            screen->ProcessMarqueeMessage();
        });
    }
    // 15. The gift-store data anew; the callback runs without data on a failure.
    {
        // One callback serves both the query's answer and the case without a store manager, so the
        // advert steps run either way. Its data argument is ignored. The adverts are processed
        // inside the callback, the login-triggered ones before the daily popup, and the sequence
        // goes on afterwards.
        auto done = std::make_shared<bool>(false);
        auto answer = [done](std::shared_ptr<NetCustomStore>) {
            *done = true;
            if (Game::AccountManager* model = Model(); model && model->CustomStoreManager)
                model->CustomStoreManager->RefreshTriggerList("", "", "");
            if (LobbyMainUIControl* screen = Live()) {
                screen->ProcessCustomStoreADOnLogin();
                screen->ProcessStoreADOnLobby();
            }
        };
        if (Game::AccountManager* model = Model(); model && model->CustomStoreManager)
            model->CustomStoreManager->QueryShowData(true, answer);
        else
            answer(nullptr);
        eng::WaitUntil answered{[done, self] { return *done || !self; }};
        co_yield answered;
    }
    if (!self) co_return;
    // 16.
    if (GameControl* control = GameControl::Existing()) control->IsEnterLobbyByLogin = false;
    // IsEnterLobbyByLogin has just been cleared, so this call already sees an entry that no longer
    // counts as a login. The announcement and advert steps had to come earlier, while the flag was
    // still untouched.
    FennockControl::OnFirstEnterLobby();
    // Repeats the request from OnEnable, which returns early when the account data has not
    // arrived; by now the account has been waited for.
    RefreshNewQuest();
    if (GameControl* control = GameControl::Existing()) control->OnEndTime("LobbyMainUIStart");
    // The pet gift table is fetched once here, so that the hourly check has it; the window of the hour that is
    // current now is offered as soon as it arrives.
    if (Game::AccountManager* model = Model(); model && model->PetSendEnergyManager) {
        model->PetSendEnergyManager->QueryTable([](std::shared_ptr<PetSendEnergyTable> table) {
            if (LobbyMainUIControl* screen = Live(); screen && table) screen->ProcessPetGift();
        });
    }
    // Set as the very last step, so a sequence cut short leaves it false. The friend list and the
    // pet gift table may still be on their way at this point.
    IsStartLobbyDone = true;
    eng::log::Info("lobby: the main screen is up");
}

eng::Routine LobbyMainUIControl::GameReadyProcess() {
    // The body runs before the test, so the guild button is set at the end of a frame at the
    // earliest, even if the game was ready all along.
    do {
        co_yield eng::WaitEndOfFrame{};
    } while (!IsGameReady());
    SetObjectActive(GuildButton, IsSwitchOn(VersionControlManager::GuildVerID));
}

eng::Routine LobbyMainUIControl::LoadLobbyRole() {
    eng::log::Debug("Load Lobby Role... Wait Ready");
    // Each test falls at the end of a frame: at the first activation the entry's loading panel is up by then.
    do {
        co_yield eng::WaitEndOfFrame{};
    } while (!IsGameReady());
    while (NewLoadingPanel::IsShow())
        co_yield eng::WaitEndOfFrame{};
    co_yield nullptr;
    // The holder is looked up after the waits, when the role is about to be loaded. An unset
    // holder and a holder without the component end the same way, with a warning and no role.
    eng::GameObject* holder = LobbyRole.Get();
    LobbyRoleControl* role = holder ? holder->GetComponent<LobbyRoleControl>() : nullptr;
    if (!role) {
        eng::log::Warning("LobbyMainUIControl: no lobby role component under LobbyRole; the role is not shown");
        co_return;
    }
    role->LoadLobbyRole();
    role->LoadLobbyBG();
}

void LobbyMainUIControl::Update() {
    if (!IsGameReady()) return;
    // The next tick is counted from the current time, not from the previous due time. A tick at
    // 12.3 sets 13.3; if the next frame falls at 13.35, that tick sets 14.35. Ticks therefore
    // drift slightly, and a stall of five seconds gives one tick afterwards, not five.
    const double now = eng::Time::time();
    if (now < _NextUpdateTime) return;
    _NextUpdateTime = static_cast<float>(now + 1.0);
    OnSecond();
}

void LobbyMainUIControl::OnSecond() {
    GameControl* control = GameControl::Existing();
    Game::AccountManager* model = Model();
    // 1. The event group's badge.
    const bool business = IsShowSignReward_Month_Remind || IsShowMonthCard_Remind || IsShowLuckyCat_Remind ||
                          IsShowDoubleAddGold_Remind || IsShowAddGoldReward_A_Remind || IsShowAddGoldReward_B_Remind ||
                          IsShowAddGoldReward_C_Remind || IsShowGrowthPlan_Remind || IsShowCostGoldReward_Remind ||
                          IsShowOnlineReward_NewAccount_Remind || IsShowOnlineReward_Remind ||
                          IsShowAddGoldRank_Remind || IsShowAddGoldContinue_Remind || IsShowFBShare_Remind;
    // One lit flag is enough to light the group's badge. The plain sign-ins, the first top-up, the
    // stores and the slot minigame are left out because they have badges of their own below.
    SetObjectActive(Remind_BusinessActivity, business);
    // 2. The rewarded-advert button's text.
    if (model && model->AdModManager && model->AdModManager->AdMobData && IsSwitchOn(VersionControlManager::AdMod))
        EngineHelper::SetTextValue(AdMobNextTime.Get(), "");
    // 3. Flags to widgets.
    SetObjectActive(Remind_SenveDay, IsShowSignReward_Remind);
    // Badges and buttons are driven by separate flags, so a refresh has to set both; a lit remind
    // flag does not make its button appear.
    SetObjectActive(Button_SenveDay, IsShowSignReward_Button);
    SetObjectActive(Remind_ActivitySevenDay, IsShowActivitySignReward_Remind);
    SetObjectActive(Button_ActivitySevenDay, IsShowActivitySignReward_Button);
    SetObjectActive(Remind_ReturnSevenDay, IsShowReturnSignReward_Remind);
    SetObjectActive(Button_ReturnSevenDay, IsShowReturnSignReward_Button);
    SetObjectActive(Button_FirstAddGoldReward, IsShowFirstAddGold_Button);
    SetObjectActive(Remind_FirstAddGoldReward, IsShowFirstAddGold_Remind);
    SetObjectActive(Remind_CustomStore, IsShowCustomStore_Remind);
    SetObjectActive(Remind_Store, IsShowStoreRemind);
    SetObjectActive(LittleMaryButton, IsShowLittleMary_Button);
    SetObjectActive(LittleMaryRemind, IsShowLittleMary_Remind);
    // 4. Once hidden the binding button stays hidden.
    if (eng::GameObject* bind = FennockBindAccountButton.Get(); bind && bind->activeSelf())
        bind->SetActive(FennockControl::IsGuestPlayerButton());
    // 5.
    ProcessMarqueeBar();
    // 6. The pet gift at each new hour of the game clock. Checked at the first tick of the new hour, not the
    // last tick of the old one: then the window of the hour that begins is offered (the old hour's window was
    // checked again otherwise, and the new window's gift stayed hidden), and no hour is skipped when ticks fall
    // a little more than a second apart.
    const int hour = TimeHelper::NowTime().Hour();
    // A last hour of -1 means no tick has happened yet, so the first tick just records the hour.
    // Later, a tick at hour 14 after one at 13 triggers the check, and the step from 23 to 0
    // counts too because the test is for inequality. While no table is held nothing is asked, and
    // the hour is still recorded; the query at the end of StartLobby then covers the current
    // window.
    if (model && model->PetSendEnergyManager && model->PetSendEnergyManager->Table() && _LastGiftHour >= 0 &&
        hour != _LastGiftHour)
        ProcessPetGift();
    _LastGiftHour = hour;
    // 7.
    UpdateLimitTime();
    // 8. The battle pass a finished stage asked for: the flag is cleared before the reply comes.
    if (control && control->IsShowBattlePass && model && model->QuestManager) {
        ConnectionUI::Show("BattlePass");
        // The callback carries no result, so the battle pass screen opens on whatever reply
        // arrives.
        model->QuestManager->QuerryBattlePassData([] {
            ConnectionUI::Hide("BattlePass");
            OpenScreen(BattlePassScreen);
        });
        // Without this the next tick would find the flag still set and send a second request while
        // the first is pending.
        control->IsShowBattlePass = false;
    }
}

void LobbyMainUIControl::ProcessPetGift() {
    // The button is hidden first and shown again at the very end, so every early return below
    // leaves it hidden: no table, no window for the present time, no record, or a gift already
    // taken.
    SetObjectActive(PetGiftButton, false);
    Game::AccountManager* model = Model();
    if (!model || !model->PetSendEnergyManager) return;
    PetSendEnergyManager& gifts = *model->PetSendEnergyManager;
    gifts.QueryTable([&gifts](std::shared_ptr<PetSendEnergyTable> table) {
        if (!table || table->RewardDatas.empty()) return;
        auto setting = table->NowSettingData();
        // No setting means that no gift window is running now, so the claim record is not even
        // asked for.
        if (!setting) return;
        gifts.QueryRecord([setting](std::shared_ptr<PetSendEnergyRecord> record) {
            // Two queries lie between the call and this point, so the screen that is live now need
            // not be the one that asked.
            LobbyMainUIControl* screen = Live();
            if (!screen || !record) return;
            const auto& claimed = record->RewardIds;
            // The window's ID is looked up among the claimed ones: with window 3 and claims 1 and
            // 2 the button appears, with claims 1 and 3 it stays hidden.
            if (std::find(claimed.begin(), claimed.end(), setting->ID) != claimed.end()) return;
            SetObjectActive(screen->PetGiftButton, true);
            if (PetPuppetControl* pet = screen->PetPuppet.Get())
                pet->StartPetDialog(setting->PetDialog_1_Lang.GetValue(LocalizationText::CurrentLanguage()), 3600);
        });
    });
}

void LobbyMainUIControl::OnPetEnergyGift() {
    Game::AccountManager* model = Model();
    if (!model || !model->PetSendEnergyManager) return;
    PetSendEnergyManager& gifts = *model->PetSendEnergyManager;
    gifts.Receive(
        eng::CurrentClock().LocalNow(), [&gifts](std::shared_ptr<std::vector<PetSendEnergyManager::ItemPtr>> items) {
            // A null list means the claim brought no result; the button stays, so the player can
            // press it again.
            if (!items) return;
            // An empty list still counts as an answer: no popup opens, but the button is hidden
            // below.
            if (!items->empty())
                OpenScreen(RewardPopupScreen,
                           {.title = LocalizationText::Get("UI_MsgBox_GetItem"), .items = *items, .merge = true});
            LobbyMainUIControl* screen = Live();
            if (!screen) return;
            // Hidden straight away, since the tick would not look at the gift again before the
            // next hour.
            SetObjectActive(screen->PetGiftButton, false);
            const auto& table = gifts.Table();
            // The window is read anew when the reply arrives. If it ended while the claim was
            // under way, the pet speaks the line of the window running now, or nothing when there
            // is none.
            const auto setting = table ? table->NowSettingData() : nullptr;
            if (PetPuppetControl* pet = screen->PetPuppet.Get(); pet && setting)
                pet->StartPetDialog(setting->PetDialog_2_Lang.GetValue(LocalizationText::CurrentLanguage()), 5);
        });
}

void LobbyMainUIControl::OnResetPetTouchHead() {
    // The button's work is done by the pet control; without a bound pet the press has no effect.
    if (PetPuppetControl* pet = PetPuppet.Get()) pet->OnResetPetTouchHead();
}

void LobbyMainUIControl::OnFeelInfoUI() {
    MessageBoxControl::ShowMessage(LocalizationText::Get("UI_Pet_FeelLvRewardTitle"),
                                   LocalizationText::Get("UI_Pet_FeelLvRewardDesc"));
}

void LobbyMainUIControl::RefreshPet() {
    eng::GameObject* badge = Remind_Pet.Get();
    if (!badge) return;
    // Cleared before anything is asked, so a missing account model leaves the badge dark instead
    // of showing an old state.
    badge->SetActive(false);
    Game::AccountManager* model = Model();
    if (!model) return;
    // Both checks are computed before they are combined, so the dispatch check runs even when the
    // equipment check has already decided the result. A missing manager counts as nothing to do.
    const bool equipment = model->SetManager && model->SetManager->IsAnyItemCanEquipOrUpgrade("Pet", true);
    const bool dispatch = model->PetQuestManager && model->PetQuestManager->DispatchRemindCheck();
    if (equipment || dispatch) badge->SetActive(true);
}

void LobbyMainUIControl::RefreshNewQuest() {
    Game::AccountManager* model = Model();
    // All three are needed before the quests can be queried. Returning here also skips the event
    // group refresh, because that is started from the reply.
    if (!model || !model->QuestManager || !model->AccountData) return;
    model->QuestManager->QueryAllQuest([] {
        LobbyMainUIControl* screen = Live();
        Game::AccountManager* account = Model();
        if (!screen || !account || !account->QuestManager) return;
        // Started once the quest query has answered, and independent of the reward query that
        // follows.
        screen->RefreshRemind_BusinessActivity();
        account->QuestManager->GetNewQuestRewardGetData([](std::shared_ptr<NewQuestReward> reward) {
            LobbyMainUIControl* shown = Live();
            Game::AccountManager* owner = Model();
            // Without reward data the button keeps its present state; it is not hidden on a guess.
            if (!shown || !owner || !owner->QuestManager || !reward) return;
            // Both final rewards must be taken before the quests are looked at; with just one
            // taken the button stays.
            if (!reward->NewAccountRewardGet || !reward->NewAccountAdvanceRewardGet) return;
            for (const auto& quest : owner->QuestManager->Quests) {
                const auto row = quest ? quest->QuestStaticData() : nullptr;
                // Rewarded quests and quests without a static row cannot keep the button. With
                // three new-account quests of which two are rewarded, the third one reaches the
                // type test and ends the search with the button untouched.
                if (!row || quest->Rewarded) continue;
                if (row->MainType == QuestStaticData::MainQuestType::NewAccount ||
                    row->MainType == QuestStaticData::MainQuestType::NewAccountAdvance)
                    return;
            }
            // This function hides the button and has no branch that shows it again.
            SetObjectActive(shown->NewQuestButton, false);
        });
    });
}

void LobbyMainUIControl::ProcessActivity() {
    HolidayButtons.clear();
    SetObjectActive(HolidayButton, false);
}

bool LobbyMainUIControl::IsNewItem() const {
    if (!IsGameReady()) return false;
    const auto account = AccountData();
    if (!account) return false;
    // Compares the stored number with the account's next item number: 57 stored against 58 gives
    // true, 58 against 58 gives false. On a device with nothing stored the default 0 makes any
    // account with a positive ItemNextUID report a new item.
    return eng::StoredSettings::Instance().GetInt("UISeeItemUID", 0) < account->ItemNextUID;
}

// Lists the fields that belong to the component's record. Those in GC_LOBBY_MAIN_UI_CONTROL_FIELDS
// are declared and listed from the same macro, so they stay in step; a field declared by hand in
// the class has to be named here with ENG_FIELD as well. The red-point flags, the timers and
// animator are left out and start from their defaults or are set at run time.
ENG_RECORD_DEFINE(LobbyMainUIControl, ENG_FIELD(MsgBg), ENG_FIELD(MarqueeUIControl_System), ENG_FIELD(MarqueeUIBottom),
                  ENG_FIELD(LimitProductButton), ENG_FIELD(LimitProductEndTime), ENG_FIELD(ShopTipObj),
                  ENG_FIELD(ShopTipText), ENG_LISTED_FIELDS(GC_LOBBY_MAIN_UI_CONTROL_FIELDS))

} // namespace Game
