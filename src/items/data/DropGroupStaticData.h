#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Reflect.h"
#include "items/data/DropRollResult.h"

namespace Game {

class BaseBitData;
class ItemStaticData;

// A row of "StaticData/DropGroup": one weighted item of a group; a group gives at most one item per roll.
class DropGroupStaticData {
public:
    using RowList = std::vector<std::shared_ptr<DropGroupStaticData>>;

    std::string ITEM = "0";
    std::string GROUP = "0";
    int MINCOUNT = 0;
    int MAXCOUNT = 1;
    float PROBABILITY = 0;

    static void InitStaticData(std::string_view inDataText, bool IsFouce);
    // The group's rows, or a new empty list.
    static RowList GetStaticData(const std::string& inID);
    // None for a group without rows; otherwise its rows as one run per GROUP value.
    static std::optional<std::vector<RowList>> GetStaticListByGroup(const std::string& inID);
    // Rolls "-"-separated group ids (each id once per mention) into item id and amount.
    static DropAmounts RandDropData(const std::string& inDropIDs, std::string_view inVersionInfo,
                                    const std::set<std::string>* inIgnoreSet);
    static DropAmounts RandDropData(const std::string& inDropIDs, const BaseBitData& versionBits,
                                    const std::set<std::string>* inIgnoreSet);

    // The item row of ITEM, or null.
    std::shared_ptr<Game::ItemStaticData> ItemStaticData() const;
};
ENG_RECORD_DECLARE(DropGroupStaticData)

} // namespace Game
