/*
 * Lays out the guild screen for an account with or without a guild, switches its pages and keeps
 * it current while it is shown. Set-up wires tab objects to pages by name; tab clicks and layout
 * changes then both end in OnUISelect, which hides the listed pages before showing one. A periodic
 * member query notices a guild joined meanwhile and triggers a new layout. Membership, own id and
 * guild data are read from the account record at each use, so the panel keeps no copy that could
 * go stale.
 */
#include "guilds/ui/GuildPanel.h"

#include <utility>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/data/AccountInfoList.h"
#include "activities/data/ActivityStaticData.h"
#include "challenges/data/Screens.h"
#include "content/LocalizationText.h"
#include "core/ClientServices.h"
#include "core/ui/FloatingUpMessage.h"
#include "core/ui/LobbyLinks.h"
#include "core/ui/LobbyPanelOpener.h"
#include "core/ui/ShowObject.h"
#include "engine/core/Time.h"
#include "guilds/GuildCheckinDataResult.h"
#include "guilds/GuildManager.h"
#include "guilds/GuildMembersResult.h"
#include "guilds/QueryAllGuildResult.h"
#include "guilds/data/GuildData.h"
#include "guilds/ui/GuildCheckinRewardPanel.h"
#include "guilds/ui/GuildIconSelectPanel.h"
#include "net/http/WWWError.h"
#include "shops/data/Screens.h"

namespace Game {

ENG_RECORD_DEFINE(GuildPanel, ENG_LISTED_FIELDS(GC_GUILD_PANEL_FIELDS))

namespace {

constexpr const char* TabSuffix = "Button";
// This tab is bound even when no page of the matching name exists; its click then hides the other
// pages and leaves just the common one.
constexpr const char* SkillTabName = "GuildSkillPageButton";

void ShowAll(const std::vector<eng::Ref<eng::GameObject>>& objects, bool shown) {
    for (const auto& object : objects)
        if (object) object->SetActive(shown);
}

} // namespace

// The recorded reopening calls this same function with the callback it is given at that time, so
// it goes through the full opening again.
void GuildPanel::ShowGuildPanel(std::function<void(GuildPanel*)> inCallback) {
    LobbyPanelOpener::Open<GuildPanel>(
        std::move(inCallback), [](std::function<void(GuildPanel*)> reopened) { ShowGuildPanel(std::move(reopened)); });
}

void GuildPanel::GetGuildPanel(std::function<void(GuildPanel*)> inCallback) {
    CanvasControl* canvas = CanvasControl::Instance();
    // Without a canvas the callback still runs, at once and with null, so a caller waiting for it
    // always gets an answer.
    if (!canvas) {
        if (inCallback) inCallback(nullptr);
        return;
    }
    canvas->GetPanelAsync<GuildPanel>(Name, [callback = std::move(inCallback)](GuildPanel* panel) {
        if (callback) callback(panel);
    });
}

std::string GuildPanel::OwnId() {
    const AccountData* data = AccountRecord();
    return data && data->Info ? data->Info->_id.value_or("") : std::string();
}

std::shared_ptr<Game::GuildData> GuildPanel::GuildData() {
    const AccountData* data = AccountRecord();
    return data ? data->Guild : nullptr;
}

// Reads the summary in Info, whereas GuildData() reads the separate Guild record. True here
// therefore does not promise a guild object, and callers check that pointer too.
bool GuildPanel::HasGuild() {
    const AccountData* data = AccountRecord();
    return data && data->Info && !data->Info->Guild.empty();
}

void GuildPanel::OnAwake() {
    ClientServices::Current().Get<LobbyLinks>().NoteTitle(gameObject(), LocalizationText::Get("UI_Guild_Title"));
    if (GuildIconSelectPanel) GuildIconSelectPanel->gameObject().SetActive(false);
    ShowAll(GuildUIButtons, false);
    ShowAll(GuildUILeaderButtons, false);
    ShowAll(NoGuildButtons, false);
    // The tabs must be bound before the boss request below, which opens its page by switching a
    // toggle and relies on the handler.
    BindTabs(NoGuildButtons);
    BindTabs(GuildUIButtons);
    BindTabs(GuildUILeaderButtons);
    Listen(ShopButton, &GuildPanel::OnOpenStore);
    Listen(CoActivityButton, &GuildPanel::OnCoActivity);
    ResetFunctionByGuild();
    // Has to be set before the first OnEnable, which would otherwise lay the panel out again and
    // replace the boss page with the default one.
    _SetUpShowing = true;
    if (OpenFunction == EOpenFunction::Boss) {
        if (auto* toggle = GuildBossButton ? GuildBossButton->GetComponent<eng::ui::Toggle>() : nullptr) {
            // Switching on a toggle that is already on would be no change, so it goes off first;
            // the tab handler ignores the off and acts on the on.
            if (toggle->isOn()) toggle->SetIsOn(false);
            toggle->SetIsOn(true);
        }
        // The request is static and outlives the panel. It is used up here even when no toggle was
        // found, so the next set-up opens normally.
        OpenFunction = EOpenFunction::Normal;
    }
}

void GuildPanel::BindTabs(const std::vector<eng::Ref<eng::GameObject>>& inButtons) {
    const std::string suffix = TabSuffix;
    for (const auto& button : inButtons) {
        if (!button) continue;
        const std::string& name = button->name();
        // "GuildSkillPageButton" has 20 characters; without the 6 of the suffix the page name is
        // "GuildSkillPage". A name that is just "Button" would leave an empty page name and is
        // skipped.
        if (name.size() <= suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
            continue;
        eng::Ref<eng::GameObject> page(PageNamed(name.substr(0, name.size() - suffix.size())));
        const bool skill = name == SkillTabName;
        // Other buttons of the tab bar (the shop, the co-op list) open no page.
        if (!page && !skill) continue;
        if (auto* toggle = button->GetComponent<eng::ui::Toggle>()) {
            Listen(toggle, [page, skill](GuildPanel* panel, bool on) {
                // The toggle being left reports its change as well; acting on that would bring its
                // page back.
                if (!on) return;
                if (skill)
                    panel->OnGuildSkill(page.Get());
                else
                    panel->OnUISelect(page.Get());
            });
        } else if (auto* click = button->GetComponent<eng::ui::Button>()) {
            Listen(click, [page, skill](GuildPanel* panel) {
                if (skill)
                    panel->OnGuildSkill(page.Get());
                else
                    panel->OnUISelect(page.Get());
            });
        }
    }
}

eng::GameObject* GuildPanel::PageNamed(const std::string& inName) const {
    // The no-guild pages are searched first, so they win if both lists hold the same name.
    for (const auto* list : {&NoGuildUIs, &GuildUIs})
        for (const auto& page : *list)
            if (page && page->name() == inName) return page.Get();
    return nullptr;
}

void GuildPanel::OnEnable() {
    // The set-up has just laid the panel out (and may have opened the boss page): the first showing keeps that.
    if (_SetUpShowing)
        _SetUpShowing = false;
    else
        ResetFunctionByGuild();
    RefreshRemind();
}

void GuildPanel::ResetFunctionByGuild() {
    if (!HasGuild()) {
        ShowAll(GuildUIButtons, false);
        ShowAll(GuildUILeaderButtons, false);
        ShowAll(NoGuildButtons, true);
        OnUISelect(NoGuildUIs.empty() ? nullptr : NoGuildUIs[0].Get());
        return;
    }
    ShowAll(NoGuildButtons, false);
    ShowAll(GuildUIButtons, true);
    const auto guild = GuildData();
    // Runs after the common guild tabs are shown, so it decides for a button in both lists. While
    // the guild record is not loaded, the leader tabs stay hidden.
    ShowAll(GuildUILeaderButtons, guild && guild->IsLeaders(OwnId()));
    // Entry 0 is the common page that OnUISelect shows by itself, so the default is entry 1. With
    // fewer than two entries null is passed and no further page opens.
    OnUISelect(GuildUIs.size() > 1 ? GuildUIs[1].Get() : nullptr);
}

void GuildPanel::OnUISelect(eng::GameObject* inPage) {
    ShowAll(NoGuildUIs, false);
    ShowAll(GuildUIs, false);
    if (HasGuild() && !GuildUIs.empty()) Show(GuildUIs[0], true);
    if (inPage) inPage->SetActive(true);
}

void GuildPanel::Update() {
    const double now = eng::Time::realtimeSinceStartup();
    if (now <= _LastUpdateTime) return;
    // Despite its name the field holds the next due time: a query at 5.0 s stores 25.0, and the
    // first frame after that asks again. It moves before the manager check, so a missing manager
    // is also retried only every 20 s.
    _LastUpdateTime = now + _QueryTime;
    Game::GuildManager* manager = Manager<Game::GuildManager>();
    if (!manager) return;
    // HasGuild() is evaluated now and travels with the request, so the reply can compare against
    // the state at asking time.
    manager->QueryAllMember(Bind(&GuildPanel::OnPollReply, HasGuild()));
}

void GuildPanel::OnPollReply(bool inHadGuild, std::shared_ptr<WWWError> error,
                             std::shared_ptr<GuildMembersResult> result) {
    // A reply to an account that had no guild when it asked: a join request was accepted meanwhile.
    if (!error && result && !inHadGuild) ResetFunctionByGuild();
}

void GuildPanel::ProcessHaveGuild() {
    Game::GuildManager* manager = Manager<Game::GuildManager>();
    if (!manager) {
        ResetFunctionByGuild();
        return;
    }
    if (manager->QueryAllGuildResult) manager->QueryAllGuildResult->Requests.clear();
    manager->QueryAllMember(
        Bind([](GuildPanel& panel, std::shared_ptr<WWWError> error, std::shared_ptr<GuildMembersResult> result) {
            const auto guild = GuildData();
            // The reply only confirms that there is a guild; the name shown comes from the account
            // record, which must be present too.
            if (!error && result && result->Guild && guild)
                FloatingUpMessage::ShowMessage(LocalizationText::GetFormat("UI_GuildJoinMsg", guild->GuildName));
            panel.ResetFunctionByGuild();
        }));
}

void GuildPanel::RefreshRemind() {
    Game::GuildManager* manager = Manager<Game::GuildManager>();
    if (!manager) return;
    // A held check-in result answers without a query. If it has no check-in data, that counts as
    // not checked in and the point shows.
    if (const auto& held = manager->GuildCheckinDataResult) {
        Show(GuildCheckinRemind, !(held->CheckinData && held->CheckinData->Checkined));
    } else {
        // Leaves the whole method, so without a held result and a guild the join requests are not
        // asked for either.
        if (!HasGuild()) return;
        manager->QueryAllMember(
            Bind([](GuildPanel& panel, std::shared_ptr<WWWError> error, std::shared_ptr<GuildMembersResult> result) {
                if (error || !result || !result->CheckinResult) return;
                const auto& own = result->CheckinResult->CheckinData;
                Show(panel.GuildCheckinRemind, !(own && own->Checkined));
            }));
    }
    manager->QueryGuildJoinRequests(
        Bind([](GuildPanel& panel, std::shared_ptr<WWWError> error, std::shared_ptr<AccountInfoList> list) {
            // A failed query leaves the point as it was.
            if (error || !list) return;
            Show(panel.GuildJoinRecord, !list->Accounts.empty());
        }));
}

void GuildPanel::OnOpenStore() {
    OpenScreen(ActivityStoreScreen, {.activity = ActivityStaticData::GuildBossActivityStaticData()});
}

void GuildPanel::OnCoActivity() {
    OpenScreen(CoRoomListScreen);
}

// The skill tab shows the skill page like any other tab.
void GuildPanel::OnGuildSkill(eng::GameObject* inPage) {
    OnUISelect(inPage);
}

void GuildPanel::ProcessSkillButtonShowHide() {}

} // namespace Game
