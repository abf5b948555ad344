/*
 * Fills one grid row by comparing its level with the skill levels of the account's guild. SetLevel
 * does this in one pass: label, links to the next row, then a mark and a button per skill. Without
 * a guild it stops after the links.
 */
#include "guilds/ui/GuildLevelSkillUIControl.h"

#include <string>

#include "account/data/AccountData.h"
#include "core/EngineHelper.h"
#include "engine/base/Log.h"
#include "guilds/data/GuildData.h"
#include "guilds/data/GuildStaticData.h"

namespace Game {

ENG_RECORD_DEFINE(GuildLevelSkillUIControl, ENG_LISTED_FIELDS(GC_GUILD_LEVEL_SKILL_UI_CONTROL_FIELDS))

void GuildLevelSkillUIControl::SetLevel(int inLevel) {
    Level = inLevel;
    EngineHelper::SetTextValue(LevelLabel.Get(), "LV." + std::to_string(Level));
    const auto row = GuildStaticData::GetStaticData(Level);
    // A level missing from the static table is treated like the last one.
    if (!row || !row->NextLevel()) {
        for (const auto& image : HaveNextObjects)
            if (image) image->gameObject().SetActive(false);
    }
    const AccountData* data = AccountRecord();
    const auto guild = data ? data->Guild : nullptr;
    if (!guild) return;
    const std::size_t skills = guild->Skills.size();
    if (CanUseObjects.size() < skills || SkillButtonObjects.size() < skills)
        eng::log::Error("GuildLevelSkillUIControl: the row of level {} lists {} marks and {} buttons for {} skills",
                        Level, CanUseObjects.size(), SkillButtonObjects.size(), skills);
    // In the row of level 5, a skill at 3 shows its mark only, a skill at 4 also gets an enabled
    // button, and a skill at 5 has neither.
    for (std::size_t i = 0; i < skills; ++i) {
        const int skillLevel = guild->Skills[i];
        if (i < CanUseObjects.size() && CanUseObjects[i]) CanUseObjects[i]->gameObject().SetActive(skillLevel < Level);
        if (i < SkillButtonObjects.size() && SkillButtonObjects[i])
            SkillButtonObjects[i]->interactable = skillLevel + 1 == Level;
    }
}

} // namespace Game
