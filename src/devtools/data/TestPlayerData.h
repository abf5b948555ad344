#pragma once

#include <string>

#include "engine/reflect/Reflect.h"

namespace Game {

// The settings asset "TestPlayerData": the key of the test player in use and the JSON text of the test players.
class TestPlayerData {
public:
    static constexpr const char* AssetName = "TestPlayerData";

    std::string CurrentKey;
    std::string JsonData;
};

ENG_RECORD(TestPlayerData, ENG_FIELD(CurrentKey), ENG_FIELD(JsonData))

} // namespace Game
