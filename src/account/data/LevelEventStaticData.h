#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "content/StaticTable.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// A row of the account level table "StaticData/LevelEvent", keyed by Level (a later row of a level replaces an
// earlier one). A level is reachable only while every switch its VersionControl names is on.
class LevelEventStaticData {
public:
    static constexpr std::string_view TableName = "StaticData/LevelEvent";
    // Walks of the reachable maximum stop here.
    static constexpr int MaxLevelWalk = 9999;

    int Level = 0;
    int NeedExp = 0;
    int RoleLvRestric = 0;
    int EuipLvRestrict = 0;
    int PetLvRestrict = 0;
    int PetMissionCount = 0;
    int EnergyLimit = 0;
    int EnergyGive = 0;
    std::string VersionControl;

    // Without force, does nothing while rows are held; otherwise replaces them with the text's rows.
    static void InitStaticData(std::string_view text, bool force);
    static void Clear();
    static std::size_t Count();

    static std::shared_ptr<LevelEventStaticData> GetStaticData(int level);
    static std::shared_ptr<LevelEventStaticData> GetLastStaticData(int level);
    // The row of level + 1 when it exists and its switches are on under the account's switch text.
    static std::shared_ptr<LevelEventStaticData> GetNextStaticData(int level, std::string_view versionInfo);
    // The highest reachable row, walking up from level 1 (the level argument is not used); none when level 1
    // itself is missing or switched off.
    static std::shared_ptr<LevelEventStaticData> GetMaxStaticData(int level, std::string_view versionInfo);

    // True for an empty VersionControl; else every '-'-separated entry that is a decimal integer must name a set
    // switch. Entries that are not numbers are ignored.
    bool CheckVersion(std::string_view versionInfo) const;

private:
    static StaticTable<LevelEventStaticData, int>& Table();
};

ENG_RECORD_DECLARE(LevelEventStaticData)

} // namespace Game
