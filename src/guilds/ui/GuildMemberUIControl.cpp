/*
 * Draws one member and decides which acts the player is offered on that member. SetAccountInfo
 * stores the member, compares its id and the player's own with the guild's roles to show or hide
 * the buttons and icons, and reads the check-in list for the mask. The act buttons only forward to
 * the page, which reads the member back from the row. They do nothing until the page has set Page.
 */
#include "guilds/ui/GuildMemberUIControl.h"

#include <algorithm>
#include <utility>

#include "account/data/AccountInfo.h"
#include "core/TimeHelper.h"
#include "core/ui/ShowObject.h"
#include "engine/base/DateTime.h"
#include "guilds/GuildCheckinDataResult.h"
#include "guilds/GuildManager.h"
#include "guilds/data/GuildData.h"
#include "guilds/ui/GuildMemberPanel.h"
#include "guilds/ui/GuildPanel.h"
#include "social/AccountSubInfoUI.h"
#include "social/data/Screens.h"
#include "social/ui/widgets/AccountInfoUIControl.h"

namespace Game {

ENG_RECORD_DEFINE(GuildMemberUIControl, ENG_LISTED_FIELDS(GC_GUILD_MEMBER_UI_CONTROL_FIELDS))

bool GuildMemberUIControl::AwayTooLong(const eng::DateTime& lastLogin, const eng::DateTime& now) {
    // The days are fractional and the comparison is strict: were the limit 7, exactly 7 days would
    // not count, while 7 days and an hour would.
    return (now - lastLogin).TotalDays() > static_cast<double>(GuildManager::InheritDays);
}

void GuildMemberUIControl::OnAwake() {
    Listen(AppointButton, &GuildMemberUIControl::OnAppoint);
    Listen(InheritButton, &GuildMemberUIControl::OnInherit);
    Listen(RemoveButton, &GuildMemberUIControl::OnRemove);
    Listen(LeaveGuildButton, &GuildMemberUIControl::OnLeave);
    Listen(RowButton, &GuildMemberUIControl::OnClick);
}

void GuildMemberUIControl::SetAccountInfo(std::shared_ptr<Game::AccountInfo> inInfo) {
    _AccountInfo = std::move(inInfo);
    if (AccountInfoUIControl) AccountInfoUIControl->SetAccountInfo(_AccountInfo);
    const auto guild = GuildPanel::GuildData();
    if (!_AccountInfo || !guild || !GuildPanel::HasGuild()) return;
    const std::string own = GuildPanel::OwnId();
    const std::string id = _AccountInfo->_id.value_or("");
    const bool ownRow = id == own;
    const bool leaderRow = guild->IsLeader(id);
    const bool leaderAway = leaderRow && AwayTooLong(_AccountInfo->LastLogin, TimeHelper::NowTime());

    // The buttons follow the player's role alone; the server refuses what it does not allow.
    bool manage = false;
    bool inherit = false;
    // The leader manages all rows but their own and is not offered the take-over. The vice leader
    // also may not manage the leader's row, but like a plain member can take over from a leader
    // who is away too long.
    if (guild->IsLeader(own)) {
        manage = !ownRow;
    } else if (guild->IsViceLeader(own)) {
        manage = !ownRow && !leaderRow;
        inherit = leaderAway;
    } else {
        inherit = leaderAway;
    }
    Show(AppointButton, manage);
    Show(RemoveButton, manage);
    Show(InheritButton, inherit);
    Show(LeaderIcon, leaderRow);
    Show(ViceLeaderIcon, guild->IsViceLeader(id));
    Show(LeaveGuildButton, ownRow);

    GuildManager* manager = Manager<GuildManager>();
    const auto held = manager ? manager->GuildCheckinDataResult : nullptr;
    const bool checkedIn =
        held && std::find(held->AllCheckinList.begin(), held->AllCheckinList.end(), id) != held->AllCheckinList.end();
    // The mask covers members who have not checked in, and without held check-in data it covers
    // everyone.
    Show(CheckinMaskObject, !checkedIn);
    AccountSubInfoUI::SetHeadIcon(_AccountInfo->HeadPic, _AccountInfo->HeadFrame, HeadPic.Get(), HeadFrame.Get());
}

void GuildMemberUIControl::OnClick() {
    if (!IsShowPlayerCard || !_AccountInfo) return;
    OpenScreen(PlayerCardScreen, {.name = _AccountInfo->Name});
}

void GuildMemberUIControl::OnAppoint() {
    if (GuildMemberPanel* page = Page.Get()) page->OnAppoint(*this);
}

void GuildMemberUIControl::OnInherit() {
    if (GuildMemberPanel* page = Page.Get()) page->OnInherit(*this);
}

void GuildMemberUIControl::OnRemove() {
    if (GuildMemberPanel* page = Page.Get()) page->OnKcikMember(*this);
}

void GuildMemberUIControl::OnLeave() {
    if (GuildMemberPanel* page = Page.Get()) page->OnLeaveGuild();
}

} // namespace Game
