/*
 * Shows the guild lists held by GuildManager and sends the player's queries, join requests and
 * withdrawals. A query's reply is read from the held result, copied into GuildDataList and drawn
 * row by row through DisplayItem. A search replaces only that copy, so cancelling it just shows
 * the held list again. _NowState chooses between the two held lists and must be set before
 * anything is redrawn. A reply saying the player already has a guild leaves this flow and goes to
 * GuildPanel.
 */
#include "guilds/ui/JoinGuildPanel.h"

#include <algorithm>
#include <utility>

#include "content/LocalizationText.h"
#include "core/ui/FloatingUpMessage.h"
#include "core/ui/MessageBoxControl.h"
#include "engine/core/Time.h"
#include "guilds/GuildManager.h"
#include "guilds/QueryAllGuildResult.h"
#include "guilds/data/GuildData.h"
#include "guilds/ui/GuildDataUIControl.h"
#include "guilds/ui/GuildPanel.h"
#include "guilds/ui/JoinGruildRequestUI.h"
#include "net/http/WWWError.h"

namespace Game {

ENG_RECORD_DEFINE(JoinGuildPanel, ENG_LISTED_FIELDS(GC_JOIN_GUILD_PANEL_FIELDS))

namespace {

void TakeIntoGuild() {
    GuildPanel::GetGuildPanel([](GuildPanel* panel) {
        if (panel) panel->ProcessHaveGuild();
    });
}

// This one error is treated as news about the player's state, not as a failed request.
bool IsHaveGuild(const std::shared_ptr<WWWError>& error) {
    return error && error->ID == GuildManager::HaveGuildError;
}

} // namespace

// Inside the class this function hides the type of the same name, which is why the type is written
// with Game:: throughout.
std::shared_ptr<Game::QueryAllGuildResult> JoinGuildPanel::QueryAllGuildResult() {
    GuildManager* manager = Manager<GuildManager>();
    return manager ? manager->QueryAllGuildResult : nullptr;
}

void JoinGuildPanel::OnAwake() {
    RefreshButton();
    // Here JoinGruildRequestUI is the field holding the row template, not the class.
    ListCells(GuildList.Get(), JoinGruildRequestUI.Get(), &JoinGuildPanel::DisplayItem);
    Listen(GuildButton, &JoinGuildPanel::OnGuildList);
    Listen(RequestButton, &JoinGuildPanel::OnRequestList);
    Listen(SearchButton, &JoinGuildPanel::OnSearchName);
    Listen(SearchCancelButton, &JoinGuildPanel::OnSerachCancel);
    Listen(ReloadButton, &JoinGuildPanel::OnReload);
}

void JoinGuildPanel::OnEnable() {
    Step = 0;
    // Clears the shared result in place, so guilds from an earlier visit are not shown while the
    // first page loads. The held requests stay.
    if (const auto held = QueryAllGuildResult()) held->Guilds.clear();
    if (!GuildPanel::HasGuild()) QueryData();
}

std::vector<std::shared_ptr<Game::GuildData>> JoinGuildPanel::HeldList() const {
    const auto held = QueryAllGuildResult();
    if (!held) return {};
    // The vector is returned by value, so filtering or replacing the shown list cannot alter the
    // held one; the guild objects themselves are shared.
    return _NowState == State::Requests ? held->Requests : held->Guilds;
}

void JoinGuildPanel::ShowHeld() {
    RefreshGuildDatas(HeldList());
}

void JoinGuildPanel::QueryData() {
    if (GuildManager* manager = Manager<GuildManager>())
        manager->QueryAccountJoinRequests(Step, Bind(&JoinGuildPanel::OnQueried));
}

// The reply's result goes unused because the lists are read from the manager. Errors other than
// the guild one also end in a redraw of what is held.
void JoinGuildPanel::OnQueried(std::shared_ptr<WWWError> error, std::shared_ptr<Game::QueryAllGuildResult>) {
    if (IsHaveGuild(error)) {
        TakeIntoGuild();
        return;
    }
    ShowHeld();
}

// The copy is replaced before the list is refilled, because DisplayItem reads its rows from
// GuildDataList.
void JoinGuildPanel::RefreshGuildDatas(const std::vector<std::shared_ptr<Game::GuildData>>& inGuilds) {
    GuildDataList = inGuilds;
    if (!GuildList) return;
    GuildList->SetTotalCount(static_cast<int>(GuildDataList.size()));
    GuildList->RefillCells(0);
}

// Each button leads to the other list, so only the one for the list not on show is visible.
void JoinGuildPanel::RefreshButton() {
    const bool requests = _NowState == State::Requests;
    if (GuildButton) GuildButton->SetActive(requests);
    if (RequestButton) RequestButton->SetActive(!requests);
    if (TitleText)
        TitleText->text =
            LocalizationText::Get(requests ? "UI_JoinGuild_RequestListButton" : "UI_JoinGuild_GuildList_Title");
}

void JoinGuildPanel::DisplayItem(eng::GameObject& inRow, int index) {
    auto* row = inRow.GetComponent<Game::JoinGruildRequestUI>();
    if (!row || index < 0 || index >= static_cast<int>(GuildDataList.size())) return;
    const auto& guild = GuildDataList[static_cast<std::size_t>(index)];
    // The State values double as the row's button states: Guilds is 0 and Requests is 1.
    row->RefreshButton(static_cast<int>(_NowState));
    row->OnConfirmClick = Bind(&JoinGuildPanel::OnJoinRow);
    row->OnCancelClick = Bind(&JoinGuildPanel::OnCancelRow);
    Game::GuildDataUIControl* widget = row->GuildDataUIControl.Get();
    if (!widget || !guild) return;
    widget->SetGuildData(guild);
    // Written after SetGuildData so that this text is the one that stays: a guild "Foo" with 12 of
    // 30 members reads "Foo(12/30)".
    if (widget->Name)
        widget->Name->text =
            guild->GuildName + "(" + std::to_string(guild->Count) + "/" + std::to_string(guild->MemberMaxCount()) + ")";
}

void JoinGuildPanel::OnRequestList() {
    _NowState = State::Requests;
    RefreshButton();
    ShowHeld();
    // Switching lists also ends a running search, which unlocks the name field.
    OnSerachCancel();
}

void JoinGuildPanel::OnGuildList() {
    _NowState = State::Guilds;
    RefreshButton();
    ShowHeld();
    OnSerachCancel();
}

void JoinGuildPanel::OnReload() {
    const double now = eng::Time::unscaledTime();
    // A reload at 10.0 sets the mark to 11.5; a press at exactly 11.5 is still ignored, one at
    // 11.6 goes through.
    if (now <= _LastUpdateTime) return;
    _LastUpdateTime = now + _QueryTime;
    // If QueryGuildCount were 20, full pages would move Step from 0 to 19 to 38, and a page of 7
    // would send it back to 0.
    const auto held = QueryAllGuildResult();
    // A full page moves on by one less than a page, so that the last guild of this page opens the next.
    if (!held || held->Guilds.size() < static_cast<std::size_t>(GuildManager::QueryGuildCount))
        Step = 0;
    else
        Step += GuildManager::QueryGuildCount - 1;
    OnSerachCancel();
    QueryData();
}

// Locks the field and hides the search button until OnSerachCancel restores both. Empty text does
// nothing.
void JoinGuildPanel::OnSearchName() {
    const std::string text = SearchName ? SearchName->text() : std::string();
    if (text.empty()) return;
    if (SearchButton) SearchButton->SetActive(false);
    if (SearchName) SearchName->readOnly = true;
    // Guilds are searched by a query, since only fetched pages are held; requests are filtered on
    // the spot.
    if (_NowState == State::Guilds) {
        if (GuildManager* manager = Manager<GuildManager>())
            manager->QueryAccountJoinRequestByName(text, Bind(&JoinGuildPanel::OnSearched));
        return;
    }
    std::vector<std::shared_ptr<Game::GuildData>> found;
    // A case-sensitive substring match: "ana" finds "Banana" but not "Ana".
    for (const auto& guild : HeldList())
        if (guild && guild->GuildName.find(text) != std::string::npos) found.push_back(guild);
    RefreshGuildDatas(found);
}

void JoinGuildPanel::OnSearched(std::shared_ptr<WWWError> error, std::shared_ptr<Game::QueryAllGuildResult> result) {
    // An error reply carries no list: the list shown stays.
    if (error || !result) return;
    const auto held = QueryAllGuildResult();
    std::vector<std::shared_ptr<Game::GuildData>> found;
    for (const auto& guild : result->Guilds) {
        if (!guild) continue;
        // Guilds the player has already asked to join are left out, matched by name against the
        // held requests.
        const bool requested =
            held && std::any_of(held->Requests.begin(), held->Requests.end(), [&guild](const auto& request) {
                return request && request->GuildName == guild->GuildName;
            });
        if (!requested) found.push_back(guild);
    }
    RefreshGuildDatas(found);
}

void JoinGuildPanel::OnSerachCancel() {
    if (SearchButton) SearchButton->SetActive(true);
    if (SearchName) {
        SearchName->readOnly = false;
        // Empties the field without raising its change event.
        SearchName->SetTextWithoutNotify("");
    }
    ShowHeld();
}

void JoinGuildPanel::OnJoinRow(Game::JoinGruildRequestUI& inRow) {
    if (inRow.GuildDataUIControl) OnJoin(*inRow.GuildDataUIControl);
}

void JoinGuildPanel::OnCancelRow(Game::JoinGruildRequestUI& inRow) {
    if (inRow.GuildDataUIControl) OnCancel(*inRow.GuildDataUIControl);
}

void JoinGuildPanel::OnJoin(Game::GuildDataUIControl& inRow) {
    // The guild comes from the row's own widget, not from a list index, so a changed list cannot
    // redirect the click.
    const auto& guild = inRow.GuildData();
    GuildManager* manager = Manager<GuildManager>();
    if (!guild || !manager) return;
    const auto held = QueryAllGuildResult();
    // With a limit of 10, nine open requests let another through and ten stop it.
    if (held && held->Requests.size() >= static_cast<std::size_t>(GuildManager::MaxJoinRequest)) {
        MessageBoxControl::ShowMessage(LocalizationText::Get("UI_MsgBox_Confirm"),
                                       LocalizationText::Get("UI_Guild_MaxJoinRequest"));
        return;
    }
    manager->JoinGuild(guild->_id.value_or(""), Bind(&JoinGuildPanel::OnJoined));
}

void JoinGuildPanel::OnJoined(std::shared_ptr<WWWError> error) {
    if (IsHaveGuild(error)) {
        TakeIntoGuild();
        return;
    }
    FloatingUpMessage::ShowMessage(LocalizationText::Get("UI_GuildJonRequest"));
    OnSerachCancel();
    QueryData();
}

void JoinGuildPanel::OnCancel(Game::GuildDataUIControl& inRow) {
    const auto& guild = inRow.GuildData();
    GuildManager* manager = Manager<GuildManager>();
    if (!guild || !manager) return;
    // The reply's arguments are ignored, so the lists are fetched again whatever the outcome.
    manager->DeleteAccountJoinRequests(guild->_id.value_or(""),
                                       Bind([](JoinGuildPanel& page, auto&&...) { page.QueryData(); }));
}

} // namespace Game
