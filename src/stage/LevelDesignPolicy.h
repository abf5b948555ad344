#pragma once

#include "engine/core/Ref.h"
#include "stage/ILevelDesignPolicy.h"

namespace Game {

class LevelDesignControl;

// The base of the plain outcome policies: the level design it serves, given when it is made.
class LevelDesignPolicy : public ILevelDesignPolicy {
public:
    explicit LevelDesignPolicy(Game::LevelDesignControl* inLevelDesignControl);

    eng::Ref<Game::LevelDesignControl> LevelDesignControl;
};

} // namespace Game
