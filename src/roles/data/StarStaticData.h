#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "content/StarData.h"

namespace Game {

// The star-chart table "StaticData/Star": its rows (StarData) by role type and page, in table order, and by role
// type and star id.
class StarStaticData {
public:
    static constexpr std::string_view TableName = "StaticData/Star";

    using Rows = std::vector<std::shared_ptr<StarData>>;
    // A role type's pages in the order they first appear in the table, each with its rows in table order.
    using PageMap = std::vector<std::pair<std::string, Rows>>;

    // Fills the pages and the star ids from the table text; returns at once when filled and force is false.
    static void InitStaticData(std::string_view text, bool force);
    static void Clear();
    // role type + "_" + star id.
    static std::string GetID(std::string_view roleType, std::string_view starId);
    // The page's rows, or null when the role type or the page is unknown.
    static const Rows* GetStarDatas(const std::string& roleType, std::string_view page);
    // The role type's pages whose first row's switch is 0 or set in the switch bits (Base64 text); null for an
    // unknown role type.
    static std::shared_ptr<const PageMap> GetStarDatas(const std::string& roleType, const std::string* switchBits);
    // The first row of that role type and star id, or null.
    static std::shared_ptr<StarData> GetStarData(std::string_view roleType, std::string_view starId);
    // The row list holding the row's page, or null.
    static const Rows* PageOf(const StarData& row) { return GetStarDatas(row.RoleID, row.Page); }
};

} // namespace Game
