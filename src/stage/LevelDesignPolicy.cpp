/*
 * Keeps the level design a policy serves, for derived policies to reach.
 */
#include "stage/LevelDesignPolicy.h"

#include "stage/LevelDesignControl.h"

namespace Game {

LevelDesignPolicy::LevelDesignPolicy(Game::LevelDesignControl* inLevelDesignControl)
    : LevelDesignControl(inLevelDesignControl) {}

} // namespace Game
