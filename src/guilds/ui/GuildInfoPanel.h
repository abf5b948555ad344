#pragma once

#include <memory>
#include <string>

#include "core/ui/PanelKit.h"

namespace Game {

class CreateItemResult;
class GuildData;
class GuildDataUIControl;
class WWWError;

// The guild panel's info tab: the player's guild in the summary widget, the daily check-in with its reward, how
// many members checked in today, the icon change for the leader and the vice leader, and the reward tiers.
class GuildInfoPanel final : public Panel<GuildInfoPanel> {
public:
#define GC_GUILD_INFO_PANEL_FIELDS(F)                                                                                  \
    F(eng::Ref<Game::GuildDataUIControl>, GuildDataUIControl)                                                          \
    F(eng::Ref<eng::GameObject>, CheckInButton, CheckinRewardInfoButton)                                               \
    F(eng::Ref<eng::ui::Text>, CheckinCount)
    ENG_DECLARE_FIELDS(GC_GUILD_INFO_PANEL_FIELDS)

    // The text of a check-in's reward: the reward line, then each item as name, "+", count and two blanks.
    static std::string CheckinRewardText(const CreateItemResult& inReward);

    void OnEnable() override;

    void RefreshData();
    void OnCheckIn();
    void OnChangeIcon();
    void OnIconPicked(const std::string& sign, const std::string& frame, const std::string& background);
    void OnCheckinRewardInfo();
    void OnLevelUp();

protected:
    void OnAwake() override;

private:
    void OnCheckedIn(std::shared_ptr<WWWError> error, std::shared_ptr<CreateItemResult> reward);
};
ENG_RECORD_DECLARE(GuildInfoPanel)
ENG_REGISTER_COMPONENT(GuildInfoPanel)

} // namespace Game
