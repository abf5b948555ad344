/*
 * Takes a click on the level-up button through local checks, a confirmation and the server
 * request. OnLvUp reads the skill's level, the cost and the points from the guild record and hands
 * SendLevelUp to Ask as the action to confirm. OnSkillUpdate is the only way the owner hears of a
 * result.
 */
#include "guilds/ui/LevelSkillItem.h"

#include <string>

#include "content/LocalizationText.h"
#include "core/ui/MessageBoxControl.h"
#include "guilds/GuildManager.h"
#include "guilds/data/GuildData.h"
#include "net/http/WWWError.h"

namespace Game {

ENG_RECORD_DEFINE(LevelSkillItem, ENG_LISTED_FIELDS(GC_LEVEL_SKILL_ITEM_FIELDS))

void LevelSkillItem::OnAwake() {
    Listen(LvUpButton, &LevelSkillItem::OnLvUp);
}

void LevelSkillItem::OnLvUp() {
    if (!_GuildData) return;
    const int level = _GuildData->SkillLevel(_SkillType);
    const int cost = GuildStaticData::GetSkillLevelUpCost(level);
    const std::string title = LocalizationText::Get("UI_MsgBox_Msg");
    // A skill may not pass the guild's own level: in a level 5 guild a level 4 skill can rise to
    // 5, a level 5 skill is refused. Tested before the points, so a player who fails both sees the
    // guild level message.
    if (level >= _GuildData->Level) {
        MessageBoxControl::ShowMessage(title, LocalizationText::Get("UI_Guild_CantSkillLevelUp_GuildLv"));
        return;
    }
    if (_GuildData->Point < cost) {
        MessageBoxControl::ShowMessage(title, LocalizationText::Get("UI_Guild_CantSkillLevelUp_Point"));
        return;
    }
    const int skill = static_cast<int>(_SkillType);
    const std::string name = LocalizationText::Get("UI_Guild_Skill") + std::to_string(skill);
    Ask(title, LocalizationText::GetFormat("UI_Guild_AskSkillLevelUp", cost, level + 1, name),
        &LevelSkillItem::SendLevelUp);
}

void LevelSkillItem::SendLevelUp() {
    GuildManager* guilds = Manager<GuildManager>();
    if (!guilds) return;
    guilds->SkillLevelUp(static_cast<int>(_SkillType),
                         Bind([](LevelSkillItem& item, std::shared_ptr<WWWError>, std::shared_ptr<GuildData> guild) {
                             // Only a reply that carries a guild counts as success; an error ends
                             // here without a message from this class.
                             if (guild && item.OnSkillUpdate) item.OnSkillUpdate();
                         }));
}

} // namespace Game
