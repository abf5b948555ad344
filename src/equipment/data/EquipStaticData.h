#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "character/data/AttributeData.h"
#include "content/StaticTable.h"
#include "engine/reflect/Reflect.h"

namespace eng {
class Random;
}

namespace Game {

class EquipData;

// A row of "StaticData/Equipment": one equipment piece (the `Value` of the piece's item row names it). A later row
// of an ID replaces the earlier one; the table is reloaded on every fill, forced or not.
class EquipStaticData {
public:
    static constexpr std::string_view TableName = "StaticData/Equipment";

    std::string ID;
    std::string SetID;
    std::string LevelGroup;
    std::string ClassGroup;
    std::string MajorAttrGroup;
    std::string SubAttrGroup;
    int SubAttrCount = 0;
    // One gem-hole kind per hole, '-' between them.
    std::string GemHole;
    std::string AttributesInfo;
    std::string Tags;
    std::string TeamAttribute;
    std::string BaseAttribute;
    std::string LevelAttribute;
    std::string LevelRefrenceID;
    float AttributeRate = 1;

    static StaticTable<EquipStaticData>& Table();
    static void InitStaticData(std::string_view text, bool IsFouce);
    static std::shared_ptr<EquipStaticData> GetStaticData(const std::string& id);
    // Among the rows of the class group that have holes, in table order, the hole list of the first with the
    // most holes; an empty list when there is none. The list is the row's own.
    static const std::vector<int>& GetMaxClassHoleList(const std::string& classGroup);

    // A new record of a piece nobody owns yet: level 1, no experience, a fresh sub-attribute draw of the row's
    // group and one free gem entry per hole; null for an unknown equipment id. Draws from the shared generator,
    // or from `random` (a thread other than the main thread brings its own).
    static std::shared_ptr<EquipData> CreateEquipData(const std::string& equipId, const std::string& itemId);
    static std::shared_ptr<EquipData> CreateEquipData(const std::string& equipId, const std::string& itemId,
                                                      eng::Random& random);

    // GemHole's non-empty parts as whole numbers. Built when the table loads (so the row is read-only afterwards
    // and any thread may read it), or on first use for a row made elsewhere; a part that is not a whole number is
    // left out (the load logs it).
    const std::vector<int>& HoleList() const;
    // The localized AttributesInfo.
    std::string ItemAttributesInfo() const;
    // A new attribute set holding the BaseAttribute row at AttributeRate (nothing for no row).
    AttributeData BaseAttributeStaticData() const;

private:
    mutable std::vector<int> _GemHoleList;
    mutable bool holeListBuilt_ = false;
};
ENG_RECORD_DECLARE(EquipStaticData)

} // namespace Game
