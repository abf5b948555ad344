#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace Game {

class ItemStaticData;

// One row of the odds list: a section title (Type "5", Name the title), a column header (Type "6") or an item row
// with its rarity, name key, chance text and pick-up mark.
class NewStoreDropInfo {
public:
    static constexpr std::string_view TitleType = "5";
    static constexpr std::string_view HeaderType = "6";

    std::string Rate;
    std::string Rare;
    std::string Name;
    std::string Type;
    int SummonSpe = 0;
    std::vector<std::shared_ptr<ItemStaticData>> ItemList;

    bool IsTitle() const { return Type == TitleType; }
    bool IsHeader() const { return Type == HeaderType; }
    // The rows of ItemList that the item table's version check accepts for that version text.
    std::vector<std::shared_ptr<ItemStaticData>> GetShowItemList(std::string_view inVersion) const;
};

ENG_RECORD_DECLARE(NewStoreDropInfo)

} // namespace Game
