#pragma once

namespace Game {

// The iOS side of the edition SDK bridge: an empty holder (the iOS answers reach FennockControl directly).
class FennockIOSFunctions {};

} // namespace Game
