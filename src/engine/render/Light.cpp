/*
 * Edits a light's layer mask by name, one bit per layer.
 */
#include "engine/render/Light.h"

#include "engine/base/Log.h"
#include "engine/core/Layers.h"

namespace eng {

bool Light::IncludeLayer(std::string_view layerName) {
    const int layer = Layers::FromName(layerName);
    // Returning here leaves the mask unchanged and keeps a negative layer out of the shift below,
    // where it would be undefined behaviour.
    if (layer < 0) {
        log::Warning("light: unknown layer \"{}\"", layerName);
        return false;
    }
    cullingMask |= 1u << layer;
    return true;
}

bool Light::ExcludeLayer(std::string_view layerName) {
    const int layer = Layers::FromName(layerName);
    if (layer < 0) {
        log::Warning("light: unknown layer \"{}\"", layerName);
        return false;
    }
    cullingMask &= ~(1u << layer);
    return true;
}

} // namespace eng
