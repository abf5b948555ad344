/*
 * Declares a row that is a view of one shared tier record, which SetReward stores and draws and
 * Reward hands back.
 */
#pragma once

#include <memory>

#include "core/ui/PanelKit.h"

namespace Game {

// Forward declarations are enough while this header only names the types in pointers and
// references; code that uses their members includes the full headers.
class GuildCheckinRewardStaticData;
class ItemListUIControl;

// One check-in reward tier row: how many check-ins it needs and the items its drops show.
class GuildCheckinRewardUI final : public Panel<GuildCheckinRewardUI> {
public:
#define GC_GUILD_CHECKIN_REWARD_UI_FIELDS(F)                                                                           \
    F(eng::Ref<eng::ui::Text>, Info)                                                                                   \
    F(eng::Ref<Game::ItemListUIControl>, ItemListUIControl)
    ENG_DECLARE_FIELDS(GC_GUILD_CHECKIN_REWARD_UI_FIELDS)

    const std::shared_ptr<GuildCheckinRewardStaticData>& Reward() const {
        return _Reward;
    }
    void SetReward(std::shared_ptr<GuildCheckinRewardStaticData> inReward);

private:
    // Null until the first SetReward; being shared, the record stays alive for as long as the row
    // holds it.
    std::shared_ptr<GuildCheckinRewardStaticData> _Reward;
};
ENG_RECORD_DECLARE(GuildCheckinRewardUI)
ENG_REGISTER_COMPONENT(GuildCheckinRewardUI)

} // namespace Game
