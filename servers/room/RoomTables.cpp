/*
 * Loads the design tables and warms the caches inside their rows. Load registers the parse entries
 * first, then reads the tables bound by them. FillCaches walks the attribute, character, status
 * and scene rows and calls their getters for the side effect alone, so the results are dropped;
 * skills are reached through the characters that name them.
 */
#include "room/RoomTables.h"

#include <cstdint>
#include <mutex>

#include "activities/data/ActivityStaticData.h"
#include "character/data/AttributeStaticData.h"
#include "character/data/CharacterStaticData.h"
#include "combat/data/SkillStaticData.h"
#include "combat/data/StatusStaticData.h"
#include "content/StaticDataControl.h"
#include "content/StaticDataHelper.h"
#include "content/StaticTable.h"
#include "core/client/CoreRegistration.h"
#include "progression/data/SceneStaticData.h"

namespace room {

namespace {

void FillAttribute(const Game::AttributeStaticData& row) {
    row.BONUS_SKILLs();
    row.BonusSkillRows();
    row.Skill_LvUps();
    row.ImmunityStatusAnimationLimitTypes();
    row.ImmunityMap();
}

// No loop walks the skill table itself, so a skill is filled here only when a character row names
// it. An empty or unknown id is skipped without a log line.
void FillSkill(const std::string& id) {
    if (id.empty()) return;
    const auto row = Game::SkillStaticData::GetStaticData(id);
    if (!row) return;
    row->TYPEs();
    row->TypeSet();
    row->Type();
    row->Element();
    row->StatusList();
    row->NetStatusList();
    row->RemoveStatusList();
    row->VersionList();
}

void FillCharacter(const Game::CharacterStaticData& row) {
    row.GetCharacterType();
    if (const auto attribute = row.AttributeStaticData()) FillAttribute(*attribute);
    row.DropList();
    row.CollectTimeList();
    row.CollectEfffectList();
    // The skills a fighter of the row may hit with.
    for (const std::string& skill : row.NormalSkillList())
        FillSkill(skill);
    for (const std::string& skill : row.SkillList())
        FillSkill(skill);
    // Pointers, so that the loop reads the row's own strings instead of copying them into the
    // list.
    for (const std::string* skill : {&row.CollectSkill, &row.DashSkill, &row.ChangeSkill, &row.PowerUpSkill})
        FillSkill(*skill);
}

void FillStatus(const Game::StatusStaticData& row) {
    row.OnEndStatusList();
    row.TYPEs();
    row.TypeSet();
    row.Element();
    row.RESISTANCE_TYPEs();
    row.FX_STATUS_List();
    row.GetAuraWorkStatus();
    row.TagSet();
    if (const auto& attribute = row.AttributeStaticData()) FillAttribute(*attribute);
    row.AddsNoAttributes();
    row.CheckCanHitShellElement(0);
}

void FillScene(const Game::SceneStaticData& row) {
    row.VersionList();
    row.FirstPassDropIDs();
    row.DropIDs();
    row.ProtectionSettingList();
}

} // namespace

int RoomTables::Load(const std::string& resourcesFolder) {
    Game::RegisterCoreTables();
    Game::RegisterSubsystemTables();
    // The scene and activity rows, which the client binds as its stage loader is installed.
    Game::StaticDataControl::RegisterParseEntry(Game::SceneStaticData::TableName,
                                                &Game::SceneStaticData::InitStaticData);
    Game::StaticDataControl::RegisterParseEntry(Game::ActivityStaticData::TableName,
                                                &Game::ActivityStaticData::InitStaticData);
    return Game::StaticDataHelper::LoadBoundTables(resourcesFolder);
}

void RoomTables::FillCaches() {
    // The tables as they were when the caches were last filled (every table's changes counted together).
    static std::mutex mutex;
    // The largest value stands for "never filled", so that the first call does its work even at
    // generation 0.
    static std::uint64_t filled = ~std::uint64_t{0};
    // Held through the whole fill: a second caller waits for the first to finish, then finds the
    // generation unchanged and returns.
    std::lock_guard lock(mutex);
    // Read before the rows are walked, and stored only after. If a table changes midway, say from
    // 7 to 8, filled becomes 7 and the next call fills again; reading it at the end would hide
    // that change.
    const std::uint64_t generation = Game::StaticTableGeneration();
    if (generation == filled) return;
    for (const auto& row : Game::AttributeStaticData::StaticDataMap().Rows())
        if (row) FillAttribute(*row);
    for (const auto& row : Game::CharacterStaticData::StaticDataList())
        if (row) FillCharacter(*row);
    for (const auto& row : Game::StatusStaticData::StaticDataList())
        if (row) FillStatus(*row);
    for (const auto& row : Game::SceneStaticData::Rows())
        if (row) FillScene(*row);
    filled = generation;
}

} // namespace room
