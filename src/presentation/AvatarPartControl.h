#pragma once

#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/reflect/Reflect.h"
#include "engine/routine/Routine.h"

namespace Game {

class CharacterData;

// The part list of a model assembled from part templates. Once per frame, when the worn parts differ from the
// wanted ones and no assembly has been asked for since the component was shown, it asks for one on the client
// object; the assembly combines nothing during play, so the worn list stays as it is.
class AvatarPartControl : public eng::Component {
public:
    // Names of the part templates the model should wear (designer data).
    std::vector<std::string> PartList;
    // The part list of the last completed assembly.
    std::vector<std::string> NowPartList;
    // An assembly is running.
    bool IsProcessIniting = false;
    // An assembly has been asked for since the component was last shown.
    bool _StartInit = false;

    // Rebuilds the parts from the fighter's data: nothing during play.
    void ResetPart(const CharacterData& /*inCharacterData*/) {}
    bool IsCanChangeAvatar() const { return !IsProcessIniting; }
    // The worn list differs in length from the wanted one, or wears a part the wanted one lacks.
    bool IsNeedUpdate() const;
    // The assembly: ends at its first step without combining anything.
    eng::Routine ProcessInit();

    std::string_view TypeName() const override { return "AvatarPartControl"; }
    void OnEnable() override;
    void Update() override;
};
ENG_RECORD_DECLARE(AvatarPartControl)
ENG_REGISTER_COMPONENT(AvatarPartControl)

} // namespace Game
