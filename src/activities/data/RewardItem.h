#pragma once

#include <memory>
#include <string>

#include "content/LanguageStringList.h"
#include "engine/reflect/Reflect.h"

namespace Game {

class ItemStaticData;

// A reward row of the server-table events: the row's number in its table (claims and records name it), an item
// id and count, an optional icon of its own, and display names (a plain one, carried only, and a per-language
// one).
class RewardItem {
public:
    int IndexID = 0;
    std::string ID;
    int Count = 0;
    std::string Icon;
    std::string Name;
    LanguageStringList Name_Lang;

    // The item-table row of ID, or null.
    std::shared_ptr<Game::ItemStaticData> ItemStaticData() const;
    // The row's localized name; empty for an unknown item.
    std::string ItemName() const;
    // The row's id name; empty for an unknown item.
    std::string SelectItemName() const;
    // The item-icon folder's "Icon/Item/" + Icon when the row has an icon of its own, else the item's icon (empty
    // for an unknown item).
    std::string IconFullName() const;
    // "<item name>(<ID>) X <Count>".
    std::string Name_ID_Count() const;
    // What screens show: Name_Lang in the current language, else the item's name.
    std::string ShownName() const;

    static constexpr const char* ItemIconFolder = "Icon/Item/";
};
ENG_RECORD_DECLARE(RewardItem)

} // namespace Game
