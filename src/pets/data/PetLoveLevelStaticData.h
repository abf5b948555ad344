#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/reflect/Reflect.h"

namespace Game {

class ItemStaticData;

// One affection level of the pets ("StaticData/PetLoveLevel"): the total affection at which a pet leaves it.
class PetLoveLevelStaticData {
public:
    int LoveLevel = 0;
    int LoveValue = 0;
    std::string ItemID;
    int ItemNumber = 0;

    static void InitStaticData(std::string_view text, bool force);
    // The row of that level, or null.
    static std::shared_ptr<PetLoveLevelStaticData> GetStaticData(int level);

    // The item row of ItemID, looked up on every call.
    std::shared_ptr<Game::ItemStaticData> ItemStaticData() const;
};
ENG_RECORD_DECLARE(PetLoveLevelStaticData)

} // namespace Game
