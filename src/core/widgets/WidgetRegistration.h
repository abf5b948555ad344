#pragma once

namespace Game {

// Registers the shared widgets, the language, video and web panels with the component registry and the
// animation-state behaviours (DestroySelf, UIClose, DisableCollider, IconFlashControl) by name, for templates
// and controllers loaded before any code names those types. Idempotent.
void RegisterWidgetComponents();

} // namespace Game
