#pragma once

#include <string>
#include <vector>

#include "engine/reflect/Reflect.h"
#include "shops/data/CustomDropData.h"
#include "shops/data/CustomGiftInfo.h"

namespace Game {

// A gift that gift-store products sell: its info and its item lines.
class CustomGiftData {
public:
    CustomGiftInfo Info;
    std::vector<CustomDropData> DropList;

    const std::string& DropID() const { return Info._id; }
};

ENG_RECORD(CustomGiftData, ENG_FIELD(Info), ENG_FIELD(DropList))

} // namespace Game
