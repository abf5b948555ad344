#include "rooms/RoomPolicySupport.h"

#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "rooms/GNetCharacter.h"
#include "rooms/NetCharacterInfo.h"
#include "stage/BattleStageControl.h"
#include "stage/LevelDesignControl.h"

namespace Game::RoomPolicySupport {

LevelDesignControl* Level() {
    BattleStageControl* stage = BattleStageControl::Instance();
    return stage ? stage->LevelDesignControl.Get() : nullptr;
}

std::optional<double> NumberOf(const nlohmann::ordered_json& inValue) {
    if (inValue.is_number()) return inValue.get<double>();
    if (inValue.is_string()) {
        const std::string& text = inValue.get_ref<const std::string&>();
        char* end = nullptr;
        const double value = std::strtod(text.c_str(), &end);
        if (end != text.c_str() && *end == '\0') return value;
    }
    return std::nullopt;
}

bool IsAIPlayer(const GNetCharacter& inCharacter) {
    return inCharacter.Info && inCharacter.Info->IsAI && !inCharacter.Info->IsMonster;
}

} // namespace Game::RoomPolicySupport
