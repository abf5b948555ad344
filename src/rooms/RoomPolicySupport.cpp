/*
 * Helpers that read loosely typed room messages and apply them to the running stage. Numbers may
 * arrive as JSON numbers or as text, and input that cannot be read is logged, not thrown on by the
 * number parsing. A missing stage or level is tolerated.
 */
#include "rooms/RoomPolicySupport.h"

#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "net/json/JsonSerializer.h"
#include "rooms/GNetCharacter.h"
#include "rooms/data/KingScoreSyncData.h"
#include "rooms/data/NetCharacterInfo.h"
#include "stage/BattleStageControl.h"
#include "stage/LevelDesignControl.h"
#include "stage/StageTimeControl.h"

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
        // The whole text has to be consumed: "12.5" gives 12.5, while "12s" stops at the s and an
        // empty text consumes nothing, so both give none.
        if (end != text.c_str() && *end == '\0') return value;
    }
    return std::nullopt;
}

std::shared_ptr<KingScoreSyncData> ScoreSyncOf(const nlohmann::ordered_json& inSync) {
    auto data = JsonSerializer::Deserialize<KingScoreSyncData>(inSync);
    if (!data) eng::log::Warning("room: a score sync that cannot be read");
    return data;
}

bool ApplyStageTime(const nlohmann::ordered_json& inTime) {
    LevelDesignControl* level = Level();
    const auto seconds = NumberOf(inTime);
    if (!seconds)
        eng::log::Warning("room: a stage time that is no number: {}", eng::log::Outside(inTime.dump(), 40));
    else if (level && level->StageTimeControl)
        level->StageTimeControl->SetFinishTime(static_cast<float>(*seconds));
    // The result tells whether a clock exists, not whether the time was applied: an unreadable
    // value leaves the clock unchanged and still returns true.
    return level && level->StageTimeControl;
}

bool IsAIPlayer(const GNetCharacter& inCharacter) {
    return inCharacter.Info && inCharacter.Info->IsAI && !inCharacter.Info->IsMonster;
}

} // namespace Game::RoomPolicySupport
