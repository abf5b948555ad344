#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace Game {

// The summon special setting: '-'-separated store id lists. A product in Only offers its special offers once.
class NewStoreSummonSpecialLoopAndOnlySetting {
public:
    std::string _id;
    std::string Loop;
    std::string Only;

    // The lists split on '-'; none when the text is empty.
    std::optional<std::vector<std::string>> LoopList() const;
    std::optional<std::vector<std::string>> OnlyList() const;
    // Whether Only names the product.
    bool IsOnly(const std::string& inStoreID) const;
};

ENG_RECORD_DECLARE(NewStoreSummonSpecialLoopAndOnlySetting)

} // namespace Game
