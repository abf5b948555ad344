#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace Game {

// One step of a tutorial ("StaticData/Teaching"). All rows that share an ID form one tutorial, their table order
// is the order of its steps. The start conditions (Version, the Condition_ columns, FisrtFail) are read from a
// tutorial's first row; TriggerType from every row; the step and end columns from the step that is current.
//
// Class-wide, filled by loading: the rows of each id in table order, the three trigger lists (each id once, in
// order of first appearance) and the id of the table's last row.
class TeachingStaticData {
public:
    enum class eType { Operating = 0, Directions = 1, Ignore = 2, Prefab = 3 };
    enum class eTriggerType { None = 0, Lobby = 1, EndBattle = 2, BackStage = 3 };
    using RowList = std::vector<std::shared_ptr<TeachingStaticData>>;

    int ID = 0;
    eType ShowType = eType::Operating;
    // The step's number as written; steps run in table order. A cell "0" leaves it at 1.
    int INDEX = 1;
    std::string Focus;
    std::string FocusTag;
    std::string Sound;
    std::string Info;
    std::string Info2;
    bool SetComplated_OnStart = false;
    bool SetComplated_OnClick = false;
    int Condition_TeachID = 0;
    std::string Condition_Stage;
    int Condition_TeachID_Disable = 0;
    std::string Condition_Role;
    std::string Condition_NoRole;
    std::string Condition_Item;
    std::string Condition_NoItem;
    eTriggerType TriggerType = eTriggerType::None;
    int ContinueTeachID = 0;
    bool NoAutoSave = false;
    bool FisrtFail = false;
    bool TimePause = false;
    std::string Prefab;
    bool DontCheckPreID = false;
    std::string Version;

    // Reads the table. Not forced, a table that already holds rows is kept.
    static void InitStaticData(std::string_view text, bool force);
    // The id's rows in step order; an empty list for an unknown id.
    static const RowList& GetStaticDataList(int inID);
    // The tutorial ids tried when the lobby is entered (trigger type Lobby).
    static const std::vector<int>& ContinueOnLobbyList();
    // The tutorial ids tried when a stage's rewards are shown (trigger type EndBattle).
    static const std::vector<int>& GetStaticDataList_IsBattle();
    // The tutorial ids tried on the return to the stage list (trigger type BackStage).
    static const std::vector<int>& GetStaticDataList_BackToStage();
    static bool IsShowOnLobby(int inID);
    // Every tutorial id, in order of first appearance.
    static std::vector<int> GetIDs();
    // The id of the table's last row; 0 before loading.
    static int FinalTeachingID();

    // The condition columns split on '-'; an empty cell gives one empty entry, which the checks skip.
    std::vector<std::string> Condition_RoleList() const;
    std::vector<std::string> Condition_NoRoleList() const;
    std::vector<std::string> Condition_ItemList() const;
    std::vector<std::string> Condition_NoItemList() const;
};
ENG_ENUM(TeachingStaticData::eType, Operating, Directions, Ignore, Prefab)
ENG_ENUM(TeachingStaticData::eTriggerType, None, Lobby, EndBattle, BackStage)
ENG_RECORD_DECLARE(TeachingStaticData)

} // namespace Game
