/*
 * Shows the players who asked to join and lets the join policy be picked. When the page is shown
 * for a player with a guild, it asks GuildManager for the applicants and sets the toggles from the
 * guild data already held. Replies that carry a list go through OnApplicants into
 * RefreshGuildDatas, which stores them in AccountInfos and refills the cells; DisplayItem then
 * ties each cell to one entry. Confirming a single applicant asks for the list again, while the
 * other acts take the new list from their own reply.
 */
#include "guilds/ui/GuildJoinRequestPanel.h"

#include <utility>

#include "account/data/AccountInfo.h"
#include "account/data/AccountInfoList.h"
#include "engine/ui/ToggleGroup.h"
#include "guilds/GuildManager.h"
#include "guilds/data/GuildData.h"
#include "guilds/ui/GuildPanel.h"
#include "guilds/ui/JoinGruildRequestUI.h"
#include "net/http/WWWError.h"
#include "social/ui/widgets/AccountInfoUIControl.h"

namespace Game {

ENG_RECORD_DEFINE(GuildJoinRequestPanel, ENG_LISTED_FIELDS(GC_GUILD_JOIN_REQUEST_PANEL_FIELDS))

namespace {

// A toggle joins the toggle group on its parent object, when there is one.
void JoinParentGroup(const eng::Ref<eng::ui::Toggle>& toggle) {
    // A toggle without a parent, or whose parent has no ToggleGroup, stays ungrouped.
    eng::GameObject* parent = toggle ? toggle->gameObject().parent() : nullptr;
    if (auto* group = parent ? parent->GetComponent<eng::ui::ToggleGroup>() : nullptr) toggle->SetGroup(group);
}

} // namespace

void GuildJoinRequestPanel::OnAwake() {
    // Grouping comes before the Listen calls, so a toggle change made while joining a group cannot
    // reach the policy handlers.
    JoinParentGroup(Toggle_NeedCheck);
    JoinParentGroup(Toggle_AutoAllow);
    JoinParentGroup(Toggle_NotAllow);
    ListCells(RequestList.Get(), JoinGruildRequestUI.Get(), &GuildJoinRequestPanel::DisplayItem);
    Listen(Toggle_NeedCheck, &GuildJoinRequestPanel::OnNeedCheck);
    Listen(Toggle_AutoAllow, &GuildJoinRequestPanel::OnAutoAllow);
    Listen(Toggle_NotAllow, &GuildJoinRequestPanel::OnNotAllow);
    Listen(ConfirmAllButton, &GuildJoinRequestPanel::OnConfirmAll);
    Listen(RemoveAllButton, &GuildJoinRequestPanel::OnRemoveAll);
}

void GuildJoinRequestPanel::OnEnable() {
    if (!GuildPanel::HasGuild()) return;
    QureyData();
    OnShowToogle();
}

void GuildJoinRequestPanel::QureyData() {
    if (GuildManager* manager = Manager<GuildManager>())
        manager->QueryGuildJoinRequests(Bind(&GuildJoinRequestPanel::OnApplicants));
}

// The query, the single removal and both bulk acts end here, so a reply replaces the whole list
// instead of editing one row.
void GuildJoinRequestPanel::OnApplicants(std::shared_ptr<WWWError> error, std::shared_ptr<AccountInfoList> list) {
    if (error || !list) return;
    RefreshGuildDatas(list->Accounts);
}

void GuildJoinRequestPanel::RefreshGuildDatas(const std::vector<std::shared_ptr<Game::AccountInfo>>& inAccounts) {
    // DisplayItem reads AccountInfos by index, so the new entries must be in place before the
    // count and the cells change.
    AccountInfos = inAccounts;
    if (!RequestList) return;
    RequestList->SetTotalCount(static_cast<int>(AccountInfos.size()));
    RequestList->RefillCells(0);
}

void GuildJoinRequestPanel::DisplayItem(eng::GameObject& inRow, int index) {
    auto* row = inRow.GetComponent<Game::JoinGruildRequestUI>();
    if (!row || index < 0 || index >= static_cast<int>(AccountInfos.size())) return;
    // Cells are reused for other applicants; assigning the handlers at each fill replaces the old
    // ones, so they do not pile up.
    row->OnConfirmClick = Bind(&GuildJoinRequestPanel::OnConfirm);
    row->OnCancelClick = Bind(&GuildJoinRequestPanel::OnRemove);
    if (row->AccountInfoUIControl)
        row->AccountInfoUIControl->SetAccountInfo(AccountInfos[static_cast<std::size_t>(index)]);
}

void GuildJoinRequestPanel::OnShowToogle() {
    const auto guild = GuildPanel::GuildData();
    const int type = guild ? guild->ExamineType : 0;
    // The position in the array is the ExamineType value: type 1 picks Toggle_AutoAllow. A missing
    // guild counts as type 0.
    const eng::Ref<eng::ui::Toggle>* toggles[] = {&Toggle_NeedCheck, &Toggle_AutoAllow, &Toggle_NotAllow};
    for (const auto* toggle : toggles)
        if (*toggle) (*toggle)->interactable = false;
    // The handlers ignore what happens while the toggles are not interactive.
    if (type >= 0 && type < 3 && *toggles[type]) (*toggles[type])->SetIsOn(true);
    // For a type from 0 to 2 the wanted toggle is already on here, so the group is not left
    // without an active one in between.
    for (int i = 0; i < 3; ++i)
        if (*toggles[i] && i != type) (*toggles[i])->SetIsOn(false);
    // This must stay last. With the toggles interactive during SetIsOn(true), SendPolicy would
    // send the policy just read from the guild straight back.
    for (const auto* toggle : toggles)
        if (*toggle) (*toggle)->interactable = true;
}

void GuildJoinRequestPanel::SendPolicy(const eng::Ref<eng::ui::Toggle>& inToggle, bool isOn, int inType) {
    // One choice raises two events, off for the old toggle and on for the new one; dropping the
    // off event leaves a single request.
    if (!isOn || !inToggle || !inToggle->interactable) return;
    if (GuildManager* manager = Manager<GuildManager>()) manager->UpdateGuildExamineType(inType, {});
}

void GuildJoinRequestPanel::OnNeedCheck(bool isOn) {
    SendPolicy(Toggle_NeedCheck, isOn, static_cast<int>(GuildData::eExamineType::NeedCheck));
}

void GuildJoinRequestPanel::OnAutoAllow(bool isOn) {
    SendPolicy(Toggle_AutoAllow, isOn, static_cast<int>(GuildData::eExamineType::AutoAllow));
}

void GuildJoinRequestPanel::OnNotAllow(bool isOn) {
    SendPolicy(Toggle_NotAllow, isOn, static_cast<int>(GuildData::eExamineType::NotAllow));
}

std::shared_ptr<Game::AccountInfo> GuildJoinRequestPanel::ApplicantOf(const Game::JoinGruildRequestUI& inRow) const {
    return inRow.AccountInfoUIControl ? inRow.AccountInfoUIControl->AccountInfo() : nullptr;
}

void GuildJoinRequestPanel::OnConfirm(Game::JoinGruildRequestUI& inRow) {
    const auto applicant = ApplicantOf(inRow);
    GuildManager* manager = Manager<GuildManager>();
    if (!applicant || !manager) return;
    // The error is ignored on purpose of one path: success or not, the applicants are asked for
    // again, and the member list too, since a confirmed player belongs in it.
    manager->ConfirmJoin(applicant->_id.value_or(""), Bind([](GuildJoinRequestPanel& page, std::shared_ptr<WWWError>) {
                             page.QureyData();
                             if (GuildManager* guilds = Manager<GuildManager>()) guilds->QueryAllMember();
                         }));
}

void GuildJoinRequestPanel::OnRemove(Game::JoinGruildRequestUI& inRow) {
    const auto applicant = ApplicantOf(inRow);
    GuildManager* manager = Manager<GuildManager>();
    if (!applicant || !manager) return;
    // The reply brings the applicants itself, so no extra query follows, and the member list is
    // left alone because a removal adds no member.
    manager->DeleteGuildJoinRequests(applicant->_id.value_or(""), Bind(&GuildJoinRequestPanel::OnApplicants));
}

void GuildJoinRequestPanel::OnConfirmAll() {
    GuildManager* manager = Manager<GuildManager>();
    if (!manager) return;
    manager->ConfirmJoinAll(
        Bind([](GuildJoinRequestPanel& page, std::shared_ptr<WWWError> error, std::shared_ptr<AccountInfoList> list) {
            page.OnApplicants(std::move(error), std::move(list));
            if (GuildManager* guilds = Manager<GuildManager>()) guilds->QueryAllMember();
        }));
}

void GuildJoinRequestPanel::OnRemoveAll() {
    if (GuildManager* manager = Manager<GuildManager>())
        manager->DeleteGuildJoinRequestsAll(Bind(&GuildJoinRequestPanel::OnApplicants));
}

} // namespace Game
