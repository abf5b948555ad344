#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/PanelKit.h"
#include "core/widgets/SimpleHeadPic.h"
#include "engine/base/DateTime.h"
#include "engine/routine/Routine.h"

namespace Game {

class ClientServices;

// The lobby's top bar and navigator: the history of the panels opened over the lobby main screen (Back, Home and
// the device back key work on it), the reopen list replayed after a battle, and the title and help of the panel
// on top. Each ready frame it redraws the account's name, level, experience, currencies, energy and battle points
// (regenerating battle points, at most one a frame) and does the lobby's timed work: the limited-time activity
// poll every 3 s, the main-screen mirrors, the hourly re-login and the ten-minute analytics report. Its buttons
// open settings, mail, chat, the store and the energy and battle-point purchase popups.
class LobbyToolBar : public Panel<LobbyToolBar> {
public:
    // The main canvas; when the template leaves it unset, the first object tagged "MainCanvas" (else the main
    // canvas's object).
#define GC_LOBBY_TOOL_BAR_FIELDS(F)                                                                                    \
    F(eng::Ref<eng::GameObject>, MainCanvas)                                                                           \
    /* The lobby main screen: the object of the first LobbyMainUIControl under the main canvas. */                     \
    F(eng::Ref<eng::GameObject>, HomePanel)                                                                            \
    /* Hidden at home, shown while a panel is in the history. */                                                       \
    F(eng::Ref<eng::GameObject>, BackButton)                                                                           \
    /* The head-picture button: shown at home, hidden while a panel is in the history. */                              \
    F(eng::Ref<eng::GameObject>, RoleIconButton)                                                                       \
    /* The help button. */                                                                                             \
    F(eng::Ref<eng::GameObject>, Helper)                                                                               \
    /* The own head picture, refreshed by Home. */                                                                     \
    F(eng::Ref<Game::SimpleHeadPic>, SimpleHeadPic)                                                                    \
    /* ---- the bar's displays (bound to the children named as the fields; each may be missing) ---- */                \
    /* NowTitle. */                                                                                                    \
    F(eng::Ref<eng::ui::Text>, Name)                                                                                   \
    /* "LV.<level> EXP.<experience>". */                                                                               \
    F(eng::Ref<eng::ui::Text>, LevelExp, Level)                                                                        \
    /* "<experience>/<NeedExp of the next level>", or the localized "UI_ItemUpgradeMax" at the last level. */          \
    F(eng::Ref<eng::ui::Text>, Exp)                                                                                    \
    /* Experience over NeedExp; full at the last level. */                                                             \
    F(eng::Ref<eng::ui::Image>, ExpBar)                                                                                \
    F(eng::Ref<eng::ui::Text>, Money)                                                                                  \
    /* Free and paid premium currency together. */                                                                     \
    F(eng::Ref<eng::ui::Text>, Gold)                                                                                   \
    /* The energy, "999+" from 1000 on. */                                                                             \
    F(eng::Ref<eng::ui::Text>, Energy)                                                                                 \
    /* "/" and the energy cap. */                                                                                      \
    F(eng::Ref<eng::ui::Text>, MaxEnergy)                                                                              \
    /* The countdown to the next energy point, "UI_Level_Max" when full. */                                            \
    F(eng::Ref<eng::ui::Text>, EnergyTime)                                                                             \
    /* "<battle points>/<BPMax>". */                                                                                   \
    F(eng::Ref<eng::ui::Text>, BP)                                                                                     \
    /* The countdown to the next battle point, "UI_Level_Max" when full. */                                            \
    F(eng::Ref<eng::ui::Text>, BPTime)                                                                                 \
    /* The head frame of the account. */                                                                               \
    F(eng::Ref<eng::ui::Image>, HeadFrame)                                                                             \
    /* The mail and guild-chat reminder dots. */                                                                       \
    F(eng::Ref<eng::GameObject>, Remind_Mail, Remind_Chat)                                                             \
    /* Shown exactly while the main screen is active, and exactly while it is not. */                                  \
    F(std::vector<eng::Ref<eng::GameObject>>, LobbyMainShowList, LobbyMainHideList)
    ENG_DECLARE_FIELDS(GC_LOBBY_TOOL_BAR_FIELDS)

    // ---- timers (engine seconds and game-clock dates) ----
    // How often the limited-time activity is polled, and how often the re-login is checked, in engine seconds.
    static constexpr double LimitedTimeActivityPollSeconds = 3.0;
    static constexpr double ReLoginCheckSeconds = 1.0;
    // Game-clock minutes between two analytics reports.
    static constexpr int AnalyticsMinutes = 10;
    double NextUpdateLimitedTimeActivityTime = 0;
    double NextUpdateTime = 0;
    // One-second checks still to wait in a new game-clock hour before the re-login goes out: drawn from 0 to 2
    // when the bar starts and from 0 to 4 after each re-login.
    float _NextLoginCountDown = 0;
    eng::DateTime _TenMinuteCDTime = eng::DateTime::MinValue;

    // The help id offered by the help button; empty for none.
    std::string HelperString;
    // The title shown in place of the player's name; empty for none.
    std::string PanelTitle;
    // Titles some panels register when they start; emptied when the bar is destroyed, never read.
    std::map<eng::GameObject*, std::string> PanelTitleMap;

    // ---- the history ----
    // Pushes a panel on the history and shows it in front; the panel on top is hidden first with hidePrevious.
    // Pushing the panel already on top only brings the bar to the front.
    void ShowPanel(eng::GameObject* inPanel, bool IsHidePrePanel);
    void ShowPanel(eng::Component* inPanel, bool IsHidePrePanel);
    // Back: starts CoBack. A Back pressed while an earlier one still waits for its hide animation is ignored.
    void OnBack();
    // With fewer than two panels Home; else plays the top panel's "Hide" trigger when it has an animator, waits out
    // the transition and pops it (the reopen list is trimmed to the history, one entry at most), showing the one
    // below.
    eng::Routine CoBack();
    // Home: ends the running tutorial, hides every panel of the history and empties it and the reopen list, shows
    // the main screen, starts the lobby tutorials and refreshes the head picture, its frame and the lobby adverts.
    void OnHome();
    // Closes the layers above the main panel before mail, chat or the store open: the gift-store buy popup, a pet
    // selection on top, then a player information panel on top.
    void ClosePopupUI();
    // The device back key in the lobby state: message boxes, the room and matching boxes, the web page and the
    // chat panel first, then ProcessGeneralBack, else the quit box.
    static void ProcessOnBackEvent();
    // Closes the front-most open layer that is not in the history (top canvas first, then the main canvas), else
    // goes Back; false when the history is empty and nothing was open.
    static bool ProcessGeneralBack();

    // The top of the history, or null.
    eng::GameObject* NowPanel() const;
    bool HasAnyPanelOnMainPanel() const;
    // PanelTitle, else the player's name, else empty.
    std::string NowTitle() const;
    const std::vector<eng::Ref<eng::GameObject>>& HistoryPanels() const {
        return _HistoryPanels;
    }
    // Takes the top entry off the history (hiding it) without showing the one below; nothing when it is empty.
    void RemoveLastPanel();
    // Appends a panel to the history as it is (an overlay over the panel below, which stays shown).
    void AddHistoryPanel(eng::GameObject* inPanel);
    // Kept for callers that read the history under this name.
    const std::vector<eng::Ref<eng::GameObject>>& PanelHistory() const {
        return _HistoryPanels;
    }

    // ---- the reopen list ----
    // An action that reopens one panel with the arguments it was first opened with and calls its finish callback
    // exactly once (also when the panel cannot be opened).
    using ReopenAction = std::function<void(std::function<void()> finish)>;
    // The reopen actions the lobby's panels record as they open; it outlives the lobby scene and ends with the
    // run (RunState). A pop trims it to the history's length (one entry at most), home empties it.
    static std::vector<ReopenAction>& SaveLoadActions();
    // How long the replay waits for one action to finish, in real seconds, before it skips it.
    static constexpr double ReopenActionLimit = 10.0;
    // Replays the reopen actions one after another on the client object (each after the previous one finished;
    // the list is emptied first, so the panels record themselves again), then calls the callback. An action still
    // open after ReopenActionLimit real seconds is logged and skipped; its late finish is ignored.
    static void LoadPrePanel(std::function<void()> inCallback);

    // ---- titles and help ----
    // The title and help id become the current ones; the help button shows exactly with a help id, and a help
    // id shows its description by itself the first time (CheckDescriptionFirstShow).
    void SetTitleHelper(const std::string& inPanel, const std::string& inHelper);
    // Takes back the title and the help id where they are still the current ones.
    void ResetTitleHelper(const std::string& inPanel, const std::string& inHelper);
    // Opens the description of a help id the first time it comes up on this device (stored under the id).
    void CheckDescriptionFirstShow(const std::string& inHelper);
    // The help button: the description panel with HelperString.
    void OnDescription();

    // ---- the frame's work ----
    // The per-frame work, in order; nothing before GameReady or without account data.
    bool WantsUpdate() const override {
        return true;
    }
    void Update() override;
    // Whole seconds as "mm:ss": minutes and seconds each padded with "0" to two characters (more than 99 minutes
    // gives more minute digits).
    static std::string CountdownText(int seconds);
    // The hourly re-login check (run each frame, acting once a second): in a game-clock hour other than that of
    // the last login, once the countdown has run out, logs in again; a day change re-queries the business events
    // and the panel on top runs its disable and enable handling again.
    void ProcessReLogin();
    // Clears the caches of the top-up, spending, sign-in, online-reward, month-card and minigame events, so that
    // they are queried again.
    static void ProcessReQueryBusinessActivity();

    // ---- the top bar's buttons ----
    // Binds the buttons under the bar that are named as their handlers ("OnBack", "OnHome", "OnSettings",
    // "OnMail", "OnChat", "OnShop", "OnBuyEnergy", "OnBuyBP", "OnDescription").
    void BindButtons();
    // The settings panel in its lobby form, pushed once it is up.
    void OnSettings();
    // ClosePopupUI, then the mail panel: refreshed, shown, pushed, its information opened.
    void OnMail();
    // ClosePopupUI, then the chat panel on the top canvas (not in the history).
    void OnChat();
    // The store as the dynamic (activity) store, pushed.
    void OnShop();
    // Once the store is open (OnCheckStoreOpen): ClosePopupUI, then OnShop. Offered by screens that find the
    // player short of money.
    void OnBuyMoney();
    // Once the store is open: the energy purchase popup.
    void OnBuyEnergy();
    // Once the store is open: the battle-point purchase popup.
    void OnBuyBP();
    // True once the account's record of the scene "1" has a star; otherwise false, with the lock message naming
    // that scene when its row exists (none without the row).
    static bool OnCheckStoreOpen();
    // The store at the shop of the activity whose self-choice shop takes the item as its price (a blank activity
    // when no such shop row exists), pushed.
    void OnActivityShop(const std::string& itemId);
    // The head frame of the account into HeadFrame, when both the image and the frame's row exist.
    void RefreshPicFrame();
    // Shows Remind_Mail exactly when a held mail is not received yet.
    void RefreshMailRemind();
    // Started at each enable: waits for GameReady and the bar's instance, then refreshes the head frame once.
    eng::Routine ProcessChatRemind();
    // ---- gift-store adverts ----
    // Run by Home: with the gift-store data, re-evaluates the triggers, then reports and shows the products filed
    // for the lobby and removes them.
    void ProcessCustomStoreADOnLobby();
    // At most once a game-clock second: with the gift-store data and filed products, stores the login mark
    // "CustomStoreAD_<id>" of each login-triggered product and shows and reports the products filed to show at
    // once; both are removed, the lobby's stay for Home.
    void ProcessCustomStoreAD();
    // Once a tutorial has ended and the main screen shows, the daily advert popup the main screen deferred.
    void ProcessDeferredStoreAD();
    // The daily advert popup waits for a tutorial to end; it has been handled in this lobby.
    bool needShowAD = false;
    bool dontShowAD = false;
    // Next gift-store advert check on the game clock.
    eng::DateTime _ProcessCustomStoreADCDTime = eng::DateTime::MinValue;

    // Installs back, home and the activity shop as the item screens' LobbyBarMoves service (on the bar that exists
    // then).
    static void InstallItemLinks(ClientServices& services);

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    // The frame's steps.
    void UpdateTitleAndLevel();
    void UpdateEnergy();
    void UpdateBattlePoints();
    void ProcessLimitedTimeActivity();
    void ProcessMainScreenMirrors();
    void ProcessAnalytics();

    void ResolveHome();
    // Hides the top panel and removes it; trims the reopen list to the history (one entry at most).
    void PopTop();
    void BringToFront();
    bool InHistory(const eng::GameObject* object) const;

    std::vector<eng::Ref<eng::GameObject>> _HistoryPanels;
    // A battle-point period of none was logged.
    bool bpPeriodLogged_ = false;
    // Set while a CoBack runs; shared with the routine so that a stopped routine cannot leave it set.
    std::shared_ptr<bool> backRunning_ = std::make_shared<bool>(false);
};
ENG_RECORD_DECLARE(LobbyToolBar)
ENG_REGISTER_COMPONENT(LobbyToolBar)

} // namespace Game
