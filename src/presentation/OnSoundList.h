#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// The sounds of a sound-list template, one of which a sound-link event plays at random: clip names (under
// "Sound/") and audio-source template paths (under "Sound/"), the sources taking precedence.
class OnSoundList : public eng::Component {
public:
    std::vector<std::string> SoundList;
    std::vector<std::string> SourceList;

    std::string_view TypeName() const override { return "OnSoundList"; }
    bool WantsUpdate() const override { return false; }
};
ENG_RECORD(OnSoundList, ENG_FIELD(SoundList), ENG_FIELD(SourceList))
ENG_REGISTER_HEADER_COMPONENT(OnSoundList)

} // namespace Game
