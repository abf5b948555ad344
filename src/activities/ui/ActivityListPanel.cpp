/*
 * Runs the event hub: a column of toggles, one per Row, and the page of the chosen row beside it.
 * A toggle leads through OnToggle to Select, which hides the current page, takes a new ticket from
 * selection_ and opens the row's page, often only after a switch test and a server query. Since
 * answers arrive later, they carry the ticket, and a page becomes nowPanel_ only while its ticket
 * is still the current one. Update separately copies the lobby's badges onto the buttons each
 * frame while the home screen exists.
 */
#include "activities/ui/ActivityListPanel.h"

#include <array>
#include <memory>

#include "account/data/Screens.h"
#include "account/model/AccountManager.h"
#include "activities/BusinessActivityManager.h"
#include "activities/GrowthPlanManager.h"
#include "activities/data/BusinessActivityImageDatas.h"
#include "activities/ui/CostGoldRewardPanel.h"
#include "activities/ui/FirstAddGoldPanel.h"
#include "activities/ui/GrowthPlanUIPanel.h"
#include "activities/ui/SerialNumberUIControl.h"
#include "content/FileSystem.h"
#include "core/ClientServices.h"
#include "core/VersionControlManager.h"
#include "core/ui/LobbyLinks.h"
#include "engine/assets/BindByPath.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "events/AddGoldRewardManager_A.h"
#include "events/AddGoldRewardManager_B.h"
#include "events/AddGoldRewardManager_C.h"
#include "events/AddGoldRewardManager_Step.h"
#include "events/CostGoldRewardEvent.h"
#include "events/OnlineRewardManager.h"
#include "events/data/OnlineRewardRecords.h"
#include "events/data/Screens.h"
#include "social/data/Screens.h"

namespace Game {

ENG_RECORD_DEFINE(ActivityListPanel, ENG_LISTED_FIELDS(GC_ACTIVITY_LIST_PANEL_FIELDS))

namespace {

using VC = VersionControlManager;

// A missing switch manager counts as switched off, so the rows that ask here stay closed without
// one.
bool SwitchOn(std::string_view id) {
    const VersionControlManager* switches = ActivityListPanel::Manager<VersionControlManager>();
    return switches && switches->IsVersionActive(id);
}

// Each row's button picture id, in the order of ActivityListPanel::Row.
constexpr std::array<std::string_view, ActivityListPanel::RowCount> kPictureIDs = {VC::SignInReward_Month,
                                                                                   VC::MonthCard,
                                                                                   VC::FirstAddGold,
                                                                                   VC::LuckyCat,
                                                                                   VC::DoubleAddGold,
                                                                                   VC::AddGold_A,
                                                                                   VC::AddGold_B,
                                                                                   VC::AddGold_C,
                                                                                   VC::AddGoldReward_Step,
                                                                                   VC::CostGoldReward,
                                                                                   VC::GrowthPlan,
                                                                                   "",
                                                                                   VC::OnlineReward_NewAccount,
                                                                                   VC::OnlineReward,
                                                                                   VC::AddGoldRank,
                                                                                   VC::AddGoldContinue,
                                                                                   ""};

} // namespace

std::string_view ActivityListPanel::PictureID(Row row) {
    // Row::Count or a value beyond it gives an empty id instead of reading past the table.
    const auto index = static_cast<std::size_t>(row);
    return index < RowCount ? kPictureIDs[index] : std::string_view{};
}

ActivityEventButton* ActivityListPanel::ButtonOf(Row row) const {
    // This list and kPictureIDs are both indexed by the row's number and must keep the same order:
    // entry 3 is LuckyCatButton here and VC::LuckyCat there. A new row needs an entry at its own
    // position in both, because a missing one here would be a null pointer that is dereferenced
    // below.
    const eng::Ref<ActivityEventButton>* buttons[RowCount] = {&SignIn_MonthButton,
                                                              &MonthCardButton,
                                                              &FirstAddGoldButton,
                                                              &LuckyCatButton,
                                                              &DoubleAddGoldButton,
                                                              &AccumulateAddGoldButton_A,
                                                              &AccumulateAddGoldButton_B,
                                                              &AccumulateAddGoldButton_C,
                                                              &AccumulateAddGoldButton_Step,
                                                              &CostGodlRewardItemButton,
                                                              &GrowthPlanButton,
                                                              &SerialNumberButton,
                                                              &OnlineReward_NewAccount_Button,
                                                              &OnlineReward_Button,
                                                              &AddGoldRank_Button,
                                                              &AddGoldContinue_Button,
                                                              &FBShare_Button};
    const auto index = static_cast<std::size_t>(row);
    return index < RowCount ? buttons[index]->Get() : nullptr;
}

void ActivityListPanel::OnAwake() {
    // A row without a button, or a button without a toggle, is skipped, so the hub works with a
    // layout that lacks some rows.
    for (std::size_t k = 0; k < RowCount; ++k) {
        ActivityEventButton* button = ButtonOf(static_cast<Row>(k));
        // The buttons may wake after the hub: their references are bound here first.
        if (button) eng::BindByPath(*button);
        eng::GameObject* object = button ? button->Button.Get() : nullptr;
        // The row's number is bound to the listener, which is how the single OnToggle handler
        // knows which toggle changed.
        if (eng::ui::Toggle* toggle = object ? object->GetComponent<eng::ui::Toggle>() : nullptr)
            Listen(eng::Ref<eng::ui::Toggle>(toggle), &ActivityListPanel::OnToggle, static_cast<int>(k));
    }
    if (AnnounceToggle) Listen(AnnounceToggle, &ActivityListPanel::OnAnnounceToggle);
}

// Shows the temporary object at once, then loads the named template and puts a copy of it under
// BackgroundAnchor. Both parameters are taken by value because the coroutine keeps using them
// after it has been suspended, when a caller's own objects may be gone.
eng::Routine ActivityListPanel::ProcessBackground(std::string inSetting, eng::Ref<eng::GameObject> inTempObject) {
    if (eng::GameObject* background = nowBackground_.Get()) background->SetActive(false);
    if (eng::GameObject* temp = inTempObject.Get()) {
        // From here the temporary object is the current background, so the early returns below
        // leave it showing when there is no loader, no template or no copy.
        nowBackground_.Reset(temp);
        temp->SetActive(true);
    }
    FileSystem* loader = FileSystem::Instance();
    if (!loader) co_return;
    // The result sits in a shared holder owned by both the routine and the callback, so a callback
    // that comes after the routine was destroyed still writes to live memory.
    auto loaded = std::make_shared<std::shared_ptr<const eng::Template>>();
    // Built before the co_yield: g++ 12 destroys a capturing lambda inside a co_yield operand twice.
    std::function<void(std::shared_ptr<const eng::Template>)> onLoaded =
        [loaded](std::shared_ptr<const eng::Template> found) { *loaded = std::move(found); };
    eng::Routine load = loader->CoLoadGameObjectAsync(inSetting, std::move(onLoaded));
    co_yield load;
    // An empty holder after the wait means that the load delivered nothing.
    if (!*loaded) {
        eng::log::Warning("event hub: no background template \"{}\"", inSetting);
        co_return;
    }
    eng::GameObject* copy = FileSystem::InstantiateObject(loaded->get());
    if (!copy) co_return;
    // The copy becomes the current background even without an anchor; only the parenting depends
    // on one.
    nowBackground_.Reset(copy);
    if (eng::GameObject* anchor = BackgroundAnchor.Get()) copy->SetParent(anchor, false);
}

void ActivityListPanel::OnEnable() {
    // A background from the previous opening is hidden and then forgotten, so each opening starts
    // with none.
    if (eng::GameObject* background = nowBackground_.Get()) background->SetActive(false);
    nowBackground_.Reset(nullptr);
    // ApplyFlags has no entry for this row, so the hidden state set here is not overwritten by the
    // per-frame update.
    if (ActivityEventButton* serial = ButtonOf(Row::SerialNumber)) serial->SetShowHide(false, false);
    // OnDisable keeps the page reference, so a reopened hub shows the page it was closed on
    // without opening or querying it again. The first row is chosen only when no page is held.
    if (eng::GameObject* page = nowPanel_.Get()) {
        page->SetActive(true);
    } else {
        // The toggle is set silently because Select is called directly below; a notification would
        // go through OnToggle and select the row a second time.
        if (ActivityEventButton* month = ButtonOf(Row::SignIn_Month); month && month->Button)
            if (auto* toggle = month->Button->GetComponent<eng::ui::Toggle>()) toggle->SetIsOnWithoutNotify(true);
        Select(Row::SignIn_Month);
    }
    ClientServices::Current().Get<LobbyLinks>().RefreshRedPoint(LobbyRedPoint::BusinessActivity);
    BusinessActivityManager* events = Manager<BusinessActivityManager>();
    if (!events) return;
    events->QueryActivityImageData(
        Bind([](ActivityListPanel& hub, std::shared_ptr<BusinessActivityImageDatas> pictures) {
            // With no pictures the buttons keep the ones they have.
            if (!pictures) return;
            for (std::size_t k = 0; k < RowCount; ++k) {
                const Row row = static_cast<Row>(k);
                // Rows with an empty picture id are passed over, since SetImage would hide the
                // picture of a button for which it finds no version.
                if (ActivityEventButton* button = hub.ButtonOf(row); button && !PictureID(row).empty())
                    button->SetImage(pictures.get(), PictureID(row));
            }
        }));
}

void ActivityListPanel::OnDisable() {
    // The page is hidden but stays in nowPanel_, which OnEnable relies on to bring it back.
    if (eng::GameObject* page = nowPanel_.Get()) page->SetActive(false);
    if (onClose) onClose();
}

void ActivityListPanel::Update() {
    const LobbyLinks& lobby = ClientServices::Current().Get<LobbyLinks>();
    // Without a home screen the buttons keep their last state.
    if (lobby.HomeScreen()) ApplyFlags(lobby);
}

void ActivityListPanel::ApplyFlags(const LobbyLinks& lobby) {
    // A red point the lobby has no badge for is treated as a default LobbyBadge.
    const auto badge = [&lobby](LobbyRedPoint point) { return lobby.Badge(point).value_or(LobbyBadge{}); };
    const auto set = [this](Row row, LobbyBadge flags) {
        if (ActivityEventButton* button = ButtonOf(row)) button->SetShowHide(flags.shown, flags.lit);
    };
    set(Row::SignIn_Month, badge(LobbyRedPoint::SignInRewardMonth));
    set(Row::MonthCard, badge(LobbyRedPoint::MonthCard));
    set(Row::FirstAddGold, LobbyBadge{});
    set(Row::LuckyCat, badge(LobbyRedPoint::LuckyCat));
    set(Row::DoubleAddGold, badge(LobbyRedPoint::DoubleAddGold));
    set(Row::AccumulateAddGold_A, badge(LobbyRedPoint::AddGoldRewardA));
    set(Row::AccumulateAddGold_B, badge(LobbyRedPoint::AddGoldRewardB));
    set(Row::AccumulateAddGold_C, badge(LobbyRedPoint::AddGoldRewardC));
    set(Row::AccumulateAddGold_Step, badge(LobbyRedPoint::AddGoldRewardStep));
    // Two spending events share one button, so it shows when either is shown and lights when
    // either is lit: one shown and unlit with the other shown and lit gives a shown, lit button.
    const LobbyBadge cost = badge(LobbyRedPoint::CostGoldReward);
    const LobbyBadge newAccountCost = badge(LobbyRedPoint::NewAccountCostGoldReward);
    set(Row::CostGoldReward, LobbyBadge{cost.shown || newAccountCost.shown, cost.lit || newAccountCost.lit});
    set(Row::GrowthPlan, badge(LobbyRedPoint::GrowthPlan));
    set(Row::OnlineReward_NewAccount, badge(LobbyRedPoint::OnlineRewardNewAccount));
    set(Row::OnlineReward, badge(LobbyRedPoint::OnlineReward));
    set(Row::AddGoldRank, badge(LobbyRedPoint::AddGoldRank));
    set(Row::AddGoldContinue, badge(LobbyRedPoint::AddGoldContinue));
    set(Row::FBShare, badge(LobbyRedPoint::FBShare));
}

// Records the page and moves it under PanelAnchor when there is one. It does not hide an earlier
// page; Select has done that before any new page can arrive.
void ActivityListPanel::SetNowPanel(eng::GameObject* page) {
    nowPanel_.Reset(page);
    if (page && PanelAnchor) page->SetParent(PanelAnchor.Get(), false);
}

void ActivityListPanel::OnToggle(int row, bool isOn) {
    // Changing rows can report both the old toggle going off and the new one going on; only the
    // second acts. The range test guards the cast, as the row arrives as a plain int.
    if (isOn && row >= 0 && row < static_cast<int>(RowCount)) Select(static_cast<Row>(row));
}

void ActivityListPanel::OnAnnounceToggle(bool isOn) {
    // This does not go through Select, so the current page stays and selection_ is unchanged; a
    // page still being opened can arrive as usual.
    if (isOn && SwitchOn(VC::AnnounceVerID)) OpenScreen(AnnounceScreen, {.onClose = [] {}});
}

// Opens a page of type T on the main canvas and adopts it if the ticket still holds. The hub is
// captured through Self() and fetched again in the callback, because it may be gone by the time
// the page is ready.
template <class T> void ActivityListPanel::OpenPage(unsigned ticket, std::function<void(T&)> fill) {
    T::OpenOrNull(PanelCanvas::Main, [self = Self(), ticket, fill = std::move(fill)](T* page) {
        if (!page) return;
        ActivityListPanel* hub = self.Get();
        if (!hub || hub->selection_ != ticket) {
            // The page has already been opened at this point, so one that nobody waits for must be
            // hidden or it would lie over the newer choice.
            page->gameObject().SetActive(false);
            return;
        }
        // The page is adopted before it is filled, so fill works on a page that already has its
        // place in the hub.
        hub->SetNowPanel(&page->gameObject());
        if (fill) fill(*page);
    });
}

// Builds the adopt callback for screens that live in other folders: it takes the opened page and
// returns true, or returns false without touching it when the hub is gone or another row has been
// chosen since.
std::function<bool(eng::GameObject&)> ActivityListPanel::PageTaker(unsigned ticket) {
    return [self = Self(), ticket](eng::GameObject& opened) {
        ActivityListPanel* hub = self.Get();
        if (!hub || hub->selection_ != ticket) return false;
        hub->SetNowPanel(&opened);
        return true;
    };
}

void ActivityListPanel::OpenEventPage(unsigned ticket, ScreenKey<EventPageArgs> page) {
    OpenScreen(page, {.adopt = PageTaker(ticket)});
}

// Slot is deduced from the member pointer, which lets one body serve managers of different types
// held in different AccountManager members.
template <class Slot>
void ActivityListPanel::OpenAfterTable(unsigned ticket, ScreenKey<EventPageArgs> page, std::string_view switchId,
                                       Slot AccountManager::*manager) {
    AccountManager* account = AccountModel();
    // The account is tested first because the last test reads the manager through it. Any failed
    // test leaves the hub without a page, since Select has already dropped the old one.
    if (!account || !SwitchOn(switchId) || !(account->*manager)) return;
    // Any answer of the table query opens the page, which shows what the manager holds.
    (account->*manager)->QueryTable(false, [self = Self(), ticket, page](auto) {
        // The ticket is not compared here but passed on; PageTaker compares it when the page is
        // there, which also covers a change of row during the opening.
        if (ActivityListPanel* hub = self.Get()) hub->OpenEventPage(ticket, page);
    });
}

// The steps before the switch apply to every row, including one whose switch is off or whose query
// fails: the old page is hidden and released first, so such a row leaves the page area empty.
void ActivityListPanel::Select(Row row) {
    if (eng::GameObject* page = nowPanel_.Get()) page->SetActive(false);
    nowPanel_.Reset(nullptr);
    // Raising the number makes all earlier requests stale. If LuckyCat was chosen with ticket 4
    // and MonthCard then takes 5, a LuckyCat page arriving late compares 4 with 5 and is not
    // adopted.
    const unsigned ticket = ++selection_;
    AccountManager* account = AccountModel();
    // The generic parameter lets the same filler serve both CostGoldRewardPanel and
    // GrowthPlanUIPanel.
    const auto filled = [](auto& page) { page.SetData(); };
    switch (row) {
    case Row::SignIn_Month:
        return OpenEventPage(ticket, SignInMonthPanelScreen);
    case Row::MonthCard:
        return OpenEventPage(ticket, MonthCardPanelScreen);
    case Row::FirstAddGold:
        // This page opens on the top canvas, while OpenPage always uses the main one, so it has
        // its own callback with its own ticket test.
        FirstAddGoldPanel::OpenOrNull(PanelCanvas::Top, [self = Self(), ticket](FirstAddGoldPanel* page) {
            ActivityListPanel* hub = self.Get();
            if (!page || !hub || hub->selection_ != ticket) return;
            hub->SetNowPanel(&page->gameObject());
            page->SetData();
        });
        return;
    case Row::LuckyCat:
        return OpenEventPage(ticket, LuckyCatPanelScreen);
    case Row::DoubleAddGold:
        if (SwitchOn(VC::DoubleAddGold)) OpenEventPage(ticket, DoubleAddGoldPanelScreen);
        return;
    case Row::AccumulateAddGold_A:
        // The four accumulated top-up rows differ only in screen, switch and manager, and fetch
        // their table before the page opens.
        return OpenAfterTable(ticket, AddGoldRewardPanel_AScreen, VC::AddGold_A,
                              &AccountManager::AddGoldRewardManager_A);
    case Row::AccumulateAddGold_B:
        return OpenAfterTable(ticket, AddGoldRewardPanel_BScreen, VC::AddGold_B,
                              &AccountManager::AddGoldRewardManager_B);
    case Row::AccumulateAddGold_C:
        return OpenAfterTable(ticket, AddGoldRewardPanel_CScreen, VC::AddGold_C,
                              &AccountManager::AddGoldRewardManager_C);
    case Row::AccumulateAddGold_Step:
        return OpenAfterTable(ticket, AddGoldReward_StepPanelScreen, VC::AddGoldReward_Step,
                              &AccountManager::AddGoldRewardManager_Step);
    case Row::CostGoldReward:
        // With no chosen event nothing is queried or opened.
        if (CostGoldRewardEvent* event = CostGoldRewardPanel::ChosenEvent())
            event->QueryRecord(true, [self = Self(), ticket, filled](auto record) {
                // The page opens only after a record has come back, so SetData does not run when
                // the query returned none.
                if (ActivityListPanel* hub = self.Get(); hub && record)
                    hub->OpenPage<CostGoldRewardPanel>(ticket, filled);
            });
        return;
    case Row::GrowthPlan:
        // The account is tested here because its manager is used directly on the next line.
        if (!SwitchOn(VC::GrowthPlan) || !account) return;
        account->GrowthPlanManager->QueryRecord([self = Self(), ticket, filled](bool ok) {
            if (ActivityListPanel* hub = self.Get(); hub && ok) hub->OpenPage<GrowthPlanUIPanel>(ticket, filled);
        });
        return;
    case Row::SerialNumber:
        // The gift-code panel opens on its own and is not adopted, so nowPanel_ stays empty and
        // the next OnEnable starts on the monthly sign-in row.
        if (SwitchOn(VC::SerialNumberVerID)) SerialNumberUIControl::ShowPanel();
        return;
    case Row::OnlineReward_NewAccount:
    case Row::OnlineReward: {
        if (!account) return;
        // Both online-reward rows share the steps below; kind tells the queries which table and
        // record are meant and later sets the screen's newAccount flag.
        const auto kind = row == Row::OnlineReward ? OnlineRewardManager::eLoginRewardType::OnlineReward
                                                   : OnlineRewardManager::eLoginRewardType::OnlineReward_NewAccount;
        OnlineRewardManager* online = account->OnlineRewardManager.get();
        online->QueryTable(
            kind, Bind([ticket, kind](ActivityListPanel& hub, std::shared_ptr<OnlineRewardTable> table) {
                // The manager is looked up again when the answer arrives instead of reusing the
                // pointer from the request, which may no longer be valid by then.
                OnlineRewardManager* later = Manager<OnlineRewardManager>();
                // The record is asked for only when a table came back and passes CheckTime.
                if (!table || !table->CheckTime() || !later) return;
                // The record query needs the table's id, so the two queries run one after the
                // other. The table is captured as a shared pointer and so stays alive until the
                // screen receives it, and the ticket is tested last, by PageTaker.
                later->QueryRecord(
                    kind, table->_id, hub.Bind([ticket, kind, table](ActivityListPanel& shown, auto record) {
                        if (record)
                            OpenScreen(
                                OnlineRewardUIScreen,
                                {.adopt = shown.PageTaker(ticket),
                                 .table = table,
                                 .newAccount = kind == OnlineRewardManager::eLoginRewardType::OnlineReward_NewAccount});
                    }));
            }));
        return;
    }
    case Row::AddGoldRank:
        if (SwitchOn(VC::AddGoldRank)) OpenEventPage(ticket, AddGoldRankPanelScreen);
        return;
    case Row::AddGoldContinue:
        if (SwitchOn(VC::AddGoldContinue)) OpenEventPage(ticket, AddGoldContinuePanelScreen);
        return;
    case Row::FBShare:
        // Here the ticket test sits in wanted, and adopt only checks that the hub still exists
        // before taking the page.
        OpenScreen(FBSharePanelScreen, {.wanted =
                                            [self = Self(), ticket] {
                                                const ActivityListPanel* hub = self.Get();
                                                return hub && hub->selection_ == ticket;
                                            },
                                        .adopt =
                                            [self = Self()](eng::GameObject& page) {
                                                if (ActivityListPanel* hub = self.Get()) hub->SetNowPanel(&page);
                                            },
                                        .onGoShare = &ActivityListPanel::HidePanel});
        return;
    // Count is the number of rows and not a row; the case completes the switch and opens nothing.
    case Row::Count:
        return;
    }
}

} // namespace Game
