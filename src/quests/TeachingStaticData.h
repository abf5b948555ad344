#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace Game {

// The tutorial table ("StaticData/Teaching"). So far the columns that place a tutorial on a trigger list: the id
// and the trigger type; every row with trigger type Lobby puts its id once on ContinueOnLobbyList and every row
// with trigger type BackStage once on the return-to-stage list, in order of first appearance. The battle-end list
// stays empty until the tutorial runner lands.
class TeachingStaticData {
public:
    enum class eTriggerType { None = 0, Lobby = 1, EndBattle = 2, BackStage = 3 };

    int ID = 0;
    eTriggerType TriggerType = eTriggerType::None;

    // Reads the table; not forced, a filled table is kept.
    static void InitStaticData(std::string_view text, bool force);
    // The tutorial ids continued when the lobby is entered with no panel reopened.
    static const std::vector<int>& ContinueOnLobbyList();

    static std::vector<int> GetStaticDataList_IsBattle() { return {}; }
    // The tutorial ids started on the return to the stage list (trigger type BackStage), in table order.
    static std::vector<int> GetStaticDataList_BackToStage();
};
ENG_ENUM(TeachingStaticData::eTriggerType, None, Lobby, EndBattle, BackStage)
ENG_RECORD_DECLARE(TeachingStaticData)

} // namespace Game
