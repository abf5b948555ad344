#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/ui/PanelKit.h"
#include "engine/anim/Animator.h"
#include "engine/base/DateTime.h"
#include "engine/routine/Routine.h"
#include "items/ui/widgets/ExtraDropCountUI.h"
#include "pets/PetPuppetControl.h"
#include "social/ui/widgets/MarqueeUIBottom.h"
#include "social/ui/widgets/MarqueeUIControl.h"

namespace Game {

class AccountData;
class AccountManager;
class ChatData;
class LuckyCatRecord;
class LuckyCatTable;

// The lobby main screen: the component of the home panel, one per load of the lobby scene. It runs the
// enter-lobby sequence (StartLobby, on the client object so that it outlives a hidden screen), starts the role,
// red-point and feature-switch routines at every activation, and once a second (after GameReady) copies the
// red-point flags to their badges, steps the marquee, checks the hourly pet gift, counts down the offers and opens
// the battle pass a finished stage asked for. Widget references left unset in the scene bind to the objects named
// as the fields. Main thread only.
class LobbyMainUIControl final : public Panel<LobbyMainUIControl> {
public:
    // ---- widgets ----
    // The lobby music, played when the screen starts and again when a story show closes in the lobby.
#define GC_LOBBY_MAIN_UI_CONTROL_FIELDS(F)                                                                             \
    F(std::string, BGM)                                                                                                \
    F(eng::Ref<eng::GameObject>, LobbyRole)                                                                            \
    F(eng::Ref<Game::PetPuppetControl>, PetPuppet)                                                                     \
    F(eng::Ref<eng::GameObject>, PetFeelObject, TouchHeadObject)                                                       \
    F(eng::Ref<eng::ui::Text>, TouchHeadResetButtonText)                                                               \
    F(eng::Ref<eng::ui::Button>, TouchHeadResetButton, FeelInfoButton)                                                 \
    F(eng::Ref<eng::GameObject>, Remind_BusinessActivity, Remind_SenveDay, Remind_ActivitySevenDay,                    \
      Remind_ReturnSevenDay, Remind_FirstAddGoldReward, Remind_CustomStore, Remind_Store, LittleMaryRemind,            \
      Remind_Pet)                                                                                                      \
    /* Written by the red-point refreshes. */                                                                          \
    F(eng::Ref<eng::GameObject>, Remind_Friend, Remind_Mail, Remind_Character, Button_SenveDay,                        \
      Button_ActivitySevenDay, Button_ReturnSevenDay, Button_FirstAddGoldReward, LittleMaryButton, CustomStoreButton,  \
      AnnounceButton, AdMobButton, GuildButton)                                                                        \
    F(eng::Ref<eng::ui::Text>, AdMobNextTime)                                                                          \
    F(eng::Ref<eng::GameObject>, HolidayButton)                                                                        \
    F(std::vector<eng::Ref<eng::GameObject>>, HolidayButtons)                                                          \
    F(eng::Ref<eng::GameObject>, NewQuestButton, PetGiftButton, FennockBindAccountButton)                              \
    /* Switched directly by the red-point refreshes. */                                                                \
    F(eng::Ref<Game::ExtraDropCountUI>, ExtraDropCountUI)                                                              \
    F(eng::Ref<eng::GameObject>, CompanyProductButton)                                                                 \
    F(eng::Ref<eng::ui::Text>, CompanyProductName)                                                                     \
    /* Sprite names indexed by card colour, and the head picture of a player without one. */                           \
    F(std::vector<std::string>, CardColorIcon)                                                                         \
    F(std::string, DefaultHeadPic)
    ENG_DECLARE_FIELDS(GC_LOBBY_MAIN_UI_CONTROL_FIELDS)
    std::map<std::string, eng::Ref<eng::GameObject>> PlayerPrefabMap;

    // ---- marquees (LobbyMarquees.cpp) ----
    // Background of the bottom chat line; its animator is kept in `animator` when the screen starts.
    eng::Ref<eng::GameObject> MsgBg;
    eng::Ref<Game::MarqueeUIControl> MarqueeUIControl_System;
    // The bottom chat line list.
    eng::Ref<Game::MarqueeUIBottom> MarqueeUIBottom;
    eng::Ref<eng::Animator> animator;
    // Position in the chat's system lines of the next line for the system marquee.
    int marqueeLastIndex = 0;
    // For each server marquee text, the engine time before which it is not shown again.
    std::map<std::string, float> _MarqueeMessageCD;

    // ---- offers and shop tip (LobbyAdverts.cpp) ----
    eng::Ref<eng::GameObject> LimitProductButton;
    eng::Ref<eng::ui::Text> LimitProductEndTime;
    eng::Ref<eng::GameObject> ShopTipObj;
    eng::Ref<eng::ui::Text> ShopTipText;

    // ---- timing ----
    // Engine time of the next once-a-second tick.
    float _NextUpdateTime = 1;
    // Next time of the periodic red-point refresh; set to 0 when the screen starts.
    float m_NextRefreshTime = 0;
    float NextRefreshTime() const {
        return m_NextRefreshTime;
    }
    void SetNextRefreshTime(float value) {
        m_NextRefreshTime = value;
    }

    // ---- red-point and button flags, written by the red-point refreshes ----
    bool IsShowSignReward_Month_Remind = false;
    bool IsShowMonthCard_Remind = false;
    bool IsShowLuckyCat_Remind = false;
    bool IsShowDoubleAddGold_Remind = false;
    bool IsShowAddGoldReward_A_Remind = false;
    bool IsShowAddGoldReward_B_Remind = false;
    bool IsShowAddGoldReward_C_Remind = false;
    bool IsShowGrowthPlan_Remind = false;
    bool IsShowCostGoldReward_Remind = false;
    bool IsShowOnlineReward_NewAccount_Remind = false;
    bool IsShowOnlineReward_Remind = false;
    bool IsShowAddGoldRank_Remind = false;
    bool IsShowAddGoldContinue_Remind = false;
    bool IsShowFBShare_Remind = false;
    bool IsShowSignReward_Remind = false;
    bool IsShowSignReward_Button = false;
    bool IsShowActivitySignReward_Remind = false;
    bool IsShowActivitySignReward_Button = false;
    bool IsShowReturnSignReward_Remind = false;
    bool IsShowReturnSignReward_Button = false;
    bool IsShowFirstAddGold_Button = false;
    bool IsShowFirstAddGold_Remind = false;
    bool IsShowCustomStore_Remind = false;
    bool IsShowStoreRemind = false;
    bool IsShowLittleMary_Button = false;
    bool IsShowLittleMary_Remind = false;
    bool IsShowSignReward_Month_Button = false;
    bool IsShowAddGoldReward_A_Button = false;
    bool IsShowAddGoldReward_B_Button = false;
    bool IsShowAddGoldReward_C_Button = false;
    bool IsShowAddGoldReward_Step_Button = false;
    bool IsShowAddGoldReward_Step_Remind = false;
    bool IsShowMonthCard_Button = false;
    bool IsShowDoubleAddGold_Button = false;
    bool IsShowGrowthPlan_Button = false;
    bool IsShowLuckyCat_Button = false;
    bool IsShowExchangeCard_Button = false;
    bool IsShowExchangeCard_Remind = false;
    bool IsShowOnlineReward_Button = false;
    bool IsShowOnlineReward_NewAccount_Button = false;
    bool IsShowAddGoldRank_Button = false;
    bool IsShowAddGoldContinue_Button = false;
    bool IsShowCostGoldReward_Button = false;
    bool IsShowNewAccountCostGoldReward_Button = false;
    bool IsShowNewAccountCostGoldReward_Remind = false;
    bool IsFBShare_Button = false;

    // The entry sequence has run to its end (the lobby's main screen is up).
    bool IsStartLobbyDone = false;

    // The client object's account data and account model; null without them.
    std::shared_ptr<Game::AccountData> AccountData() const;
    Game::AccountManager* AccountManager() const;

    // ---- life cycle ----
    bool WantsUpdate() const override {
        return true;
    }
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The enter-lobby sequence (16 steps); started once per screen on the client object. It ends early when the
    // screen is destroyed meanwhile.
    eng::Routine StartLobby();
    // At every activation: the guild button follows its switch once GameReady holds.
    eng::Routine GameReadyProcess();
    // At every activation: the lobby role and background, one frame after GameReady holds and the loading panel
    // is gone.
    eng::Routine LoadLobbyRole();
    // The once-a-second work, in order.
    void OnSecond();

    // ---- pet gift and pet widgets ----
    void ProcessPetGift();
    void OnPetEnergyGift();
    void OnResetPetTouchHead();
    void OnFeelInfoUI();
    void RefreshPet();

    // Hides the new-account quest button once both final rewards and every new-account quest are taken.
    void RefreshNewQuest();
    // Empties HolidayButtons and hides HolidayButton.
    void ProcessActivity();
    // GameReady holds and the stored "UISeeItemUID" (default 0) is below the account's ItemNextUID.
    bool IsNewItem() const;
    void PreLoadUI() {}

    // ---- marquees (LobbyMarquees.cpp) ----
    // One step of the system marquee: the server texts due again (yellow), then, when the bar has room, the next
    // item or rune line of the chat's system lines (from the fifth-newest on).
    void ProcessMarqueeBar();
    // Refills the bottom chat line from the last four world lines (blocked senders skipped); their item and rune
    // lines also go to the system marquee. Nothing while the marquee setting is off.
    void ProcessMarqueeMessage();
    // Shows the system marquee's parent exactly when the stored marquee setting is on.
    void ReSetMarquee();
    // Empties the bottom chat line list.
    void ClearMarqueeUIBottom();
    // The marquee text of an item-gain or rune line of the chat; none for other senders and for lines that lack
    // their fields (or the rune's item row). The player's name loses its tags before our colour wraps it.
    static std::optional<std::string> SystemLineText(const Game::ChatData& inLine);

    // ---- offers, adverts, daily popups and shop tip (LobbyAdverts.cpp) ----
    // The limited-time offer button shows while an offer runs; its countdown is to the earliest end.
    void UpdateLimitTime();
    // After a login: shows (or files for Home, when the screen is not up) the login-triggered adverts whose stored
    // mark "CustomStoreAD_<id>" is 1, deleting the marks.
    void ProcessCustomStoreADOnLogin();
    // The daily advert popup: deferred to the top bar during a tutorial, else ShowStoreAD unless handled.
    void ProcessStoreADOnLobby();
    // Waits for the gift-store data, opens the daily advert popup unless refused today ("StoreADTime" holds the
    // day of the month) and marks the popup handled on the top bar.
    eng::Routine ShowStoreAD();
    // After a login: the announcement, unless refused today ("AnnonuceDays" holds the day number), when its switch
    // is on and the bulletin address set.
    void ProcessAnnonuceUI();
    // After a login: the cross-promotion popup unless refused today ("CompanyProductDays").
    void CompanyProductUI();
    void OnAnnounceUIClose() {}
    // The shop tip bubble shows exactly when the gift store has a tip.
    void ProcessLobbyShopTip();
    // How often the entry's announcement and advert steps ran.
    int LoginADChecks = 0;
    int LobbyADChecks = 0;
    int AnnounceChecks = 0;

    // ---- red points (LobbyRedPoints.cpp) ----
    // Each refresh clears what it clears at the call, asks the feature's manager and sets its flags in the
    // callback; a failure leaves the feature dark. Calls overlap freely: the last callback to run wins.
    // The refresh routine, started at every activation: the role menu badge each time; the store, limited
    // product, guild, friends and extra-drop refreshes at most once per 60 s of engine time, one a frame.
    eng::Routine RefreshRemind();
    // The event group: the sign-ins, the top-up rewards, month card, double top-up, first top-up, growth plan,
    // lucky cat, slot minigame, exchange card, online rewards, top-up ranking, continuous top-up and the
    // limited product, in that order; it only starts their queries.
    void RefreshRemind_BusinessActivity();
    void RefreshRemind_Store();
    void RefreshRemind_SignInReward();
    void RefreshRemind_ActivitySignInReward();
    void RefreshRemind_ReturnSignInReward();
    void RefreshRemind_SignInReward_Month();
    void RefreshRemind_AddGoldReward_A();
    void RefreshRemind_AddGoldReward_B();
    void RefreshRemind_AddGoldReward_C();
    void RefreshRemind_AddGoldReward_Step();
    void RefreshRemind_MonthCard();
    void RefreshRemind_DoubleAddGold();
    void RefreshRemind_FirstAddGold();
    void RefreshRemind_GrowthPlan();
    void RefreshRemind_LuckyCat();
    void RefreshRemind_LittleMary();
    void RefreshRemind_ExchangeCard();
    void RefreshRemind_OnlineReward();
    void RefreshRemind_OnlineReward_NewAccount();
    void RefreshRemind_AddGoldRank();
    void RefreshRemind_AddGoldContinue();
    void RefreshRemind_LimitProduct();
    void RefreshRemind_CostGoldReward();
    void RefreshRemind_NewAccountCostGoldReward();
    void RefreshRemind_Mail();
    void RefreshRemind_Friend();
    void RefreshRemind_Guild();
    void RefreshRemind_ExtraDropCount();
    void RefreshRemind_CompanyProduct();
    void RefreshRemind_CustomStore();
    void RefreshRemind_FBShare();
    // Sets the lucky-cat red point from a draw table and the player's record: lit before the first draw, off
    // after the last step, else lit when the premium currency reaches the next step's price (kept otherwise).
    void ProcesskLuckyCatRemind(const LuckyCatTable* inTabke, const LuckyCatRecord* inRecord);
    // The role menu badge: something can be equipped or upgraded for roles, skills (past the skill unlock
    // stage), equipment or runes (past the rune unlock stage).
    bool RoleMenuRemind() const;
    // Whole days since the account was created (an account under 24 hours old has 0).
    static int DaysSinceCreation(eng::DateTime createTime, eng::DateTime now);
    // Times the event group ran (read by the tests of the entry sequence).
    int BusinessActivityRefreshes = 0;
    // Times the mail reminder ran (read by the top bar's poll tests).
    int MailRemindRefreshes = 0;
    // Times the periodic block of the refresh routine started.
    int PeriodicRemindRuns = 0;

    // Feature buttons (LobbyMainButtons.cpp)
    // Binds each Button under the child "FeatureButtons" whose object is named as a handler below to that handler;
    // the buttons under a child named "OnHolidayActivity" each open the holiday activity named as the button.
    void BindFeatureButtons();
    // One handler per feature button: each checks at most one feature switch (off: nothing happens) and opens its
    // feature's panel, which joins the top bar's history by its own opener, here, through the top bar or not at all.
    void OnStartButtonClick();
    void OpenNetScene();
    void OnSettings();
    void OnNewTeamSet();
    void OnActivity();
    void OnNetRoomPanel();
    void OnHolidayActivity(eng::GameObject* inButton);
    void OnGuild();
    void OnNewAccountQuest();
    void OnBackpack();
    void OnTeamSet();
    void OnCoActivity();
    // The stored-team fight page.
    void OnAIPVP();
    void OnOpenBindAccount();
    void OnMail();
    void OnChat();
    void OnQuest();
    void OnQuestDrama();
    void OnRanking();
    void OnStore();
    void OnActivityStore();
    void OnFriend();
    void OnCustomStore();
    void OnActivityList();
    void OnCarnival();
    void OnActivityCarnival();
    void OnSevenDay_SignIn();
    void OnActivitySevenDay_SignIn();
    void OnReturnSevenDay_SignIn();
    void OnClickFirstAddGoldReward();
    void OnBattlePass();
    void OnClickLittleMary();
    void OnAnnounce();
    void OnCompanyProduct();
    void OnAllStage();
    void OnSerialNumber();
    void OnLimitProdut();
    void OnStoreADClick();
    void OnShowAd();
    // End of feature buttons

protected:
    void OnAwake() override;

private:
    // The game clock's hour at the last tick; -1 before the first.
    int _LastGiftHour = -1;
};
ENG_RECORD_DECLARE(LobbyMainUIControl)
ENG_REGISTER_COMPONENT(LobbyMainUIControl)

} // namespace Game
