/*
 * Clears the flag on the graphics of the object itself, not of its children, and never sets it
 * back.
 */
#include "core/widgets/GraphicIgnoreRaycast.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace Game {

void GraphicIgnoreRaycast::OnEnable() {
    for (eng::ui::Graphic* graphic : gameObject().GetComponents<eng::ui::Graphic>()) {
        graphic->raycastTarget = false;
    }
}

} // namespace Game
