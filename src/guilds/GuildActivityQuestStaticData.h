#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/reflect/Reflect.h"

namespace Game {

// A row of the guild activity quest table "StaticData/GuildActivityQuest": a member or guild quest, its quest-table
// goal, its difficulty (stars) and its scores.
class GuildActivityQuestStaticData {
public:
    static constexpr std::string_view TableName = "StaticData/GuildActivityQuest";

    int ID = 0;
    std::string Name;
    int QuestID = 0;
    int Level = 0;
    // 0 a member quest, 1 a guild quest.
    int Type = 0;
    float Weight = 0.0f;
    int Score = 0;
    int GuildScore = 0;
    // The feature switch that must be on; empty for always.
    std::string VersionControl;

    // Without force, does nothing while rows are held; otherwise replaces them (a later row of an id replaces the
    // earlier in its place).
    static void InitStaticData(std::string_view text, bool force);
    static void Clear();
    static std::shared_ptr<GuildActivityQuestStaticData> GetStaticData(std::string_view id);
};

ENG_RECORD_DECLARE(GuildActivityQuestStaticData)

} // namespace Game
