#pragma once

#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/reflect/Reflect.h"

namespace Game {

class CharacterData;

// The model parts of an avatar fighter (parts combined from the equipment). So far the part lists; building the
// parts from the data lands with the avatar models.
class AvatarPartControl : public eng::Component {
public:
    std::vector<std::string> PartList;
    std::vector<std::string> NowPartList;

    // Rebuilds the parts from the fighter's data (nothing yet).
    void ResetPart(const CharacterData& /*inCharacterData*/) {}

    std::string_view TypeName() const override { return "AvatarPartControl"; }
    bool WantsUpdate() const override { return false; }
};
ENG_RECORD(AvatarPartControl, ENG_FIELD(PartList))
ENG_REGISTER_COMPONENT(AvatarPartControl)

} // namespace Game
