/*
 * Turns an attribute row into text for screens and reads the numbers back out of such text. Both
 * listings walk the reflected fields in record order and choose a format by field kind: plain
 * digits for integers, percentages for floats. Equal elemental values are folded beforehand into
 * one MASTER_ALL or RESIST_ALL entry, and the single entries are then skipped. Names stay bare
 * while entries are collected, filtered and compared; the text-key prefix goes on last, since the
 * name lists hold bare names.
 */
#include "character/data/AttributeDisplay.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "character/data/AttributeStaticData.h"
#include "character/data/BonusSkillStaticData.h"
#include "character/data/SharedServices.h"
#include "core/TextFormat.h"
#include "engine/math/Color.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/Values.h"

namespace Game {

namespace {

using eng::reflect::Kind;

// Left out of the value map only. Of these names the comparison text skips just EmbedHole, so a
// SPEED or WEIGHT above zero still gets a line there.
constexpr std::string_view kIgnoreAttrs[] = {"EmbedHole", "SPEED", "Walk_Speed", "WEIGHT",
                                             "IRT_VALUE", "Scale", "Friction"};
// Dropped from the value map unless getBaseRate is set. Spelling and case must equal the record's
// field names.
constexpr std::string_view kBaseRates[] = {"ATK_RATE",        "DEF_RATE",     "HP_RATE",  "CRT_RATE", "CRT_DMG_Rate",
                                           "CRT_Resist_Rate", "DamageReduce", "SPD_RATE", "ATK_SPEED"};
// Fields folded into MASTER_ALL. MASTER_PHYSICAL is not among them and keeps its own entry beside
// the summary.
constexpr std::string_view kMasters[] = {"MASTER_LIGHT", "MASTER_DARK", "MASTER_FIRE",
                                         "MASTER_WATER", "MASTER_WIND", "MASTER_THUNDER"};
constexpr std::string_view kResists[] = {"RESIST_LIGHT", "RESIST_DARK", "RESIST_FIRE",
                                         "RESIST_WATER", "RESIST_WIND", "RESIST_THUNDER"};

template <std::size_t N> bool In(const std::string_view (&list)[N], std::string_view name) {
    return std::find(std::begin(list), std::end(list), name) != std::end(list);
}

// Light must be above zero, so a blank row, whose zeros are equal too, gets no summary. The floats
// are compared exactly: values summed in different orders may miss each other by a rounding step
// and are then listed singly.
bool AllMaster(const AttributeStaticData& r) {
    return r.MASTER_LIGHT > 0 && r.MASTER_LIGHT == r.MASTER_DARK && r.MASTER_LIGHT == r.MASTER_FIRE &&
           r.MASTER_LIGHT == r.MASTER_WATER && r.MASTER_LIGHT == r.MASTER_WIND;
}

bool AllResist(const AttributeStaticData& r) {
    return r.RESIST_LIGHT > 0 && r.RESIST_LIGHT == r.RESIST_DARK && r.RESIST_LIGHT == r.RESIST_FIRE &&
           r.RESIST_LIGHT == r.RESIST_WATER && r.RESIST_LIGHT == r.RESIST_WIND;
}

bool IsInteger(Kind kind) {
    return kind == Kind::Int32 || kind == Kind::Int64;
}

// Widens both integer kinds to 64 bits so they share one path. Call it only where IsInteger holds,
// as any kind but Int32 is read as a 64-bit integer.
std::int64_t IntegerOf(const eng::reflect::FieldDesc& field, const AttributeStaticData& row) {
    return field.type->kind == Kind::Int32 ? field.Ref<int>(&row) : field.Ref<std::int64_t>(&row);
}

std::string DownText(const std::string& amount) {
    return "<color=red>  ▼" + amount + "</color>";
}

std::string UpText(const std::string& amount) {
    return "<color=lime>  ▲" + amount + "</color>";
}

// One line of the comparison text.
struct Line {
    std::string name;
    std::string text;
    // Stays None for the summaries, for BONUS_SKILL and for lines found only in the previous row,
    // which keeps the closing up-mark loops off them.
    enum class Number { None, Integer, Rate } number = Number::None;
    std::int64_t integer = 0;
    float rate = 0;
    // Set once the previous row had a value of the same name; a numbered line still unset at the
    // end is a new gain.
    bool compared = false;
};

// The pointer goes into the vector, and a later push_back may invalidate it, so callers finish
// with it before adding a line. Null means that no line bears the name yet.
Line* FindLine(std::vector<Line>& lines, std::string_view name) {
    for (auto& line : lines) {
        if (line.name == name) return &line;
    }
    return nullptr;
}

// Differences within 0.0001, a hundredth of a percent, count as unchanged and add no mark. Going
// from 0.2 to 0.25 adds an up mark with 5.0%.
void AppendRateDiff(Line& line, float d) {
    if (d < -0.0001f) {
        line.text += DownText(AttributeDisplay::Percent(std::fabs(d)));
    } else if (d > 0.0001f) {
        line.text += UpText(AttributeDisplay::Percent(d));
    }
}

} // namespace

std::string AttributeDisplay::Percent(float value) {
    const float scaled = value * 100.0f;
    // 0.125 is scaled to 12.5 and gives 12.5%; the general float text steps in when the format
    // call yields nothing.
    return TextFormat::TryFormatWith("{0:0.0}", scaled).value_or(TextFormat::GeneralFloat(scaled)) + "%";
}

AttributeDisplay::ValueMap AttributeDisplay::GetAttributeMap(const AttributeStaticData& row, bool isShortName,
                                                             bool getBaseRate) {
    ValueMap collected;
    const bool allMaster = AllMaster(row);
    const bool allResist = AllResist(row);
    // Summaries are added before the walk, so they come ahead of the entries in field order.
    if (allMaster) collected.emplace_back("MASTER_ALL", Percent(row.MASTER_LIGHT));
    if (allResist) collected.emplace_back("RESIST_ALL", Percent(row.RESIST_LIGHT));
    for (const auto& field : eng::reflect::RecordOf<AttributeStaticData>().Fields()) {
        const std::string_view name = field.name;
        if (In(kIgnoreAttrs, name)) continue;
        const Kind kind = field.type->kind;
        // The one text field listed, with its raw text as the value; other text fields match no
        // branch.
        if (name == "SKILLUP") {
            if (!row.SKILLUP.empty()) collected.emplace_back(name, row.SKILLUP);
        } else if (IsInteger(kind)) {
            const std::int64_t value = IntegerOf(field, row);
            if (value > 0) collected.emplace_back(name, std::to_string(value));
        } else if (kind == Kind::Float) {
            if ((allMaster && In(kMasters, name)) || (allResist && In(kResists, name))) continue;
            const float value = field.Ref<float>(&row);
            // Drops zero, negative values and tiny remainders; 0.0001 itself would only print as
            // 0.0%.
            if (value > 0.0001f) collected.emplace_back(name, Percent(value));
        }
    }
    ValueMap result;
    const std::string prefix = isShortName ? "UI_Attribute_Short_" : "UI_Attribute_";
    for (auto& [name, value] : collected) {
        if (!getBaseRate && In(kBaseRates, name)) continue;
        result.emplace_back(prefix + name, std::move(value));
    }
    return result;
}

// Builds the current row's lines, marks them against the previous row, then localizes and joins
// them. An integer of 12 after 15 reads +12 with a down mark of 3; 12 after nothing reads +12 with
// an up mark of 12.
std::string AttributeDisplay::DisplayAttribute(const AttributeStaticData& row, bool isShortName,
                                               const AttributeStaticData* last) {
    std::vector<Line> lines;
    const bool allMaster = AllMaster(row);
    const bool allResist = AllResist(row);
    if (allMaster) lines.push_back({"MASTER_ALL", "+" + Percent(row.MASTER_LIGHT)});
    if (allResist) lines.push_back({"RESIST_ALL", "+" + Percent(row.RESIST_LIGHT)});
    const auto& fields = eng::reflect::RecordOf<AttributeStaticData>().Fields();
    for (const auto& field : fields) {
        const std::string_view name = field.name;
        if (name == "EmbedHole") continue;
        const Kind kind = field.type->kind;
        if (name == "BONUS_SKILL") {
            // A placeholder that reserves the place of the bonus-skill tips in field order. It is
            // added even for an empty list; the output loop then writes nothing for it.
            lines.push_back({std::string(name), std::string()});
        } else if (IsInteger(kind)) {
            const std::int64_t value = IntegerOf(field, row);
            if (value >= 1) {
                Line line{std::string(name), "+" + std::to_string(value)};
                line.number = Line::Number::Integer;
                line.integer = value;
                lines.push_back(std::move(line));
            }
        } else if (kind == Kind::Float) {
            // The search is case-sensitive: it drops the single resists and RESIST_PHYSICAL but
            // keeps CRT_Resist_Rate. Elemental resistance therefore shows here only through
            // RESIST_ALL.
            if ((allMaster && In(kMasters, name)) || (allResist && In(kResists, name)) ||
                name.find("RESIST") != std::string_view::npos) {
                continue;
            }
            const float value = field.Ref<float>(&row);
            if (value > 0.0001f) {
                Line line{std::string(name), "+" + Percent(value)};
                line.number = Line::Number::Rate;
                line.rate = value;
                lines.push_back(std::move(line));
            }
        }
    }
    if (last != nullptr) {
        const AttributeStaticData& prev = *last;
        const bool prevAllMaster = AllMaster(prev);
        // The previous row's all-resist test also asks thunder to match.
        const bool prevAllResist = AllResist(prev) && prev.RESIST_THUNDER == prev.RESIST_LIGHT;
        if (prevAllMaster) {
            if (Line* line = FindLine(lines, "MASTER_ALL")) {
                AppendRateDiff(*line, row.MASTER_LIGHT - prev.MASTER_LIGHT);
            } else {
                lines.push_back({"MASTER_ALL", "+0%" + DownText(Percent(prev.MASTER_LIGHT))});
            }
        }
        if (prevAllResist) {
            if (Line* line = FindLine(lines, "RESIST_ALL")) {
                AppendRateDiff(*line, row.RESIST_LIGHT - prev.RESIST_LIGHT);
            } else {
                lines.push_back({"RESIST_ALL", "+0%" + DownText(Percent(prev.RESIST_LIGHT))});
            }
        }
        for (const auto& field : fields) {
            const std::string_view name = field.name;
            if (name == "EmbedHole") continue;
            const Kind kind = field.type->kind;
            if (IsInteger(kind)) {
                const std::int64_t value = IntegerOf(field, prev);
                if (value < 1) continue;
                if (Line* line = FindLine(lines, name)) {
                    line->compared = true;
                    const std::int64_t d = line->integer - value;
                    if (d < 0) {
                        line->text += DownText(std::to_string(-d));
                    } else if (d > 0) {
                        line->text += UpText(std::to_string(d));
                    }
                } else {
                    // The current row has no such value, so the line starts from +0 and shows the
                    // whole loss. Being appended, it follows the current row's lines.
                    lines.push_back({std::string(name), "+0" + DownText(std::to_string(value))});
                }
            } else if (kind == Kind::Float) {
                if ((prevAllMaster && In(kMasters, name)) || (prevAllResist && In(kResists, name))) continue;
                // The current listing never shows single resists, so comparing the previous row's would only
                // show false drops: they are left out on both sides.
                if (name.find("RESIST") != std::string_view::npos) continue;
                const float value = field.Ref<float>(&prev);
                if (value <= 0.0001f) continue;
                if (Line* line = FindLine(lines, name)) {
                    line->compared = true;
                    AppendRateDiff(*line, line->rate - value);
                } else {
                    lines.push_back({std::string(name), "+0%" + DownText(Percent(value))});
                }
            }
        }
        for (auto& line : lines) {
            if (line.number == Line::Number::Integer && !line.compared) {
                line.text += UpText(std::to_string(line.integer));
            }
        }
        for (auto& line : lines) {
            if (line.number == Line::Number::Rate && !line.compared) {
                line.text += UpText(Percent(line.rate));
            }
        }
    }
    std::string out;
    auto addLine = [&out](const std::string& text) {
        if (!out.empty()) out += "\n";
        out += text;
    };
    const std::string prefix = isShortName ? "UI_Attribute_Short_" : "UI_Attribute_";
    for (const auto& line : lines) {
        if (line.name == "BONUS_SKILL") {
            // Tips come from the current row only, so bonus skills take no part in the comparison.
            // Empty entries and ids without a row add nothing.
            for (const auto& id : row.BONUS_SKILLs()) {
                if (id.empty()) continue;
                if (const auto bonus = BonusSkillStaticData::GetStaticData(id)) addLine(bonus->Tip());
            }
        } else {
            addLine(SharedServices::Localize(prefix + line.name) + " " + line.text);
        }
    }
    // Trims blanks and line breaks at both ends: with the first kept character at 2 and the last
    // at 9, 8 characters are taken. Text made of blanks alone gives an empty string.
    const auto first = out.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const auto lastChar = out.find_last_not_of(" \t\r\n");
    return out.substr(first, lastChar - first + 1);
}

// Numbers stay on the percent scale: 12.5% comes back as 12.5, not 0.125. Keys keep their prefix,
// and for a repeated key the last value that parses wins.
std::map<std::string, float> AttributeDisplay::GetAttributeSourceValue(const ValueMap& values) {
    std::map<std::string, float> result;
    for (const auto& [key, text] : values) {
        std::string number;
        for (char c : text) {
            if (c != '%') number += c;
        }
        float value = 0;
        if (!number.empty() && eng::reflect::SetFromText(eng::reflect::TypeOf<float>(), &value, number)) {
            result[key] = value;
        }
    }
    return result;
}

std::string AttributeDisplay::AddElementColorTag(const std::string& text, const eng::Color& color) {
    auto channel = [](float v) {
        // The clamp holds each channel within 0 to 255, which two hex digits can carry. 0.5 gives
        // 127.5, rounded to 128 and written as 80.
        const long c = std::lround(static_cast<double>(std::clamp(v, 0.0f, 1.0f)) * 255.0);
        return static_cast<unsigned>(c);
    };
    static const char* kHex = "0123456789ABCDEF";
    std::string hex;
    for (unsigned c : {channel(color.r), channel(color.g), channel(color.b)}) {
        hex += kHex[(c >> 4) & 0xF];
        hex += kHex[c & 0xF];
    }
    return "<color=#" + hex + ">" + text + "</color>";
}

} // namespace Game
