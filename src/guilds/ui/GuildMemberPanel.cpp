/*
 * Keeps the member page in step with the list GuildManager holds. Showing the page leads to
 * QueryMembers, which either redraws from the held list or asks for a new one, and both ways end
 * in RefreshData. The rows call back into the page with themselves as argument; kick, appoint and
 * inherit then share Act, which confirms, sends and asks for the list again. Leaving the guild
 * takes a path of its own that ends in GuildPanel instead.
 */
#include "guilds/ui/GuildMemberPanel.h"

#include <utility>

#include "account/AnalysisEventManager.h"
#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/data/AccountInfoList.h"
#include "content/LocalizationText.h"
#include "core/ui/FloatingUpMessage.h"
#include "guilds/GuildCheckinDataResult.h"
#include "guilds/GuildManager.h"
#include "guilds/GuildMembersResult.h"
#include "guilds/data/GuildData.h"
#include "guilds/ui/GuildDataUIControl.h"
#include "guilds/ui/GuildInfoPanel.h"
#include "guilds/ui/GuildMemberUIControl.h"
#include "guilds/ui/GuildPanel.h"
#include "net/http/WWWError.h"

namespace Game {

ENG_RECORD_DEFINE(GuildMemberPanel, ENG_LISTED_FIELDS(GC_GUILD_MEMBER_PANEL_FIELDS))

void GuildMemberPanel::OnAwake() {
    ListCells(MemberList.Get(), GuildMemberUIControl.Get(), &GuildMemberPanel::DisplayItem);
}

void GuildMemberPanel::OnEnable() {
    if (GuildPanel::HasGuild()) QueryMembers();
}

void GuildMemberPanel::QueryMembers() {
    GuildManager* manager = Manager<GuildManager>();
    if (!manager) return;
    const auto guild = GuildPanel::GuildData();
    const bool leaders = GuildPanel::HasGuild() && guild && guild->IsLeaders(GuildPanel::OwnId());
    // A plain member with no held list yet falls through to the query.
    if (!leaders && manager->GuildMembers) {
        RefreshData();
        return;
    }
    Requery();
}

void GuildMemberPanel::Requery() {
    // The lambda ignores its arguments, so an error reply also leads to a redraw, from whatever
    // list the manager holds by then.
    if (GuildManager* manager = Manager<GuildManager>())
        manager->QueryAllMember(Bind([](GuildMemberPanel& page, auto&&...) { page.RefreshData(); }));
}

void GuildMemberPanel::RefreshData() {
    const auto guild = GuildPanel::GuildData();
    if (GuildDataUIControl) {
        GuildDataUIControl->SetGuildData(guild);
        GuildDataUIControl->onLevelUp = Bind(&GuildMemberPanel::OnLevelUp);
    }
    GuildManager* manager = Manager<GuildManager>();
    // A missing manager or list counts as zero members, which empties the list on screen.
    const auto members = manager ? manager->GuildMembers : nullptr;
    const int count = members ? static_cast<int>(members->Accounts.size()) : 0;
    if (MemberList) {
        MemberList->SetTotalCount(count);
        MemberList->RefillCells(0);
    }
    // Until check-in data is held, both counts read 0.
    const auto held = manager ? manager->GuildCheckinDataResult : nullptr;
    if (CheckinCount) CheckinCount->text = std::to_string(held ? held->AllCheckinCount() : 0);
    if (LastCheckinCount) LastCheckinCount->text = std::to_string(held ? held->AllLastdayCheckinCount : 0);
    // With 23 members and room for 30 this reads "23/30"; without a guild there is no capacity to
    // show and the text stays as it was.
    if (MembersCount && guild)
        MembersCount->text = std::to_string(count) + "/" + std::to_string(guild->MemberMaxCount());
    if (GuildInfoPanel) GuildInfoPanel->RefreshData();
}

void GuildMemberPanel::DisplayItem(eng::GameObject& inRow, int index) {
    auto* row = inRow.GetComponent<Game::GuildMemberUIControl>();
    GuildManager* manager = Manager<GuildManager>();
    const auto members = manager ? manager->GuildMembers : nullptr;
    // The list is read from the manager at drawing time, not copied, so it may have become shorter
    // since the count was set; the index is checked against its present size.
    if (!row || !members || index < 0 || index >= static_cast<int>(members->Accounts.size())) return;
    auto member = members->Accounts[static_cast<std::size_t>(index)];
    // The player's own summary is fresher than the list's copy.
    const AccountData* data = AccountRecord();
    const auto& own = data ? data->Info : nullptr;
    // Two absent ids would compare equal, so the member's id must exist first; otherwise an entry
    // without an id could be replaced by the player.
    if (member && own && member->_id && member->_id == own->_id) member = own;
    row->Page = Self();
    row->SetAccountInfo(member);
}

void GuildMemberPanel::OnLevelUp() {
    RefreshData();
    FloatingUpMessage::ShowMessage(LocalizationText::Get("UI_Guild_LevelUp"));
}

void GuildMemberPanel::Act(const std::string& inTextKey, const std::string& inName, const std::string& inMemberId,
                           void (GuildManager::*inSend)(const std::string&,
                                                        std::function<void(std::shared_ptr<WWWError>)>)) {
    // The lambda holds copies of the id and the member pointer, because the answer can come after
    // Act has returned and its reference parameters are gone. The manager is looked up again at
    // that time for the same reason.
    Ask(LocalizationText::Get("UI_MsgBox_Confirm"), LocalizationText::GetFormat(inTextKey, inName),
        [inMemberId, inSend, requery = Bind([](GuildMemberPanel& page, auto&&...) { page.Requery(); })] {
            GuildManager* manager = Manager<GuildManager>();
            // Whatever the reply, the list is asked for again so that the rows show the server's state.
            if (manager) (manager->*inSend)(inMemberId, requery);
        });
}

void GuildMemberPanel::OnKcikMember(Game::GuildMemberUIControl& inRow) {
    if (const auto& member = inRow.AccountInfo())
        Act("UI_Guild_RemoveMember", member->Name, member->_id.value_or(""), &GuildManager::KickMember);
}

void GuildMemberPanel::OnAppoint(Game::GuildMemberUIControl& inRow) {
    const auto& member = inRow.AccountInfo();
    if (!member) return;
    const auto guild = GuildPanel::GuildData();
    // Both steps send the same Promotion request with the member's id; only the question differs.
    // A vice leader is asked about as the next leader, anyone else as a vice leader.
    const bool vice = guild && guild->IsViceLeader(member->_id.value_or(""));
    Act(vice ? "UI_Guild_Promotion_Leader" : "UI_Guild_Promotion_ViceLeader", member->Name, member->_id.value_or(""),
        &GuildManager::Promotion);
}

void GuildMemberPanel::OnInherit(Game::GuildMemberUIControl& inRow) {
    if (const auto& member = inRow.AccountInfo())
        Act("UI_Guild_AskInherit", member->Name, member->_id.value_or(""), &GuildManager::Inherit);
}

void GuildMemberPanel::OnLeaveGuild() {
    const auto guild = GuildPanel::GuildData();
    // The leader is asked about dismissing the guild, others about leaving it, yet both answers
    // send the same LeaveGuild request.
    const bool leader = guild && guild->IsLeader(GuildPanel::OwnId());
    Ask(LocalizationText::Get("UI_MsgBox_Confirm"),
        LocalizationText::Get(leader ? "UI_Guild_DismissGuildCheck" : "UI_Guild_LeaveGuildCheck"), [] {
            GuildManager* manager = Manager<GuildManager>();
            if (!manager) return;
            // Nothing of this page is captured, so the reply can be handled after the page is
            // gone. The panel is looked up afresh and may be null, and the analysis event does not
            // depend on it.
            manager->LeaveGuild([](std::shared_ptr<WWWError>) {
                GuildPanel::GetGuildPanel([](GuildPanel* panel) {
                    if (panel) panel->ResetFunctionByGuild();
                });
                AnalysisEventManager::LeaveGuildEvent();
            });
        });
}

} // namespace Game
