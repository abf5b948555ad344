#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/reflect/Reflect.h"
#include "roles/data/RoleCultivateData.h"

namespace Game {

// One row of "StaticData/CharacterEvent": per character type, how free growth points split into Strength,
// Agility and Stamina, and the status the king fight gives fighters of that type.
class CharacterEvent {
public:
    static constexpr std::string_view TableName = "StaticData/CharacterEvent";

    // A growth attribute with its cap and count; carried with the table, no client rule reads it.
    class AttrCultivate {
    public:
        AttrCultivate(std::string name, int count) : Name(std::move(name)), Count(count) {}
        std::string Name;
        int Max = 0;
        int Count = 0;
    };

    std::string Type;
    float StrRate = 0;
    float AgiRate = 0;
    float StaRate = 0;
    std::string KingStatus;

    // A later row of the same type replaces the earlier one.
    static void InitStaticData(std::string_view text, bool force);
    static void Clear();
    static std::shared_ptr<CharacterEvent> GetStaticData(std::string_view type);
    // The rates times the points; all 0 when the type has no row.
    static RoleCultivateData GetCurrentPointDistribution(std::string_view type, float newPoints);
    // Always all 0, whatever the arguments.
    static RoleCultivateData GetCurrentPointDistribution(std::string_view type, int ownedPoints, int newPoints);
};
ENG_RECORD_DECLARE(CharacterEvent)

} // namespace Game
