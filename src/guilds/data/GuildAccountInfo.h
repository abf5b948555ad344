#pragma once

#include <string>

#include "core/BaseBitData.h"
#include "engine/base/DateTime.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// The player's guild-quest record (AccountData.GuildAccountInfo): the contribution, the last quest draw and the
// bit strings of the quests offered and done.
class GuildAccountInfo {
public:
    std::string _id;
    int Contribute = 0;
    eng::DateTime QuestTime;
    std::string Quests;
    std::string OpenQuests;

    // Each read builds a fresh bit set from the text; a set stores its text back.
    BaseBitData QuestBitData() const { return BaseBitData(Quests); }
    void SetQuestBitData(const BaseBitData& bits) { Quests = bits.BitString(); }
    BaseBitData OpenQuestBitData() const { return BaseBitData(OpenQuests); }
    void SetOpenQuestBitData(const BaseBitData& bits) { OpenQuests = bits.BitString(); }

    // The quest is offered and not yet done.
    bool CheckQuestFlagCanDonate(int questId) const {
        return OpenQuestBitData().IsContainIndex(questId) && !QuestBitData().IsContainIndex(questId);
    }
    // The daily quest draw: unless QuestTime is today on the game clock and quests are offered, empties the done
    // set, draws today's offer for the account level and stamps QuestTime now. True when it drew.
    bool ProcessResetFlag(int accountLevel);
};

ENG_RECORD(GuildAccountInfo, ENG_FIELD(_id), ENG_FIELD(Contribute), ENG_FIELD(QuestTime), ENG_FIELD(Quests),
           ENG_FIELD(OpenQuests))

} // namespace Game
