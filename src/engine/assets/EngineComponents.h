#pragma once

namespace eng {

// Registers the engine's own component types (UI controls, physics, animation, audio, rendering) with the
// component registry, with field descriptions where templates set fields, and connects the template cloner to
// the recycling list. Idempotent; the application and tests that load templates call it once.
void RegisterEngineComponents();

} // namespace eng
