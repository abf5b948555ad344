#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Game {

// The older room layer's character link. So far the local character (none unless that layer runs) and its wave
// switch for the other peers, kept as sent until that layer's transport lands.
class NetCharacter : public eng::Component {
public:
    static inline eng::Ref<NetCharacter> MainCharacter;

    // Wave switches asked so far: enable flag, wave name, reference id.
    std::vector<std::tuple<bool, std::string, std::string>> SentWaveSwitches;

    // Asks the layer to enable or disable the wave on the other peers.
    void CallCmdEnableWave(bool inEnable, const std::string& inWaveName, const std::string& inReference) {
        SentWaveSwitches.emplace_back(inEnable, inWaveName, inReference);
    }

    std::string_view TypeName() const override { return "NetCharacter"; }
    bool WantsUpdate() const override { return false; }
};
ENG_REGISTER_HEADER_COMPONENT(NetCharacter)

} // namespace Game
