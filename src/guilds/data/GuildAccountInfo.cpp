/*
 * Decides whether the daily quest draw is due and carries it out on the record.
 */
#include "guilds/data/GuildAccountInfo.h"

#include "core/TimeHelper.h"
#include "guilds/data/GuildQuestStaticData.h"

namespace Game {

bool GuildAccountInfo::ProcessResetFlag(int accountLevel) {
    const eng::DateTime now = TimeHelper::NowTime();
    // Any other date, even a later one, leads to a draw.
    if (QuestTime.Date() == now.Date() && !OpenQuests.empty()) return false;
    Quests.clear();
    SetOpenQuestBitData(GuildQuestStaticData::GetRandomQuestBitData(accountLevel));
    QuestTime = now;
    return true;
}

} // namespace Game
