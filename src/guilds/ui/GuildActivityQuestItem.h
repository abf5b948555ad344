#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/PanelKit.h"

namespace Game {

class GuildActivityQuestData;
class GuildActivityQuestUIPanel;
class IconAsyncControl;

// A row of the guild activity quest page: the guild's quest (with the guild's icon), the member's quest or a quest
// on offer, with its stars and progress; a waiting quest shows only a cover counting down "mm:ss" and turns into
// a normal row by itself when the wait is over. Rows that are not waiting refill themselves every frame.
class GuildActivityQuestItem final : public Panel<GuildActivityQuestItem> {
public:
    static constexpr const char* GuildIconPath = "Icon/Guild/";

#define GC_GUILD_ACTIVITY_QUEST_ITEM_FIELDS(F)                                                                         \
    F(eng::Ref<eng::ui::Text>, QuestName, ProgressText, Score, WaittingTime)                                           \
    F(eng::Ref<eng::ui::Image>, ProgressImage, GuildIcon, GuildFrame, GuildBg, QuestIcon)                              \
    F(eng::Ref<eng::GameObject>, Select, Remind, GuildQuestObject, MyQuestObject, QuestInfo, Waitting)                 \
    F(std::vector<eng::Ref<eng::ui::Image>>, StarList)                                                                 \
    F(std::string, StarActiveImage, StarInactiveImage)
    ENG_DECLARE_FIELDS(GC_GUILD_ACTIVITY_QUEST_ITEM_FIELDS)

    std::function<void(GuildActivityQuestItem&)> onClick;
    eng::Ref<Game::GuildActivityQuestUIPanel> GuildActivityQuestUIPanel;
    std::shared_ptr<Game::GuildActivityQuestData> GuildActivityQuestData;

    // Shows the quest; nothing without a guild.
    void SetData(const std::shared_ptr<Game::GuildActivityQuestData>& inData);
    void OnClick();

    bool WantsUpdate() const override {
        return true;
    }
    void Update() override;

protected:
    void OnAwake() override;

private:
    std::shared_ptr<IconAsyncControl> _IconGuard;
};
ENG_RECORD_DECLARE(GuildActivityQuestItem)
ENG_REGISTER_COMPONENT(GuildActivityQuestItem)

} // namespace Game
