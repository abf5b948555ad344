#pragma once

#include <string>

#include "engine/base/DateTime.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// The player's progress in the regular tower: the highest floor cleared (0 for none) and when the record was made.
class UnlimitedTowerData {
public:
    // The name of the floor field; the developer tools' floor pass sends it as a key.
    static constexpr const char* LayerKey = "Layer";

    std::string _id;
    eng::DateTime Date;
    int Layer = 0;

    // A fresh record: now on the game clock, no floor cleared.
    void Refresh();
};

ENG_RECORD_DECLARE(UnlimitedTowerData)

} // namespace Game
