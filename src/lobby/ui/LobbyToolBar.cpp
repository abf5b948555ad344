/*
 * Keeps the lobby's panels as a stack over the main screen and moves through it with pushes, Back
 * and Home, while the bar's buttons and the device back key feed into the same few methods. A push
 * goes through ShowPanel or AddHistoryPanel and a removal through PopTop, except for Home, which
 * empties the stack at once. A second, static list of reopen actions is cut along with the stack
 * and later replayed by a routine on the client object. Screens are opened by handlers bound by
 * button name, and the gift-store adverts are checked on the way Home or by separate timed calls.
 * References to the canvas and main screen are looked up late, so ResolveHome runs before they are
 * used.
 */
#include "lobby/ui/LobbyToolBar.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/model/AccountManager.h"
#include "activities/data/ActivityStaticData.h"
#include "challenges/data/RoomWaitBoxes.h"
#include "content/LocalizationText.h"
#include "core/ClientServices.h"
#include "core/RunState.h"
#include "core/TimeHelper.h"
#include "core/model/GameControl.h"
#include "core/ui/CanvasControl.h"
#include "core/ui/LobbyBarView.h"
#include "core/ui/MessageBoxControl.h"
#include "core/ui/ShowObject.h"
#include "core/ui/WebViewControl.h"
#include "core/widgets/SimpleHeadPic.h"
#include "engine/anim/Animator.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/storage/StoredSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Listen.h"
#include "items/ItemIconControl.h"
#include "items/ItemScreenServices.h"
#include "lobby/ui/DescriptionPanel.h"
#include "lobby/ui/LobbyMainUIControl.h"
#include "lobby/ui/SettingsUIControl.h"
#include "progression/data/SceneData.h"
#include "progression/data/SceneStaticData.h"
#include "quests/TeachingControl.h"
#include "quests/data/TeachingOverlay.h"
#include "quests/data/TeachingStaticData.h"
#include "shops/CustomStoreManager.h"
#include "shops/data/NewStoreStaticData.h"
#include "shops/data/Screens.h"
#include "shops/data/ShopLinks.h"
#include "social/MailManager.h"
#include "social/data/ChatScreenView.h"
#include "social/data/HeadFrameStaticData.h"
#include "social/data/MailData.h"
#include "social/data/Screens.h"

namespace Game {

namespace {
// Back, home and the activity shop on the bar that exists at the time.
class ToolBarMoves final : public LobbyBarMoves {
public:
    // The bar is looked up at each call, so this service can be installed before a bar exists and
    // can stay installed after one is gone; without a bar the call does nothing.
    void Back() override {
        if (LobbyToolBar* bar = LobbyToolBar::Live()) bar->OnBack();
    }
    void Home() override {
        if (LobbyToolBar* bar = LobbyToolBar::Live()) bar->OnHome();
    }
    void ActivityShop(const std::string& itemId) override {
        if (LobbyToolBar* bar = LobbyToolBar::Live()) bar->OnActivityShop(itemId);
    }
};

// The bar's buttons, bound by object name.
struct NamedHandler {
    std::string_view name;
    // A pointer to a member function, so one table serves any bar; BindButtons pairs it with the
    // instance.
    void (LobbyToolBar::*handler)();
};
// Two names may lead to one handler, as "BackButton" and "OnBack" do. A name must match the
// button's object name exactly, so renaming an object in the layout unbinds it.
constexpr std::array kButtonHandlers{
    NamedHandler{"BackButton", &LobbyToolBar::OnBack},
    NamedHandler{"OnBack", &LobbyToolBar::OnBack},
    NamedHandler{"OnHome", &LobbyToolBar::OnHome},
    NamedHandler{"OnSettings", &LobbyToolBar::OnSettings},
    NamedHandler{"OnMail", &LobbyToolBar::OnMail},
    NamedHandler{"OnChat", &LobbyToolBar::OnChat},
    NamedHandler{"OnShop", &LobbyToolBar::OnShop},
    NamedHandler{"OnBuyEnergy", &LobbyToolBar::OnBuyEnergy},
    NamedHandler{"OnBuyBP", &LobbyToolBar::OnBuyBP},
    NamedHandler{"Helper", &LobbyToolBar::OnDescription},
    NamedHandler{"OnDescription", &LobbyToolBar::OnDescription},
};

// Clears the Back flag when the routine ends or is dropped with its owner.
struct BackRunningGuard {
    // Shares ownership of the flag rather than pointing at the bar, so the destructor still has
    // something valid to write to when the routine is dropped while the bar is being destroyed.
    std::shared_ptr<bool> flag;
    ~BackRunningGuard() { *flag = false; }
};
} // namespace

void LobbyToolBar::Start() {
    _NextLoginCountDown = static_cast<float>(eng::Random::Shared().RangeInclusive(0, 2));
    BindButtons();
    // Must come before the main screen is shown, since HomePanel may still be unset here.
    ResolveHome();
    // A panel pushed before the bar's first frame keeps the main screen hidden.
    if (_HistoryPanels.empty()) Show(HomePanel, true);
    // The back button and the head-picture button are opposites: with an empty history the first
    // is hidden and the second shown, otherwise the reverse.
    Show(BackButton, !_HistoryPanels.empty());
    Show(RoleIconButton, _HistoryPanels.empty());
}

void LobbyToolBar::OnEnable() {
    StartCoroutine(ProcessChatRemind());
}

eng::Routine LobbyToolBar::ProcessChatRemind() {
    while (true) {
        // Looked up again on every pass, because the client object may not exist yet when the bar
        // is enabled.
        GameControl* control = GameControl::Existing();
        if (control && control->GameReady) break;
        co_yield nullptr;
    }
    while (!Live())
        co_yield nullptr;
    RefreshPicFrame();
}

void LobbyToolBar::BindButtons() {
    for (eng::ui::Button* button : gameObject().GetComponentsInChildren<eng::ui::Button>(true)) {
        const std::string& name = button->gameObject().name();
        // The first matching entry wins, and a button whose name is not in the table is left
        // without a handler from here.
        for (const NamedHandler& entry : kButtonHandlers) {
            if (name == entry.name) {
                eng::ui::Listen(*button, *this, entry.handler);
                break;
            }
        }
    }
}

void LobbyToolBar::OnDestroy() {
    PanelTitleMap.clear();
}

void LobbyToolBar::ResolveHome() {
    // Only references that are still unset are looked up, so values from the template win and a
    // failed lookup is tried again at the next call. The canvas comes first because the main
    // screen is searched for beneath it.
    if (!MainCanvas) {
        if (eng::Engine* engine = eng::Engine::TryCurrent()) MainCanvas.Reset(engine->FindWithTag("MainCanvas"));
    }
    if (!MainCanvas) {
        if (CanvasControl* canvas = CanvasControl::Instance()) MainCanvas.Reset(&canvas->gameObject());
    }
    if (!HomePanel && MainCanvas) {
        if (auto* home = MainCanvas->GetComponentInChildren<LobbyMainUIControl>(true))
            HomePanel.Reset(&home->gameObject());
    }
}

// ---- the history ----

void LobbyToolBar::BringToFront() {
    gameObject().SetAsLastSibling();
}

// Compares object identity, not names, so two panels with the same name stay distinct.
bool LobbyToolBar::InHistory(const eng::GameObject* object) const {
    return std::any_of(_HistoryPanels.begin(), _HistoryPanels.end(),
                       [object](const eng::Ref<eng::GameObject>& entry) { return entry.Get() == object; });
}

eng::GameObject* LobbyToolBar::NowPanel() const {
    // Callers test the result even after checking that the history has entries, because it comes
    // from a held reference and not from an owned object.
    return _HistoryPanels.empty() ? nullptr : _HistoryPanels.back().Get();
}

bool LobbyToolBar::HasAnyPanelOnMainPanel() const {
    return !_HistoryPanels.empty();
}

std::string LobbyToolBar::NowTitle() const {
    if (!PanelTitle.empty()) return PanelTitle;
    if (GameControl* control = GameControl::Existing()) {
        if (auto account = control->AccountData(); account && account->Info) return account->Info->Name;
    }
    return {};
}

void LobbyToolBar::ShowPanel(eng::Component* inPanel, bool IsHidePrePanel) {
    if (inPanel) ShowPanel(&inPanel->gameObject(), IsHidePrePanel);
}

// With history [A], pushing B with IsHidePrePanel true hides A, gives [A, B] and leaves B just
// behind the bar. Only the top entry is compared with the new panel, so pushing A onto [A, B]
// gives [A, B, A]. A null panel changes nothing.
void LobbyToolBar::ShowPanel(eng::GameObject* inPanel, bool IsHidePrePanel) {
    if (!inPanel) return;
    if (!_HistoryPanels.empty() && _HistoryPanels.back().Get() == inPanel) {
        // The panel's own active state is not touched on this path.
        BringToFront();
        return;
    }
    ResolveHome();
    Show(HomePanel, false);
    // Has to run before the new entry is appended, while back() is still the previous panel.
    if (!_HistoryPanels.empty() && IsHidePrePanel) Show(_HistoryPanels.back(), false);
    _HistoryPanels.emplace_back(inPanel);
    inPanel->SetActive(true);
    inPanel->SetAsLastSibling();
    Show(BackButton, true);
    Show(RoleIconButton, false);
    // Comes after the panel was made the last sibling; in the other order the panel would cover
    // the bar and its back button.
    BringToFront();
}

void LobbyToolBar::OnBack() {
    // The flag is tested here and set inside CoBack, so a second press during the hide animation
    // cannot pop a second panel.
    if (*backRunning_) {
        eng::log::Debug("LobbyToolBar: Back pressed while the previous one runs; ignored");
        return;
    }
    StartCoroutine(CoBack());
}

eng::Routine LobbyToolBar::CoBack() {
    // With [A] there is nothing below to return to, so this becomes Home; with [A, B] B is popped
    // and A shown. The flag is not set yet on this path, so nothing has to be reset.
    if (_HistoryPanels.size() < 2) {
        OnHome();
        co_return;
    }
    *backRunning_ = true;
    // Resets the flag on each way out: the normal end, an early co_return, and the destruction of
    // a suspended routine.
    const BackRunningGuard guard{backRunning_};
    // Held as a reference and tested again after each wait, because the panel may be destroyed
    // while its animation plays.
    eng::Ref<eng::Animator> animator;
    if (eng::GameObject* top = NowPanel()) animator.Reset(top->GetComponent<eng::Animator>());
    if (animator) {
        animator->SetTrigger("Hide");
        // The trigger only takes effect when the animator next updates. Without this wait the
        // transition test below could be false at once and the panel would vanish without its
        // animation.
        co_yield nullptr;
        while (animator && animator->IsInTransition(0))
            co_yield nullptr;
    }
    // Home may have emptied the history meanwhile.
    if (_HistoryPanels.empty()) co_return;
    PopTop();
    // Tested again because the history may have shrunk during the wait, for example through
    // RemoveLastPanel, so this pop can have removed the last entry.
    if (!_HistoryPanels.empty()) Show(_HistoryPanels.back(), true);
}

// Changes only the list: the main screen, the back button and the sibling order stay as they are,
// and duplicates are not checked. Use ShowPanel when those should follow.
void LobbyToolBar::AddHistoryPanel(eng::GameObject* inPanel) {
    if (inPanel) _HistoryPanels.emplace_back(inPanel);
}

// The main screen and the back button are left alone even when this empties the history; OnHome is
// the way to return to the main screen.
void LobbyToolBar::RemoveLastPanel() {
    if (!_HistoryPanels.empty()) PopTop();
}

// The history must not be empty, since back() and pop_back() are undefined on an empty vector;
// each caller checks this first.
void LobbyToolBar::PopTop() {
    Show(_HistoryPanels.back(), false);
    _HistoryPanels.pop_back();
    auto& actions = SaveLoadActions();
    // With three panels and three actions, the pop leaves two panels, 2 < 3 holds and one action
    // goes too. With three panels and one action, 2 < 1 fails and the action stays, so panels that
    // recorded no action do not cost another panel its own.
    if (_HistoryPanels.size() < actions.size()) actions.pop_back();
}

void LobbyToolBar::OnHome() {
    GameControl* control = GameControl::Existing();
    Game::TeachingControl* teaching = control ? control->TeachingControl() : nullptr;
    // The running tutorial is reset before the panels are hidden, and the lobby tutorials start
    // further down, once the main screen is showing again.
    if (teaching) teaching->ResetNowTeachingID();
    // Hides from the top of the history down to its first entry; entries already hidden by a later
    // push are simply hidden again.
    for (auto it = _HistoryPanels.rbegin(); it != _HistoryPanels.rend(); ++it)
        Show(*it, false);
    _HistoryPanels.clear();
    // Cleared together with the history, otherwise a later LoadPrePanel would reopen panels the
    // player has left.
    SaveLoadActions().clear();
    ResolveHome();
    Show(HomePanel, true);
    Show(BackButton, false);
    Show(RoleIconButton, true);
    if (teaching) {
        for (int id : TeachingStaticData::ContinueOnLobbyList())
            teaching->StartTeach(id);
    }
    if (SimpleHeadPic) SimpleHeadPic->RefreshSelfIcon();
    RefreshPicFrame();
    ProcessCustomStoreADOnLobby();
}

void LobbyToolBar::ClosePopupUI() {
    ClientServices::Current().Get<ShopLinks>().HideGiftPurchase();
    // A lone panel is never popped here, whatever it is.
    if (_HistoryPanels.size() < 2) return;
    // The order of the two tests matters: with [A, popup, PetSelecting] the first pop uncovers the
    // popup and the second removes it, leaving [A]. PopTop does not show the panel below, so A
    // keeps the state it had.
    if (eng::GameObject* top = NowPanel(); top && top->name() == "PetSelecting") PopTop();
    if (_HistoryPanels.empty()) return;
    if (eng::GameObject* top = NowPanel(); top && top->GetComponent<LobbyBarPopup>()) PopTop();
}

// ---- the back key ----

void LobbyToolBar::ProcessOnBackEvent() {
    // One press closes one kind of layer and then stops, so the order of these checks decides what
    // closes first. The quit handling is reached only when none of them had anything to close.
    ClientServices& services = ClientServices::Current();
    if (MessageBoxControl::IsShow()) {
        MessageBoxControl::DestroyAllBox();
        return;
    }
    // The room box, the wait panel and the matching box leave as their cancel does.
    if (services.Get<RoomWaitBoxes>().CancelShown()) return;
    if (WebViewControl::IsShow()) {
        WebViewControl::HidePanel();
        return;
    }
    if (services.Get<ChatScreenView>().HideShown()) return;
    if (!ProcessGeneralBack())
        if (GameControl* control = GameControl::Existing()) control->ProcessBackQuitGame();
}

namespace {
// The front-most child of the canvas that is active and that the test does not skip, or null.
eng::GameObject* FrontChild(CanvasControl* canvas, const std::function<bool(const eng::GameObject&)>& skip) {
    // Walks the children from last to first, because later siblings lie in front of earlier ones.
    // A missing canvas counts as having nothing to close.
    if (!canvas) return nullptr;
    const auto children = canvas->gameObject().Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        eng::GameObject* child = *it;
        if (!child || !child->activeInHierarchy() || skip(*child)) continue;
        return child;
    }
    return nullptr;
}
} // namespace

bool LobbyToolBar::ProcessGeneralBack() {
    // Works without a bar as well: barObject is then null, matches no child, and loose layers can
    // still be closed.
    LobbyToolBar* bar = Live();
    const eng::GameObject* barObject = bar ? &bar->gameObject() : nullptr;
    const eng::GameObject* homeObject = nullptr;
    if (LobbyMainUIControl* home = LobbyMainUIControl::Live()) homeObject = &home->gameObject();
    // The event system is never a layer to close: without it no button answers.
    auto common = [bar, barObject](const eng::GameObject& child) {
        // Panels in the history are skipped because hiding them directly would leave their entries
        // behind; they close through OnBack, which pops them. With A in the history and a loose
        // dialog in front, the first press hides the dialog and the second goes Back.
        return (bar && bar->InHistory(&child)) || &child == barObject || child.GetComponent<eng::ui::EventSystem>();
    };
    CanvasControl* main = CanvasControl::Instance();
    CanvasControl* top = CanvasControl::TopCanva();
    eng::GameObject* candidate = nullptr;
    // Without a further canvas TopCanva is the main canvas, whose walk below skips the main screen too.
    if (top && top != main) {
        // Here the bar is also skipped by name, which covers an object of that name that is not
        // the live bar.
        candidate = FrontChild(
            top, [&common](const eng::GameObject& child) { return common(child) || child.name() == "LobbyToolBar"; });
    }
    if (!candidate) {
        candidate = FrontChild(main, [&common, homeObject](const eng::GameObject& child) {
            return common(child) || &child == homeObject;
        });
    }
    if (!candidate) {
        if (!bar || bar->_HistoryPanels.empty()) return false;
        // The press counts as handled even when OnBack ignores it because an earlier Back is still
        // running, so it does not fall through to the quit handling.
        bar->OnBack();
        return true;
    }
    // The candidate is not null here, so a missing overlay can never match it.
    if (ClientServices::Current().Get<TeachingOverlayView>().Live() == candidate)
        return true; // swallowed while a tutorial shows
    // The summon show closes as its skip does; anything else is hidden.
    if (!ClientServices::Current().Get<ShopLinks>().CloseSummonShow(*candidate)) candidate->SetActive(false);
    return true;
}

// ---- the reopen list ----

std::vector<LobbyToolBar::ReopenAction>& LobbyToolBar::SaveLoadActions() {
    // Both statics are set up at the first call, so all bars share one list and the clearing
    // handler is registered once. Callers receive the list itself, not a copy.
    static std::vector<ReopenAction> actions;
    // The list belongs to the run: a new run (RunState) reopens nothing of the last one.
    [[maybe_unused]] static const bool registered = RunState::AtNewRun(&actions, [] { actions.clear(); });
    return actions;
}

namespace {

// One reopen action's state: finished, or given up on (a finish after that is ignored).
struct ReopenState {
    // Shared by the routine and the finish callback, since the callback may arrive long after the
    // routine has moved on.
    bool loaded = false;
    bool skipped = false;
};

// Both parameters are taken by value so that they live in the routine's frame; references could
// dangle after the first wait.
eng::Routine CoLoadPrePanel(std::vector<LobbyToolBar::ReopenAction> actions, std::function<void()> inCallback) {
    for (std::size_t index = 0; index < actions.size(); ++index) {
        // Each action gets its own state, so a late finish of a skipped action cannot mark the
        // next one as loaded.
        auto state = std::make_shared<ReopenState>();
        // Calling an empty std::function would throw, so an empty entry counts as finished
        // straight away.
        if (actions[index]) {
            actions[index]([state, index] {
                if (state->skipped) {
                    eng::log::Warning("LobbyToolBar: reopen action {} finished after it was skipped; ignored", index);
                    return;
                }
                state->loaded = true;
            });
        } else {
            state->loaded = true;
        }
        // Counted from the moment the action call returns. If that is at 100 s, the action is
        // skipped at the first check at or after 110 s. An action that calls finish before
        // returning costs no wait at all.
        const double deadline = eng::Time::realtimeSinceStartup() + LobbyToolBar::ReopenActionLimit;
        while (!state->loaded) {
            if (eng::Time::realtimeSinceStartup() >= deadline) {
                eng::log::Error("LobbyToolBar: reopen action {} did not finish within {} s; skipped", index,
                                LobbyToolBar::ReopenActionLimit);
                state->skipped = true;
                break;
            }
            co_yield eng::WaitEndOfFrame{};
        }
    }
    // Runs after the last action whether the actions finished or were skipped, and also for an
    // empty list.
    if (inCallback) inCallback();
}

} // namespace

void LobbyToolBar::LoadPrePanel(std::function<void()> inCallback) {
    std::vector<ReopenAction> actions;
    // Taken before the client object is looked up, so the list is emptied even when nothing can be
    // replayed.
    actions.swap(SaveLoadActions());
    GameControl* control = GameControl::Existing();
    if (!control) {
        eng::log::Error("LobbyToolBar: no client object to reopen the lobby's panels on");
        if (inCallback) inCallback();
        return;
    }
    // Run on the client object and not on a bar, so the replay does not depend on a particular bar
    // staying alive.
    control->StartCoroutine(CoLoadPrePanel(std::move(actions), std::move(inCallback)));
}

// ---- titles and help ----

void LobbyToolBar::SetTitleHelper(const std::string& inPanel, const std::string& inHelper) {
    // Must be set before CheckDescriptionFirstShow runs, because that method opens the panel with
    // HelperString and not with its argument.
    HelperString = inHelper;
    PanelTitle = inPanel;
    Show(Helper, !inHelper.empty());
    if (!inHelper.empty()) CheckDescriptionFirstShow(inHelper);
}

void LobbyToolBar::ResetTitleHelper(const std::string& inPanel, const std::string& inHelper) {
    // The title and the help id are compared separately. If one panel sets "A", the next sets "B"
    // and the first then takes back "A", the title stays "B", so a panel closing late does not
    // wipe its successor's title.
    if (PanelTitle == inPanel) PanelTitle.clear();
    if (HelperString == inHelper) {
        HelperString.clear();
        Show(Helper, false);
    }
}

void LobbyToolBar::CheckDescriptionFirstShow(const std::string& inHelper) {
    eng::StoredSettings& stored = eng::StoredSettings::Instance();
    if (!stored.GetString(inHelper).empty()) return;
    DescriptionPanel::ShowPanel(HelperString);
    // The id serves as both key and value; the stored value is then not empty, which is what the
    // test above looks for next time.
    stored.SetString(inHelper, inHelper);
}

void LobbyToolBar::OnDescription() {
    DescriptionPanel::ShowPanel(HelperString);
}

// ---- the top bar's buttons ----

void LobbyToolBar::OnSettings() {
    // The callback may run after the bar is gone, so it captures a handle that is resolved again
    // there instead of a raw pointer.
    SettingsUIControl::ShowSettingPanel(true, nullptr, [self = Self()](SettingsUIControl* panel) {
        if (LobbyToolBar* bar = self.Get(); bar && panel) bar->ShowPanel(panel, true);
    });
}

void LobbyToolBar::OnMail() {
    ClosePopupUI();
    OpenScreen(MailScreen);
}

void LobbyToolBar::OnChat() {
    ClosePopupUI();
    OpenScreen(ChatScreen);
}

void LobbyToolBar::OnShop() {
    OpenScreen(StoreScreen, {});
}

void LobbyToolBar::OnActivityShop(const std::string& itemId) {
    std::shared_ptr<ActivityStaticData> activity;
    // The search ends at the first matching row, even if that row's activity has no data of its
    // own.
    for (const auto& row : NewStoreStaticData::StaticDataList()) {
        if (row && row->PriceItemID == itemId && row->IsSelfChoseType()) {
            activity = ActivityStaticData::GetStaticData(row->Activity);
            break;
        }
    }
    // Covers both no matching row and a row without activity data, so the store screen always
    // receives an activity object.
    if (!activity) activity = std::make_shared<ActivityStaticData>();
    OpenScreen(StoreScreen, {.activity = std::move(activity)});
}

void LobbyToolBar::OnBuyMoney() {
    // Checked before ClosePopupUI, so a store that is still locked leaves the open layers as they
    // were.
    if (!OnCheckStoreOpen()) return;
    ClosePopupUI();
    OnShop();
}

void LobbyToolBar::OnBuyEnergy() {
    if (OnCheckStoreOpen()) OpenScreen(BuyEnergyScreen);
}

void LobbyToolBar::OnBuyBP() {
    if (OnCheckStoreOpen()) OpenScreen(BuyBattlePointsScreen);
}

// Not a plain query: a false result may also open a message box, so call it in answer to a
// player's action and not every frame. A missing client object, account or scene record counts as
// not open.
bool LobbyToolBar::OnCheckStoreOpen() {
    static constexpr const char* kFirstScene = "1";
    GameControl* control = GameControl::Existing();
    const auto account = control ? control->AccountData() : nullptr;
    const auto record = account ? account->GetSceneData(kFirstScene) : nullptr;
    if (record && record->Star() >= 1) return true;
    if (const auto row = SceneStaticData::GetStaticData(kFirstScene))
        MessageBoxControl::ShowMessage(LocalizationText::Get("UI_MsgBox_Msg"),
                                       LocalizationText::GetFormat("UI_Teaching_LockMsg", row->SceneName()));
    return false;
}

void LobbyToolBar::RefreshPicFrame() {
    // Each missing piece ends the method early and leaves the picture already in the image
    // unchanged.
    if (!HeadFrame) return;
    GameControl* control = GameControl::Existing();
    const auto account = control ? control->AccountData() : nullptr;
    if (!account || !account->Info) return;
    if (const auto row = HeadFrameStaticData::GetStaticData(account->Info->HeadFrame))
        ItemIconControl::GetIconSrpite(row->IconFullName(), HeadFrame.Get());
}

void LobbyToolBar::RefreshMailRemind() {
    // Hidden first, so each early return below leaves the dot off and not in a stale state.
    Show(Remind_Mail, false);
    GameControl* control = GameControl::Existing();
    const AccountManager* account = control ? control->AccountManager.get() : nullptr;
    const MailManager* mails = account ? account->MailManager.get() : nullptr;
    if (!mails) return;
    // Empty entries are skipped; one mail that is not received is enough to show the dot.
    const bool waiting = std::any_of(mails->Mails.begin(), mails->Mails.end(),
                                     [](const std::shared_ptr<MailData>& mail) { return mail && !mail->Received; });
    Show(Remind_Mail, waiting);
}

// ---- gift-store adverts ----

namespace {
Game::CustomStoreManager* GiftStoreOfBar() {
    GameControl* control = GameControl::Existing();
    return control ? control->CustomStoreManager() : nullptr;
}
} // namespace

void LobbyToolBar::ProcessCustomStoreADOnLobby() {
    Game::CustomStoreManager* store = GiftStoreOfBar();
    if (!store || !store->_NetCustomStore) return;
    store->RefreshTriggerList("", "", "");
    auto lobby = store->TriggerProductMap.find(CustomStoreManager::Trigger::Lobby);
    if (lobby == store->TriggerProductMap.end() || lobby->second.empty()) return;
    // A copy, because erasing the entry destroys the original list while the ids are still needed
    // below.
    const auto ids = lobby->second;
    // Removed before anything is reported or opened, so the same products are not shown again
    // unless they are filed anew.
    store->TriggerProductMap.erase(lobby);
    // Each product is reported, then the panel opens with them.
    for (const auto& id : ids)
        store->ShowProductAD(id, nullptr);
    OpenScreen(CustomStoreADScreen, {.products = ids});
}

void LobbyToolBar::ProcessCustomStoreAD() {
    const eng::DateTime now = TimeHelper::NowTime();
    if (now < _ProcessCustomStoreADCDTime) return;
    // Set before the data is checked, so a missing store is also retried only once a second: after
    // a pass at 12:00:00 the next one runs at 12:00:01 or later.
    _ProcessCustomStoreADCDTime = now.AddSeconds(1);
    Game::CustomStoreManager* store = GiftStoreOfBar();
    if (!store || !store->_NetCustomStore || store->TriggerProductMap.empty()) return;
    auto& map = store->TriggerProductMap;
    // These products are only marked in the stored settings and dropped; no panel opens for them
    // here.
    if (auto login = map.find(CustomStoreManager::Trigger::Login); login != map.end()) {
        for (const auto& id : login->second)
            eng::StoredSettings::Instance().SetInt("CustomStoreAD_" + id, 1);
        map.erase(login);
    }
    if (auto rightNow = map.find(CustomStoreManager::Trigger::RightNow); rightNow != map.end()) {
        // Copied and then erased before the panel opens, so the loop below does not depend on the
        // map staying unchanged.
        const auto ids = rightNow->second;
        map.erase(rightNow);
        // The panel opens with the products first, then each is reported.
        OpenScreen(CustomStoreADScreen, {.products = ids});
        for (const auto& id : ids)
            store->ShowProductAD(id, nullptr);
    }
}

void LobbyToolBar::ProcessDeferredStoreAD() {
    if (!needShowAD || dontShowAD) return;
    GameControl* control = GameControl::Existing();
    Game::TeachingControl* teaching = control ? control->TeachingControl() : nullptr;
    // This return and the next leave both flags as they are, so the popup stays pending and a
    // later call tries again.
    if (teaching && teaching->IsInTeaching()) return;
    LobbyMainUIControl* home = LobbyMainUIControl::Live();
    if (!home || !home->gameObject().activeInHierarchy()) return;
    // The flags change before the store is checked, so the one chance is used up even when the
    // gift-store data is missing.
    needShowAD = false;
    dontShowAD = true;
    Game::CustomStoreManager* store = GiftStoreOfBar();
    if (store && store->_NetCustomStore) OpenScreen(StoreADScreen);
}

void LobbyToolBar::InstallItemLinks(ClientServices& services) {
    // Registers the type and the service only; no bar has to exist yet.
    auto& registry = eng::ComponentRegistry::Instance();
    registry.Register<LobbyToolBar>();
    services.Set<LobbyBarMoves>(std::make_shared<ToolBarMoves>());
}

// Uses the same field list that declares the members in the header, so a field added to that list
// is picked up here as well.
ENG_RECORD_DEFINE(LobbyToolBar, ENG_LISTED_FIELDS(GC_LOBBY_TOOL_BAR_FIELDS))

} // namespace Game
