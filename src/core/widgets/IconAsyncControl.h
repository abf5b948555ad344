#pragma once

#include <map>
#include <memory>
#include <string>

namespace eng::ui {
class Image;
}

namespace Game {

// Latest request wins: a screen keeps one guard and passes it with every picture request for its images. The
// guard records the path most recently asked for each image; a finished load reaches the image only while the
// image exists and its recorded path is still the one loaded, so a slow earlier load never overwrites a later
// picture. Without a guard every finished load is applied. A picture that failed to load is never applied.
class IconAsyncControl {
public:
    // Image to the icon path most recently requested for it. Images are keys by identity only.
    std::map<const eng::ui::Image*, std::string> NowAsyncImageMap;

    // Loads the picture at the path into the image (its sprite) through the SpriteLoader service. Nothing for an
    // empty path or a missing image.
    static void LoadIcon(const std::string& inPath, eng::ui::Image* inImage,
                         const std::shared_ptr<IconAsyncControl>& inGuard = nullptr);
};

} // namespace Game
