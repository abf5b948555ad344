/*
 * Fills a fixed set of tier rows with the check-in rewards of the guild's current level each time
 * Display is called.
 */
#include "guilds/ui/GuildCheckinRewardPanel.h"

#include "guilds/data/GuildData.h"
#include "guilds/data/GuildStaticData.h"
#include "guilds/ui/GuildCheckinRewardUI.h"
#include "guilds/ui/GuildPanel.h"

namespace Game {

ENG_RECORD_DEFINE(GuildCheckinRewardPanel, ENG_LISTED_FIELDS(GC_GUILD_CHECKIN_REWARD_PANEL_FIELDS))

void GuildCheckinRewardPanel::OnAwake() {
    Listen(CloseButton, &GuildCheckinRewardPanel::Hide);
}

void GuildCheckinRewardPanel::Display() {
    // Every row is hidden first, so that an earlier, longer showing leaves nothing behind: with 3
    // tiers after 5, the last two rows stay hidden.
    for (const auto& row : Rewards)
        if (row) row->gameObject().SetActive(false);
    gameObject().SetActive(true);
    const auto guild = GuildPanel::GuildData();
    const auto level = guild ? guild->GuildStaticData() : nullptr;
    if (!level) return;
    for (std::size_t i = 0; i < level->CheckinRewards.size() && i < Rewards.size(); ++i) {
        if (!Rewards[i]) continue;
        // Shown first: a row made by its first showing binds its controls then.
        Rewards[i]->gameObject().SetActive(true);
        Rewards[i]->SetReward(level->CheckinRewards[i]);
    }
}

} // namespace Game
