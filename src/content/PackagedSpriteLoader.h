#pragma once

#include "core/widgets/WidgetServices.h"

namespace Game {

// The widgets' pictures through the generic asset loader's sprite load (FileSystem); none without a loader.
// Installed by content (InstallContent).
class PackagedSpriteLoader final : public SpriteLoader {
public:
    void Load(const std::string& path, SpriteCallback done) override;
};

} // namespace Game
