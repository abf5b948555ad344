#pragma once

#include <memory>
#include <vector>

#include "core/ui/PanelKit.h"
#include "engine/base/DateTime.h"

namespace Game {

class GuildQuestStaticData;

// The guild quest page: one row per quest offered today (the account's quest state), by group. When the game
// clock's date changes while the page is shown it asks for the day's quests once and lists them again.
class GuildQuestPanel final : public Panel<GuildQuestPanel> {
public:
    static constexpr const char* Name = "UI/Guild/GuildQuestPanel";

#define GC_GUILD_QUEST_PANEL_FIELDS(F)                                                                                 \
    F(eng::Ref<eng::ui::RecyclingList>, QuestLoopScrollRect)                                                           \
    F(eng::Ref<eng::GameObject>, GuildQuestUI)
    ENG_DECLARE_FIELDS(GC_GUILD_QUEST_PANEL_FIELDS)

    std::vector<std::shared_ptr<GuildQuestStaticData>> StaticDatas;
    // The date and time of the last day check; the game clock's now when the page is made (its Awake).
    eng::DateTime LastUpdateDate;

    bool WantsUpdate() const override {
        return true;
    }
    void Update() override;

    // Lists the quests of the held quest state from the first row.
    void Refresh();
    void DisplayItem(eng::GameObject& cell, int index);

protected:
    void OnAwake() override;
};
ENG_RECORD_DECLARE(GuildQuestPanel)
ENG_REGISTER_COMPONENT(GuildQuestPanel)

} // namespace Game
