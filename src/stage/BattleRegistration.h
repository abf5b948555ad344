#pragma once

namespace Game {

// Registers the component types that battle scenes, level designs, fighter and display templates name (fighters
// and their companions, the battle stage and its level design objects, the battle presentation's and the rooms'
// least components), for builds that link only what code references. Idempotent.
void RegisterBattleComponents();

} // namespace Game
