#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace Game {

class SkillStaticData;

// One numbered trigger of a skill ("StaticData/SKILL_TRIGGER"), keyed by skill id and INDEX: the missiles it
// creates and the damage terms of their hits.
class SkillTriggerStaticData {
public:
    std::string SKILL_ID = "0";
    int INDEX = 0;
    std::string MISSILE_NAME;
    int MISSILE_COUNT = 0;
    int ANGLE = 0;
    int BIND_TYPE = 0;
    float DMG_RATE = 0;
    int DMG_CONSTANT = 0;
    float DMG_MaxHpRate = 0;
    // Chance that the statuses land on a hit; an empty or "0" cell keeps 1.
    float PROBABILITY = 1;
    std::string STATUS_IDs;
    int IS_CONTINUE = 0;
    float FREQUENCY = 0;
    float FLY_VALUE = 0;
    float IRT_VALUE = 0;
    std::string WARNINGEFFECT;
    // Seconds after the skill starts at which the trigger fires by itself; 0 leaves it to animation events.
    float DELAY_MSTIME = 0;
    bool IsOnlyBoss = false;
    int MaxDamageRate = 0;

    // The missile stays with its user (BIND_TYPE 1) / carries its user along (BIND_TYPE 2).
    bool IsBindPlayer() const { return BIND_TYPE == 1; }
    bool IsBindMissile() const { return BIND_TYPE == 2; }
    // The missile hits continuously.
    bool IsContinue() const { return IS_CONTINUE == 1; }
    // A carrying missile that deals nothing: it only moves its user.
    bool IsPureMoveMissile() const {
        return BIND_TYPE == 2 && IS_CONTINUE == 1 && DMG_RATE <= 0 && DMG_CONSTANT == 0 && DMG_MaxHpRate == 0;
    }

    static void InitStaticData(std::string_view text, bool force);
    // The trigger of that skill and index, or null.
    static std::shared_ptr<SkillTriggerStaticData> GetStaticData(const std::string& skillId, int index);
    // Every trigger of the skill, sorted by index (a new list each call).
    static std::vector<std::shared_ptr<SkillTriggerStaticData>> GetTriggerStaticDataList(const std::string& skillId);

    // The owning skill row, or null (cached).
    std::shared_ptr<Game::SkillStaticData> SkillStaticData() const;
    // The same row without a shared copy.
    const Game::SkillStaticData* KeptSkillRow() const;
    // The skill table's row of SKILL_ID as SkillStaticData::GetStaticData answers it, without a shared copy: kept
    // while the tables and the id are those it was looked up with (main thread).
    const Game::SkillStaticData* SkillRow() const;
    // STATUS_IDs split at "-" without empty entries, cached.
    const std::vector<std::string>& StatusList() const;

private:
    mutable std::shared_ptr<Game::SkillStaticData> _SkillStaticData;
    struct TableSkill {
        std::uint64_t generation = ~std::uint64_t{0};
        std::string id;
        std::shared_ptr<Game::SkillStaticData> row;
    };
    mutable TableSkill tableSkill_;
    mutable std::optional<std::vector<std::string>> m_StatusList;
};
ENG_RECORD_DECLARE(SkillTriggerStaticData)

// A numbered visual effect of a skill ("StaticData/SkillEffectTriggerStaticData"), played by the effect event of
// that index while the skill runs.
class SkillEffectTriggerStaticData {
public:
    std::string SkillID = "0";
    int Index = 0;
    std::string Effect;

    static void InitStaticData(std::string_view text, bool force);
    static std::shared_ptr<SkillEffectTriggerStaticData> GetStaticData(const std::string& skillId, int index);
};
ENG_RECORD_DECLARE(SkillEffectTriggerStaticData)

} // namespace Game
