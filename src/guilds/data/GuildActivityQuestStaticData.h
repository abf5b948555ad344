#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace Game {

class QuestStaticData;

// A row of the guild activity quest table "StaticData/GuildActivityQuest": a member or guild quest, its quest-table
// goal, its difficulty (stars) and its scores.
class GuildActivityQuestStaticData {
public:
    static constexpr std::string_view TableName = "StaticData/GuildActivityQuest";
    // eGuildActivityQuestType: a quest on offer to members, or the guild's own quest.
    static constexpr int MemberType = 0;
    static constexpr int GuildType = 1;
    // A draw in [0, total) for the weighted pick; MathHelper's shared source unless a caller scripts it.
    using Draw = std::function<float(float total)>;

    int ID = 0;
    std::string Name;
    int QuestID = 0;
    int Level = 0;
    // MemberType or GuildType.
    int Type = 0;
    float Weight = 0.0f;
    int Score = 0;
    int GuildScore = 0;
    // The feature switch that must be on; empty for always.
    std::string VersionControl;

    // The quest-table row of QuestID when it is a guild activity quest row (main type 3); otherwise a new blank row.
    std::shared_ptr<Game::QuestStaticData> QuestStaticData() const;

    // Without force, does nothing while rows are held; otherwise replaces them (a later row of an id replaces the
    // earlier in its place).
    static void InitStaticData(std::string_view text, bool force);
    static void Clear();
    static std::shared_ptr<GuildActivityQuestStaticData> GetStaticData(std::string_view id);
    static std::shared_ptr<GuildActivityQuestStaticData> GetStaticData(int id);
    // The rows in table order.
    static const std::vector<std::shared_ptr<GuildActivityQuestStaticData>>& Rows();
    // The rows of a type, in table order, whose switch is empty or set in the Base64 feature-switch text.
    static std::vector<std::shared_ptr<GuildActivityQuestStaticData>> GetStaticDataListByType(int type,
                                                                                              std::string_view version);
    // A member quest picked by weight: r in [0, total) less each row's weight in turn; the first row that brings
    // r to 0 or below. Null when no row does (no rows, or rounding).
    static std::shared_ptr<GuildActivityQuestStaticData> GetNewQuest(std::string_view version, const Draw& draw = {});
};

ENG_RECORD_DECLARE(GuildActivityQuestStaticData)

} // namespace Game
