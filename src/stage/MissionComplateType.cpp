/*
 * Turns a stage's ending into its declared name through the enum's reflection data.
 */
#include "stage/MissionComplateType.h"

#include <cstdint>

namespace Game {

std::string_view MissionComplateTypeName(MissionComplateType type) {
    return eng::reflect::EnumOf<MissionComplateType>().NameOf(static_cast<std::int64_t>(type));
}

} // namespace Game
