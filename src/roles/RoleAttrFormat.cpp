/*
 * Turns role numbers into panel text through one path: the percent functions scale the fraction
 * with Percent, then Format applies a pattern. Truncated and DefaultNumber bypass Format and use
 * no pattern.
 */
#include "roles/RoleAttrFormat.h"

#include "character/data/FloatMath.h"
#include "core/TextFormat.h"
#include "engine/base/Log.h"

namespace Game {

namespace {

std::string Format(const char* pattern, float value) {
    // When the pattern fails, the caller still gets the number as plain text, already scaled for
    // percentages but without the sign the pattern would add.
    if (auto text = TextFormat::TryFormatWith(pattern, value)) return std::move(*text);
    eng::log::Error("RoleAttrFormat: the format \"{}\" does not apply", pattern);
    return TextFormat::GeneralFloat(value);
}

float Percent(float fraction) {
    return fraction * 100.0f;
}

} // namespace

std::string RoleAttrFormat::OneDecimalPercent(float fraction) {
    return Format("{0:0.0}%", Percent(fraction));
}

std::string RoleAttrFormat::WholeBlankPercent(float fraction) {
    return Format("{0:0 }%", Percent(fraction));
}

std::string RoleAttrFormat::TwoDecimalPercent(float fraction) {
    return Format("{0:0.00}%", Percent(fraction));
}

std::string RoleAttrFormat::TwoDecimals(float value) {
    return Format("{0:0.00}", value);
}

std::string RoleAttrFormat::CustomOneDecimalPercent(float fraction) {
    // The sign is added outside the pattern, so it survives Format's fallback text.
    return Format("{0:#0.0}", Percent(fraction)) + "%";
}

std::string RoleAttrFormat::CustomTwoDecimals(float value) {
    return Format("{0:#0.00}", value);
}

std::string RoleAttrFormat::Truncated(float value) {
    return std::to_string(FloatMath::TruncToInt64(value));
}

std::string RoleAttrFormat::DefaultNumber(float value) {
    return TextFormat::GeneralFloat(value);
}

} // namespace Game
