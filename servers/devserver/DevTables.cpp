/*
 * Binds the design tables to their row parsers and fills them from text files under a resources
 * folder. Load() binds first and fills second, because the filling works on the tables bound by
 * then. MissingIn() only looks whether files exist; it neither binds nor reads, so it can run
 * before Load(). The required names and the bindings are separate lists: a name added to one does
 * not appear in the other.
 */
#include "devserver/DevTables.h"

#include "activities/data/ActivityStaticData.h"
#include "activities/data/CarnivalRewardStaticData.h"
#include "activities/data/GrowthPlanStaticData.h"
#include "content/StaticDataControl.h"
#include "content/StaticDataHelper.h"
#include "core/client/CoreRegistration.h"
#include "engine/base/FileUtil.h"
#include "progression/data/EnergyCostStaticData.h"
#include "progression/data/SceneClassStaticData.h"
#include "progression/data/SceneStaticData.h"

namespace devserver {

namespace {

// The table name carries its subfolder: "res" and "StaticData/SCENE" give
// "res/StaticData/SCENE.txt".
std::string FileOf(const std::string& resourcesFolder, std::string_view table) {
    return resourcesFolder + "/" + std::string(table) + ".txt";
}

// Reads no rows; it only tells the registry which function parses which table. Load() fills bound
// tables only, so a table that a new handler needs must be bound here or by one of the two Game
// calls below.
void BindParseEntries() {
    Game::RegisterCoreTables();
    Game::RegisterSubsystemTables();
    // The stage tables, which the client binds as its stage loader is installed.
    using Game::StaticDataControl;
    // Name and parser are taken from the same class, here and in the entries below, so that a
    // file's rows reach the class that understands them.
    StaticDataControl::RegisterParseEntry(Game::SceneStaticData::TableName, &Game::SceneStaticData::InitStaticData);
    StaticDataControl::RegisterParseEntry(Game::SceneClassStaticData::TableName,
                                          &Game::SceneClassStaticData::InitStaticData);
    StaticDataControl::RegisterParseEntry(Game::SceneClassStarRewardStaticData::TableName,
                                          &Game::SceneClassStarRewardStaticData::InitStaticData);
    StaticDataControl::RegisterParseEntry(Game::EnergyCostStaticData::TableName,
                                          &Game::EnergyCostStaticData::InitStaticData);
    StaticDataControl::RegisterParseEntry(Game::ActivityStaticData::TableName,
                                          &Game::ActivityStaticData::InitStaticData);
    // The growth plan's rows, which the client binds as its lobby is installed.
    Game::GrowthPlanStaticData::RegisterParseEntry();
    // Binding a table does not make its file required; Required() alone decides what MissingIn()
    // reports.
    StaticDataControl::RegisterParseEntry(Game::CarnivalRewardStaticData::TableName,
                                          &Game::CarnivalRewardStaticData::InitStaticData);
}

} // namespace

// The views point at string literals and the vector is static, so the reference and copies of its
// views stay valid for the whole run.
const std::vector<std::string_view>& DevTables::Required() {
    // Built once, on the first call. Each spelling is part of a file name:
    // "StaticData/CharacterClassRefrence" stands for "CharacterClassRefrence.txt", and respelling
    // it here would make MissingIn() look for another file.
    static const std::vector<std::string_view> tables = {"StaticData/PUBLIC_VARIABLE",
                                                         "StaticData/ITEM",
                                                         "StaticData/SCENE",
                                                         "StaticData/SceneClassStarReward",
                                                         "StaticData/EnergyCost",
                                                         "StaticData/Activity",
                                                         "StaticData/Character",
                                                         "StaticData/CharacterClassRefrence",
                                                         "StaticData/CharacterLevelRefrence",
                                                         "StaticData/SkillUpgrade",
                                                         "StaticData/Star",
                                                         "StaticData/DateExp",
                                                         "StaticData/RoleDate",
                                                         "StaticData/Fashion",
                                                         "StaticData/LevelEvent",
                                                         "StaticData/Equipment",
                                                         "StaticData/EquipClass",
                                                         "StaticData/EquipLevelGroup",
                                                         "StaticData/EquipSubAttrGroup",
                                                         "StaticData/RuneBasic",
                                                         "StaticData/RuneLevelGroup",
                                                         "StaticData/RuneSubAttrGroup",
                                                         "StaticData/Gem",
                                                         "StaticData/GemMergeEvent",
                                                         "StaticData/Pet",
                                                         "StaticData/PetClassRefrence",
                                                         "StaticData/PetQuest",
                                                         "StaticData/ItemExchange",
                                                         "StaticData/NewStore",
                                                         "StaticData/Guild",
                                                         "StaticData/GuildCheckinReward"};
    return tables;
}

// An empty result means that each required file exists, not that its rows can be parsed. With only
// ITEM.txt absent the result is {"StaticData/ITEM"}; a folder that does not exist gives the whole
// list.
std::vector<std::string> DevTables::MissingIn(const std::string& resourcesFolder) {
    std::vector<std::string> missing;
    for (const auto table : Required())
        if (!eng::FileUtil::Exists(FileOf(resourcesFolder, table))) missing.emplace_back(table);
    return missing;
}

int DevTables::Load(const std::string& resourcesFolder) {
    BindParseEntries();
    // The count covers the bound tables and is not compared with Required(), so a caller that
    // depends on the required ones has to ask MissingIn() as well.
    return Game::StaticDataHelper::LoadBoundTables(resourcesFolder);
}

} // namespace devserver
