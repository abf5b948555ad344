#include "lobby/LobbyMainUIControl.h"

namespace Game {

// Binds the home panel's feature buttons (child "FeatureButtons", each named as its handler) to their handlers.
// The handlers land with the feature buttons; until then nothing is bound.
void LobbyMainUIControl::BindFeatureButtons() {}

} // namespace Game
