#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "character/data/AttributeGroupStaticData.h"
#include "engine/reflect/Reflect.h"

namespace Game {

class BaseBitData;
class StarData;

// The account's star-chart record (AccountData.StarInfo): the star points held and, per role type, the open
// nodes as a bit set in Base64 text (node StarID n is open when bit n is set).
class StarInfo {
public:
    // The chart's first node, open from the start.
    static constexpr const char* StartStarID = "-1";
    // The role type of the one chart the game shows, buys and counts: the chart screen reads and buys its nodes and
    // every role's attribute total adds its open nodes. The server stores bought nodes under it.
    static constexpr const char* ChartRoleType = "";

    static constexpr const char* AIDKey = "_id";
    static constexpr const char* DKPKey = "DKP";

    std::string _id;
    int DKP = 0;
    std::map<std::string, std::string> RoleStarMap;

    // A new bit set of the role type's open nodes (empty without an entry; undecodable text reads as empty).
    BaseBitData GetRoleStarBitData(const std::string& roleType) const;
    // Opens the node under the role type: false for no row or a StarID that is not a decimal integer.
    bool SaveData(const std::string& roleType, const StarData* row);
    // Whether the star id is a decimal integer whose bit is set under the role type.
    bool IsEquip(const std::string& roleType, const std::string& starId) const;
    // The row exists and is not open under its own RoleID.
    bool IsCanEquip(const StarData* row) const;
    // The row exists and is a start node or its parent is open.
    bool IsParentEquip(const StarData* row) const;
    bool IsMeetLevel(const StarData* row, int level) const;
    bool IsMeetDKP(const StarData* row) const;
    // Not open, parent open (or a start node), level and points met.
    bool IsCanUpgrade(const StarData* row, int level) const;
    // Every row of the row's page is a last star or open.
    bool IsCanOpenLastStar(const StarData* row) const;
    // The final row of the row's page, or null.
    static std::shared_ptr<StarData> GetLastStarData(const StarData* row);
    // The open rows of the role type, pages in table order of first appearance, rows in table order.
    std::vector<std::shared_ptr<StarData>> GetEquipStarDatas(const std::string& roleType) const;
    // The bonus of the role type's open nodes, by attribute name: numbers added, texts joined with "-".
    std::map<std::string, AttributeGroupStaticData> GetEquipAttributeGroupDatas(const std::string& roleType) const;

    // A star id as its bit index, when it is a decimal integer.
    static std::optional<int> StarIndex(const std::string& starId);
};

ENG_RECORD_DECLARE(StarInfo)

} // namespace Game
