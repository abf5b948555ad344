#pragma once

#include <memory>

#include "core/ui/PanelKit.h"

namespace Game {

class GuildActivityQuest_GuildInfo;
class GuildActivityQuest_MemberInfo;
class IconAsyncControl;

// A row of the guild activity rankings: a member of the player's guild (head picture, quest count) or a guild
// (its icon), with its rank and score. Ranks are computed from the held rankings: equal scores share a rank.
class GuildActivityQuestRankItem final : public Panel<GuildActivityQuestRankItem> {
public:
#define GC_GUILD_ACTIVITY_QUEST_RANK_ITEM_FIELDS(F)                                                                    \
    F(eng::Ref<eng::ui::Text>, RankText, Name, Count, Score)                                                           \
    F(eng::Ref<eng::ui::Image>, HeadIcon, GuildIcon, GuildFrame, GuildColor)
    ENG_DECLARE_FIELDS(GC_GUILD_ACTIVITY_QUEST_RANK_ITEM_FIELDS)

    // A member row; needs the held guild member list, and hides itself for an account not in it.
    void SetData(const std::shared_ptr<GuildActivityQuest_MemberInfo>& inData);
    // A guild row; needs the held world ranking. The held guild record itself shows the player's guild and keeps
    // its rank text.
    void SetData(const std::shared_ptr<GuildActivityQuest_GuildInfo>& inData);

private:
    std::shared_ptr<IconAsyncControl> _IconGuard;
};
ENG_RECORD_DECLARE(GuildActivityQuestRankItem)
ENG_REGISTER_COMPONENT(GuildActivityQuestRankItem)

} // namespace Game
