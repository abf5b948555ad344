#pragma once

#include <memory>
#include <vector>

#include "core/ui/PanelKit.h"

namespace Game {

class GuildQuestResult;
class GuildQuestStaticData;
class ItemData;
class RewardUIItem;
class WWWError;

// One row of the guild quest page: the quest's name, description, icon and reward preview, and either the
// hand-in button (offered, not yet done) or the done mark. A hand-in by tags picks the items in the item picker;
// a fixed-item hand-in asks first. Too few items are refused before anything is sent.
class GuildQuestUI final : public Panel<GuildQuestUI> {
public:
    static constexpr const char* Name = "UI/Guild/GuildQuestUI";

#define GC_GUILD_QUEST_UI_FIELDS(F)                                                                                    \
    F(eng::Ref<eng::ui::Text>, NameText, Description)                                                                  \
    F(eng::Ref<eng::ui::Image>, Icon)                                                                                  \
    F(eng::Ref<eng::ui::Button>, Button)                                                                               \
    F(eng::Ref<eng::GameObject>, Finish)                                                                               \
    F(eng::Ref<Game::RewardUIItem>, RewardUIItem)
    ENG_DECLARE_FIELDS(GC_GUILD_QUEST_UI_FIELDS)

    const std::shared_ptr<GuildQuestStaticData>& StaticData() const {
        return _StaticData;
    }
    void SetStaticData(std::shared_ptr<GuildQuestStaticData> inStaticData);

    void OnCompleteQuest();
    void ProcessSelectItems();
    // Shows the reward popup and redraws the row.
    void ProcessResult(const GuildQuestResult& inResult);

protected:
    void OnAwake() override;

private:
    void Send(const std::vector<std::shared_ptr<ItemData>>& items);
    // An error reply carries no result: the row stays as it was.
    void OnReply(std::shared_ptr<WWWError> error, std::shared_ptr<GuildQuestResult> result);

    std::shared_ptr<GuildQuestStaticData> _StaticData;
};
ENG_RECORD_DECLARE(GuildQuestUI)
ENG_REGISTER_COMPONENT(GuildQuestUI)

} // namespace Game
