/*
 * Answers the AI's questions about fighters and keeps no state between calls. Both searches walk a
 * fresh copy of the stage's fighter list and return the fighter itself, so without a battle stage
 * they find nothing. The skill look-up turns an index into an id by trying the fighter's lists in
 * a fixed order, then resolves that id in the skill table.
 */
#include "combat/AIUtility.h"

#include <cstddef>
#include <vector>

#include "character/data/CharacterData.h"
#include "character/data/CharacterStaticData.h"
#include "combat/CharacterControl.h"
#include "combat/data/SkillStaticData.h"
#include "content/DataTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "stage/BattleStageControl.h"
#include "stage/WaveControl.h"

namespace Game {

std::vector<CharacterControl*> AIUtility::Fighters() {
    BattleStageControl* stage = BattleStageControl::Instance();
    return stage ? stage->CharacterMap.Items() : std::vector<CharacterControl*>{};
}

float AIUtility::HPRate(const CharacterControl& inFighter) {
    const CharacterData* data = inFighter.CharacterData.get();
    if (!data) return 0;
    // Without attributes the maximum counts as 0, so any HP left gives a very large rate: 5 HP
    // yields about 50000.
    const std::int64_t max = data->Attr ? data->MaxHP() : 0;
    return static_cast<float>(data->NowHP()) / (max == 0 ? 0.0001f : static_cast<float>(max));
}

CharacterControl* AIUtility::GetClosestTarget(const CharacterControl& inFinder) {
    CharacterControl* best = nullptr;
    // Comparing squares spares the root. The starting value caps the search at about 3162 units.
    float bestSqr = 10000000.0f;
    const eng::Vector3 from = inFinder.transform().position();
    for (CharacterControl* fighter : Fighters()) {
        // The camp test also rules out the finder itself.
        if (fighter->IsDead() || !fighter->gameObject().activeInHierarchy() || fighter->IsHidden ||
            !fighter->Visible() || fighter->Camp == inFinder.Camp)
            continue;
        const float sqr = eng::Vector3::SqrDistance(from, fighter->transform().position());
        if (sqr < bestSqr) {
            bestSqr = sqr;
            best = fighter;
        }
    }
    return best;
}

CharacterControl* AIUtility::GetCharacterByName(const std::string& inName, bool DeadIgnore, bool FuzzyMatch) {
    for (CharacterControl* fighter : Fighters()) {
        const std::string& name = fighter->gameObject().name();
        // Both branches answer "does not match". With FuzzyMatch an empty inName is found in every
        // name.
        if (FuzzyMatch ? name.find(inName) == std::string::npos : name != inName) continue;
        if (fighter->WaveControl && !fighter->WaveControl->WaveEnable) continue;
        if (DeadIgnore && fighter->IsDead()) continue;
        return fighter;
    }
    return nullptr;
}

std::shared_ptr<SkillStaticData> AIUtility::GetSkill(const CharacterControl& inFighter, int inIndex,
                                                     bool IsNormalSkill) {
    // A negative index fits no list, so it goes straight to the row with that id, such as "-1".
    if (inIndex < 0) return SkillStaticData::GetStaticData(std::to_string(inIndex));
    const auto index = static_cast<std::size_t>(inIndex);
    const CharacterData* data = inFighter.CharacterData.get();
    const auto row = data ? data->CharacterStaticData() : nullptr;
    // The character row's lists (a missing cell counts as an empty list) and the fighter's hot keys.
    const auto listOf = [](const std::string& cell) {
        return cell.empty() ? std::vector<std::string>{} : DataTable::SplitList(cell);
    };
    const std::vector<std::string> normals = row ? listOf(row->NormalSkills) : std::vector<std::string>{};
    const std::vector<std::string> skills = row ? listOf(row->Skills) : std::vector<std::string>{};
    std::string id;
    // The index is not rebased between lists: with two normal skills, index 2 asks for the third
    // hot key, and for the third entry of Skills only when there are fewer than three hot keys.
    if (IsNormalSkill && index < normals.size()) {
        id = normals[index];
    } else if (data && index < data->SkillHotKeyList().size()) {
        id = data->SkillHotKeyList()[index];
    } else if (index < skills.size()) {
        id = skills[index];
    }
    if (!id.empty())
        if (auto skill = SkillStaticData::GetStaticData(id)) return skill;
    return SkillStaticData::GetStaticData(std::to_string(inIndex));
}

} // namespace Game
