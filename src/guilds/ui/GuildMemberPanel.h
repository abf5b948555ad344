#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/ui/PanelKit.h"

namespace Game {

class GuildDataUIControl;
class GuildInfoPanel;
class GuildManager;
class GuildMemberUIControl;
class GuildMembersResult;
class WWWError;

// The guild panel's member page: the guild's head, one row per member of the held member list, today's and
// yesterday's check-in counts and the member count against the capacity. The leader and the vice leader ask for
// the list at every showing; a plain member reuses a held list. Each act asks first and re-queries after.
class GuildMemberPanel final : public Panel<GuildMemberPanel> {
public:
#define GC_GUILD_MEMBER_PANEL_FIELDS(F)                                                                                \
    F(eng::Ref<Game::GuildDataUIControl>, GuildDataUIControl)                                                          \
    F(eng::Ref<Game::GuildInfoPanel>, GuildInfoPanel)                                                                  \
    F(eng::Ref<eng::GameObject>, MemberContent, GuildMemberUIControl)                                                  \
    F(eng::Ref<eng::ui::RecyclingList>, MemberList)                                                                    \
    F(eng::Ref<eng::ui::Text>, MembersCount, LastCheckinCount, CheckinCount)
    ENG_DECLARE_FIELDS(GC_GUILD_MEMBER_PANEL_FIELDS)

    void OnEnable() override;

    void DisplayItem(eng::GameObject& inRow, int index);
    void QueryMembers();
    void RefreshData();
    void OnLevelUp();
    void OnKcikMember(Game::GuildMemberUIControl& inRow);
    void OnAppoint(Game::GuildMemberUIControl& inRow);
    void OnInherit(Game::GuildMemberUIControl& inRow);
    void OnLeaveGuild();

protected:
    void OnAwake() override;

private:
    // Asks with the text (its {0} the member's name); on Yes sends the act, then re-queries and redraws.
    void Act(const std::string& inTextKey, const std::string& inName, const std::string& inMemberId,
             void (Game::GuildManager::*inSend)(const std::string&, std::function<void(std::shared_ptr<WWWError>)>));
    void Requery();
};
ENG_RECORD_DECLARE(GuildMemberPanel)
ENG_REGISTER_COMPONENT(GuildMemberPanel)

} // namespace Game
