#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace Game {

class QuestStaticData;

// One carnival quest row ("StaticData/CarnivalQuest"): which quest of a carnival version shows on which day and tab.
class CarnivalQuestStaticData {
public:
    static constexpr std::string_view TableName = "StaticData/CarnivalQuest";

    // The carnival's QuestVersionID the row belongs to.
    std::string VersionControl;
    // The quest-table id, compared as text.
    std::string QuestID;
    // The carnival day (1 to 5) and the tab (1 to 4) the quest shows on.
    int Day = 1;
    int Tab = 1;
    std::string ToogleName;
    int Sort = 0;

    // The quest-table row of QuestID read as an integer, or null.
    std::shared_ptr<Game::QuestStaticData> QuestStaticData() const;

    static void InitStaticData(std::string_view inDataText, bool IsFouce);
    // The row of the version whose QuestID is the text as written (no number parsing), or null.
    static std::shared_ptr<CarnivalQuestStaticData> GetStaticData(std::string_view inVersionID,
                                                                  std::string_view inQuestID);
    // The quest rows of the version's carnival rows in table order, skipping rows whose quest is missing.
    static std::vector<std::shared_ptr<Game::QuestStaticData>> GetAllQuestStaticData(std::string_view inVersionID);
};
ENG_RECORD_DECLARE(CarnivalQuestStaticData)

} // namespace Game
