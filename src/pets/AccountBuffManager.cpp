#include "pets/AccountBuffManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "pets/PetFateData.h"

namespace Game {

int AccountBuffManager::PetAddMaxHP(const PetFateData* data) const {
    if (!data) return 0;
    std::int64_t sum = 0;
    for (const auto& ability : data->Abilities)
        sum += ability.EnergyMax;
    return static_cast<int>(
        std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace Game
