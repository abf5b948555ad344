#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace Game {

// One row of the head-picture table "StaticData/HeadPic": a picture a player can show, and what unlocks it.
class HeadPicStaticData {
public:
    static constexpr std::string_view TableName = "StaticData/HeadPic";
    static constexpr std::string_view IconPath = "Icon/";

    std::string ID;
    std::string IconName;
    std::string Name;
    std::string StageCondition;
    std::string QuestCondition;
    std::string ItemCondition;
    std::string RoleCondition;
    std::string VersionControl;
    int Order = 0;

    std::string IconFullName() const { return std::string(IconPath) + IconName; }

    // Reads the table unless it holds rows and the read is not forced. The first row of the first read is the
    // default row; a forced read keeps it.
    static void InitStaticData(std::string_view text, bool force);
    static void Clear();
    // The row of the id; the default row for an id without one; null only while no table was read.
    static std::shared_ptr<HeadPicStaticData> GetStaticData(std::string_view id);
    // Every row in table order.
    static const std::vector<std::shared_ptr<HeadPicStaticData>>& AllDatas();
};

ENG_RECORD(HeadPicStaticData, ENG_FIELD(ID), ENG_FIELD(IconName), ENG_FIELD(Name), ENG_FIELD(StageCondition),
           ENG_FIELD(QuestCondition), ENG_FIELD(ItemCondition), ENG_FIELD(RoleCondition), ENG_FIELD(VersionControl),
           ENG_FIELD(Order))

} // namespace Game
