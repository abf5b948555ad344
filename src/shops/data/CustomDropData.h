#pragma once

#include <memory>
#include <string>

#include "engine/reflect/Reflect.h"

namespace Game {

class ItemStaticData;

// One item line of a gift: the client shows ITEM with MINCOUNT, in ShowIndex order; the rest is carried.
class CustomDropData {
public:
    int ShowIndex = 0;
    std::string ID;
    std::string GROUP;
    std::string ITEM;
    int MINCOUNT = 0;
    int MAXCOUNT = 1;
    float PROBABILITY = 0;

    std::shared_ptr<ItemStaticData> GetItemStaticData() const;
};

ENG_RECORD_DECLARE(CustomDropData)

} // namespace Game
