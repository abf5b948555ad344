#pragma once

#include <memory>

#include "core/ui/PanelKit.h"

namespace eng {
struct DateTime;
}

namespace Game {

class AccountInfo;
class AccountInfoUIControl;
class GuildData;
class GuildMemberPanel;

// One row of the guild member page: the member's summary and head, the role marks, the check-in mask and the
// acts the player's role allows on this member (appoint, remove, take over or hand over, leave). A tap opens the
// member's player card when the template asks for it.
class GuildMemberUIControl final : public Panel<GuildMemberUIControl> {
public:
#define GC_GUILD_MEMBER_UI_CONTROL_FIELDS(F)                                                                           \
    F(eng::Ref<Game::AccountInfoUIControl>, AccountInfoUIControl)                                                      \
    F(eng::Ref<eng::GameObject>, AppointButton, InheritButton, RemoveButton, LeaveGuildButton, LeaderIcon,             \
      ViceLeaderIcon, CheckinMaskObject)                                                                               \
    F(eng::Ref<eng::ui::Image>, HeadPic, HeadFrame)                                                                    \
    F(eng::Ref<eng::ui::Button>, RowButton)                                                                            \
    F(bool, IsShowPlayerCard)
    ENG_DECLARE_FIELDS(GC_GUILD_MEMBER_UI_CONTROL_FIELDS)

    // The page whose acts the buttons run; set by the page when it fills the row.
    eng::Ref<Game::GuildMemberPanel> Page;

    // Whether an account whose last login was at lastLogin is away longer than the take-over allows, at now.
    static bool AwayTooLong(const eng::DateTime& lastLogin, const eng::DateTime& now);

    const std::shared_ptr<Game::AccountInfo>& AccountInfo() const {
        return _AccountInfo;
    }
    // Keeps the member and fills the row.
    void SetAccountInfo(std::shared_ptr<Game::AccountInfo> inInfo);
    void OnClick();

protected:
    void OnAwake() override;

private:
    void OnAppoint();
    void OnInherit();
    void OnRemove();
    void OnLeave();

    std::shared_ptr<Game::AccountInfo> _AccountInfo;
};
ENG_RECORD_DECLARE(GuildMemberUIControl)
ENG_REGISTER_COMPONENT(GuildMemberUIControl)

} // namespace Game
