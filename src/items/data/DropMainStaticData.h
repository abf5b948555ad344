#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Reflect.h"
#include "items/data/DropRollResult.h"

namespace Game {

class BaseBitData;
class ItemStaticData;

// A row of "StaticData/DropMain": one way a drop id gives items. Many rows share one id. Holds the client-side
// drop roll and the queries over what a drop id can give; every draw comes from the shared generator in a fixed
// order.
class DropMainStaticData {
public:
    enum class eDropType { Drop = 0, Tag = 1, Item = 2 };
    using RowList = std::vector<std::shared_ptr<DropMainStaticData>>;
    using ItemList = std::vector<std::shared_ptr<Game::ItemStaticData>>;
    using TagQuery = std::vector<std::vector<std::string>>;

    std::string ID;
    // "Drop", "Tag" or "Item", compared exactly; any other text gives nothing.
    std::string DropType;
    // Item row: an item id. Tag row: a tag query. Drop row: "-"-separated group ids.
    std::string DropRefrence = "0";
    float Rate = 0;
    int Count = 1;
    int Min = 0;
    int Max = 0;

    static void InitStaticData(std::string_view inDataText, bool IsFouce);
    // The rows of a drop id, or null.
    static const RowList* GetStaticData(const std::string& inID);

    // Alternatives separated by "|", each a list of tags separated by "-"; nothing trimmed, empty parts kept.
    static TagQuery GetTagsByString(std::string_view inTagsString);
    // The row's parse of DropRefrence, made on first use and kept.
    const TagQuery& Tags() const;

    // Item rows in table order that match the query, pass the version check and are not ignored.
    static ItemList GetTagItems(const TagQuery& inTags, std::string_view inVersionInfo,
                                const std::set<std::string>* inIgnoreSet);
    // At most inCount of them, the others removed at random; survivors keep table order.
    static ItemList GetTagItems(const TagQuery& inTags, int inCount, std::string_view inVersionInfo,
                                const std::set<std::string>* inIgnoreSet);

    // Rolls "-"-separated drop ids into one result.
    static DropRollResult RandDropData(const std::string& inDropIDs, std::string_view inVersionInfo,
                                       const std::set<std::string>* inIgnoreSet);
    // Each item's counts summed into one.
    static DropAmounts GetMergeData(const DropRollResult& inData);
    // Every item row the drop id can give (extra rows aside), each once, in the order found.
    static ItemList GetAllDropItems(const std::string& inDropID, std::string_view inVersionInfo);
    static bool IsContainsItem(const std::string& inDropID, const std::string& inItemID,
                               std::string_view inVersionInfo);

private:
    static ItemList TagItems(const TagQuery& tags, const BaseBitData& bits, const std::set<std::string>* ignore);
    static ItemList TagItems(const TagQuery& tags, int count, const BaseBitData& bits,
                             const std::set<std::string>* ignore);

    mutable std::shared_ptr<TagQuery> tags_;
};
ENG_RECORD_DECLARE(DropMainStaticData)

} // namespace Game
