/*
 * Keeps one table of layer names for the whole process, built on first use; lookups by number,
 * lookups by name and mask building all read it. Numbers outside 0 to 31 are turned away before
 * the table is indexed. The table has no lock, so a rename must not overlap with reads on other
 * threads.
 */
#include "engine/core/Layers.h"

#include <array>

namespace eng {

namespace {
std::array<std::string, Layers::kCount>& Names() {
    static std::array<std::string, Layers::kCount> names = [] {
        std::array<std::string, Layers::kCount> n{};
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}
} // namespace

const std::string& Layers::Name(int layer) {
    static const std::string empty;
    if (layer < 0 || layer >= kCount) return empty;
    return Names()[static_cast<std::size_t>(layer)];
}

int Layers::FromName(std::string_view name) {
    // Layers without a name hold empty strings, so an empty name would otherwise match the first
    // of them, layer 3 at the start.
    if (name.empty()) return -1;
    for (int i = 0; i < kCount; ++i)
        if (Names()[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

void Layers::SetName(int layer, std::string name) {
    if (layer < 0 || layer >= kCount) return;
    Names()[static_cast<std::size_t>(layer)] = std::move(name);
}

std::uint32_t Layers::Mask(std::initializer_list<std::string_view> names) {
    std::uint32_t mask = 0;
    // "Water" and "UI" give 0x10 | 0x20 = 0x30. The unsigned 1u keeps the shift well defined up to
    // bit 31.
    for (auto n : names)
        if (int l = FromName(n); l >= 0) mask |= 1u << l;
    return mask;
}

} // namespace eng
