#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace Game {

class CharacterStaticData;

// One row of "StaticData/RoleSound": the voice lines of a role for one trigger (the sound name an animation
// event passes), keyed by ID = RoleID + "_" + TriggerID; a repeated ID replaces the earlier row.
class RoleSoundStaticData {
public:
    static constexpr std::string_view TableName = "StaticData/RoleSound";

    std::string RoleID = "0";
    std::string TriggerID;
    // Voice names joined by '-'.
    std::string Sounds;

    std::string ID() const { return RoleID + "_" + TriggerID; }
    // Sounds split on '-', on first use.
    const std::vector<std::string>& GetSounds() const;

    static void InitStaticData(std::string_view text, bool force);
    // The row of the role and trigger, or null.
    static std::shared_ptr<RoleSoundStaticData> GetStaticData(const std::string& roleId, const std::string& trigger);
    // One voice, each equally likely (the shared generator), as the template path
    // "Sound/player/<MODEL_NAME>/<name>_AudioSource"; empty text for an empty entry or row.
    std::string GetRandomSound(const CharacterStaticData& character) const;

private:
    mutable std::optional<std::vector<std::string>> _Sounds;
};
ENG_RECORD_DECLARE(RoleSoundStaticData)

} // namespace Game
