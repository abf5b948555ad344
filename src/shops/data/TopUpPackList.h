#pragma once

#include <vector>

#include "engine/reflect/Reflect.h"
#include "shops/data/TopUpPack.h"

namespace Game {

// The store's top-up packs: the built-in settings asset "TopUpPacks", read once per run of the client services.
// A missing or unreadable asset is logged and reads as no packs.
class TopUpPackList {
public:
    static constexpr const char* AssetName = "TopUpPacks";

    std::vector<TopUpPack> Packs;

    static const TopUpPackList& Instance();
};
ENG_RECORD_DECLARE(TopUpPackList)

} // namespace Game
