#pragma once

#include <vector>

#include "core/ui/PanelKit.h"

namespace Game {

class GuildCheckinRewardUI;

// The check-in reward tiers of the player's guild level, a part of the guild panel: one row per tier, as many
// as the template has rows. A level without a table row shows no tiers.
class GuildCheckinRewardPanel final : public Panel<GuildCheckinRewardPanel> {
public:
#define GC_GUILD_CHECKIN_REWARD_PANEL_FIELDS(F)                                                                        \
    F(std::vector<eng::Ref<Game::GuildCheckinRewardUI>>, Rewards)                                                      \
    F(eng::Ref<eng::ui::Button>, CloseButton)
    ENG_DECLARE_FIELDS(GC_GUILD_CHECKIN_REWARD_PANEL_FIELDS)

    void Display();

protected:
    void OnAwake() override;
};
ENG_RECORD_DECLARE(GuildCheckinRewardPanel)
ENG_REGISTER_COMPONENT(GuildCheckinRewardPanel)

} // namespace Game
