#pragma once

namespace Game {

// A split of growth points into the three base attributes.
class RoleCultivateData {
public:
    float Strength = 0;
    float Agility = 0;
    float Stamina = 0;

    void Clear() { Strength = Agility = Stamina = 0; }
};

} // namespace Game
