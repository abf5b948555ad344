#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/reflect/Reflect.h"

namespace Game {

// One quest row ("StaticData/Quest"). So far the columns the lobby reads: the id, the quest's main kind and its
// feature switch.
class QuestStaticData {
public:
    enum class MainQuestType {
        Normal = 0,
        Drama = 1,
        Carnival = 2,
        GuildActivity = 3,
        Activity = 4,
        NewAccount = 5,
        NewAccountAdvance = 6
    };

    std::string ID;
    MainQuestType MainType = MainQuestType::Normal;
    std::string VersionControl;

    static void InitStaticData(std::string_view text, bool force);
    // The row of the id, or null.
    static std::shared_ptr<QuestStaticData> GetStaticData(std::string_view id);
};
ENG_ENUM(QuestStaticData::MainQuestType, Normal, Drama, Carnival, GuildActivity, Activity, NewAccount,
         NewAccountAdvance)
ENG_RECORD_DECLARE(QuestStaticData)

} // namespace Game
