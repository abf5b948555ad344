#include "combat/CharacterStatusControl.h"

#include <algorithm>
#include <vector>

#include "character/CharacterData.h"
#include "combat/CharacterControl.h"
#include "combat/StatusData.h"
#include "combat/StatusStaticData.h"

namespace Game {

void CharacterStatusControl::Init() {
    ChangeCharacterStaticData.reset();
}

void CharacterStatusControl::AddStatusNoNetSync(const std::shared_ptr<StatusStaticData>& row,
                                                Game::CharacterControl* /*source*/, const SkillStaticData* /*skill*/) {
    Game::CharacterControl* fighter = CharacterControl.Get();
    if (!row || !fighter || !fighter->CharacterData) return;
    auto status = std::make_shared<StatusData>(row);
    fighter->CharacterData->AddStatus(status, nullptr);
}

void CharacterStatusControl::RemoveStatus(const std::string& stackType) {
    Game::CharacterControl* fighter = CharacterControl.Get();
    if (!fighter || !fighter->CharacterData || stackType.empty()) return;
    const auto it = fighter->CharacterData->StatusMap.find(stackType);
    if (it == fighter->CharacterData->StatusMap.end() || !it->second) return;
    const auto status = it->second;
    fighter->CharacterData->RemoveStatus(status, nullptr);
}

void CharacterStatusControl::RemoveAllStatus() {
    Game::CharacterControl* fighter = CharacterControl.Get();
    if (!fighter || !fighter->CharacterData) return;
    std::vector<std::shared_ptr<StatusData>> all;
    for (const auto& [stackType, status] : fighter->CharacterData->StatusMap)
        if (status) all.push_back(status);
    for (const auto& status : all)
        for (int stacks = std::max(1, status->StackCount); stacks > 0; --stacks)
            fighter->CharacterData->RemoveStatus(status, nullptr);
}

void CharacterStatusControl::RemoveAllBadStatus() {
    Game::CharacterControl* fighter = CharacterControl.Get();
    if (!fighter || !fighter->CharacterData) return;
    std::vector<std::shared_ptr<StatusData>> bad;
    for (const auto& [stackType, status] : fighter->CharacterData->StatusMap) {
        const auto row = status ? status->StatusStaticData() : nullptr;
        if (row && !row->IsBuff) bad.push_back(status);
    }
    for (const auto& status : bad) {
        // One call per stack: RemoveStatus takes one stack off.
        for (int stacks = std::max(1, status->StackCount); stacks > 0; --stacks)
            fighter->CharacterData->RemoveStatus(status, nullptr);
    }
}

} // namespace Game
