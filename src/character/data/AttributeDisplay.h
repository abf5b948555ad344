#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace eng {
struct Color;
}

namespace Game {

class AttributeStaticData;

// The display walks over an attribute row: the value map that screens localize and lay out, the comparison text
// with up and down marks, the numbers back from a value map and the colour tag. AttributeStaticData forwards its
// display operations here.
class AttributeDisplay {
public:
    using ValueMap = std::vector<std::pair<std::string, std::string>>;

    // Text key ("UI_Attribute_" or "UI_Attribute_Short_" + field name) to value text, in field order.
    static ValueMap GetAttributeMap(const AttributeStaticData& row, bool isShortName, bool getBaseRate);
    // Localized lines of the row, compared with the previous row when one is given.
    static std::string DisplayAttribute(const AttributeStaticData& row, bool isShortName,
                                        const AttributeStaticData* last);
    // The numbers of a value map with every "%" removed; entries that do not parse are left out.
    static std::map<std::string, float> GetAttributeSourceValue(const ValueMap& values);
    // "<color=#RRGGBB>" + text + "</color>".
    static std::string AddElementColorTag(const std::string& text, const eng::Color& color);
    // "{0:0.0}%" of value x 100.
    static std::string Percent(float value);
};

} // namespace Game
