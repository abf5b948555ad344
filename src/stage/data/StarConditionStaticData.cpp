/*
 * Keeps the star conditions of the scenes in one store and finds them by scene, or by scene and
 * star number. InitStaticData fills the store that the lookups read, so it has to run first. Rows
 * keep their condition kind as text, which FunctionTypeOf turns into an enum value through a fixed
 * name list.
 */
#include "stage/data/StarConditionStaticData.h"

#include <utility>

#include "content/DataTable.h"
#include "content/LocalizationText.h"
#include "engine/reflect/Values.h"

namespace Game {

namespace {
using Kind = StarConditionStaticData::EFunctionType;

// A kind added to EFunctionType needs an entry here too, or FunctionTypeOf gives no kind for its
// name. The order is free, but names must differ by more than case because the first match wins.
constexpr std::pair<std::string_view, Kind> kKindNames[] = {
    {"PASS", Kind::PASS},
    {"TIME", Kind::TIME},
    {"HIT", Kind::HIT},
    {"PlayerDead", Kind::PlayerDead},
    {"AIDead", Kind::AIDead},
    {"AllDead", Kind::AllDead},
    {"HPRate", Kind::HPRate},
    {"BattlePlayer", Kind::BattlePlayer},
    {"BattlePlayerCount", Kind::BattlePlayerCount},
    {"OnePlayerClear", Kind::OnePlayerClear},
    {"BattleAICount", Kind::BattleAICount},
    {"BattleAllCount", Kind::BattleAllCount},
    {"BeHurt", Kind::BeHurt},
    {"BeAttackTimes", Kind::BeAttackTimes},
    {"Elem", Kind::Elem},
    {"NoElem", Kind::NoElem},
    {"AllElem", Kind::AllElem},
    {"AllNoElem", Kind::AllNoElem},
    {"NoAI", Kind::NoAI},
    {"AICount", Kind::AICount},
    {"UseSkill", Kind::UseSkill},
    {"SkillKill", Kind::SkillKill},
    {"LastSkill", Kind::LastSkill},
    {"DebuffOnEnemy", Kind::DebuffOnEnemy},
    {"NoTrapHit", Kind::NoTrapHit},
    {"NotFound", Kind::NotFound},
    {"TimeKill", Kind::TimeKill},
    {"TimeHurt", Kind::TimeHurt},
    {"BattlePet", Kind::BattlePet},
    {"PetHurt", Kind::PetHurt},
    {"PetSkillTimes", Kind::PetSkillTimes},
    {"PetNormalAttackTimes", Kind::PetNormalAttackTimes},
    {"PetKillCount", Kind::PetKillCount},
    {"PetLastKill", Kind::PetLastKill},
    {"BreakObject", Kind::BreakObject},
};

// Scene "S1" with star 2 gives "S1#2". The store and the lookup both build their keys here, so the
// two forms cannot drift apart.
std::string KeyOf(const std::string& scene, int star) {
    return scene + "#" + std::to_string(star);
}
} // namespace

StaticTable<StarConditionStaticData>& StarConditionStaticData::Table() {
    static StaticTable<StarConditionStaticData> table{
        std::string(TableName), [](const StarConditionStaticData& row) { return KeyOf(row.SceneID, row.Star); }};
    return table;
}

// "hprate" gives HPRate. An unknown key gives nullopt and not NotFound, which is a listed kind
// with a name of its own.
std::optional<StarConditionStaticData::EFunctionType> StarConditionStaticData::FunctionTypeOf(std::string_view key) {
    for (const auto& [name, kind] : kKindNames)
        if (eng::reflect::EqualsIgnoreCase(name, key)) return kind;
    return std::nullopt;
}

std::string StarConditionStaticData::Desc() const {
    return LocalizationText::Get(DescKey);
}

void StarConditionStaticData::InitStaticData(std::string_view text, bool IsFouce) {
    Table().Fill(text, IsFouce);
}

std::vector<std::shared_ptr<StarConditionStaticData>>
StarConditionStaticData::GetStaticData(const std::string& inSceneID) {
    std::vector<std::shared_ptr<StarConditionStaticData>> rows;
    // Walks the whole table, as the store's key needs a star number too. An unknown scene gives an
    // empty list.
    for (const auto& row : Table().Rows())
        if (row->SceneID == inSceneID) rows.push_back(row);
    return rows;
}

std::shared_ptr<StarConditionStaticData> StarConditionStaticData::GetStaticData(const std::string& inSceneID,
                                                                                int inStar) {
    // The result has to be tested before use, as GetConditionString does.
    return Table().Find(KeyOf(inSceneID, inStar));
}

std::string StarConditionStaticData::GetConditionString(const std::string& inSceneID, int inStar) {
    const auto row = GetStaticData(inSceneID, inStar);
    // An empty result does not prove that the row is missing: a row with an empty DescKey gives
    // one too.
    return row ? row->Desc() : std::string();
}

ENG_RECORD_DEFINE(StarConditionStaticData, ENG_FIELD(SceneID), ENG_FIELD(Star), ENG_FIELD(DescKey),
                  ENG_FIELD(FunctionKey), ENG_FIELD(Value), ENG_FIELD(StrValue))

} // namespace Game
