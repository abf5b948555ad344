#pragma once

#include <cstdint>
#include <string>

namespace Game {

// The number formats of the role panels, all in one place. A "fraction" is a stored rate (0.1234 for 12.34 %); it
// is multiplied by 100 as a 32-bit float before formatting, as the panels do. Every format goes through TextFormat.
//
//   OneDecimalPercent       "{0:0.0}%"   0.1234 -> "12.3%"     0.05 -> "5.0%"
//   WholeBlankPercent       "{0:0 }%"    0.1234 -> "12 %"      0.25 -> "25 %"   0.125 -> "13 %"
//   TwoDecimalPercent       "{0:0.00}%"  0.1234 -> "12.34%"
//   TwoDecimals             "{0:0.00}"   0.1234 -> "0.12"
//   CustomOneDecimalPercent "#0.0" + "%" 0.1234 -> "12.3%"
//   CustomTwoDecimals       "#0.00"      0.1234 -> "0.12"
//   Truncated               cut toward zero, written as an integer: 1234.9 -> "1234"
//   DefaultNumber           a float's default text (up to 7 significant digits): 1234.5 -> "1234.5"
class RoleAttrFormat {
public:
    static std::string OneDecimalPercent(float fraction);
    static std::string WholeBlankPercent(float fraction);
    static std::string TwoDecimalPercent(float fraction);
    static std::string TwoDecimals(float value);
    static std::string CustomOneDecimalPercent(float fraction);
    static std::string CustomTwoDecimals(float value);
    static std::string Truncated(float value);
    static std::string Integer(std::int64_t value) { return std::to_string(value); }
    static std::string DefaultNumber(float value);
};

} // namespace Game
