/*
 * LoadIcon notes the path under the image, starts the load and leaves it to the callback to decide
 * whether the result is still wanted.
 */
#include "core/widgets/IconAsyncControl.h"

#include "core/ClientServices.h"
#include "core/widgets/WidgetServices.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace Game {

void IconAsyncControl::LoadIcon(const std::string& inPath, eng::ui::Image* inImage,
                                const std::shared_ptr<IconAsyncControl>& inGuard) {
    if (inPath.empty() || inImage == nullptr) return;
    // Noted before the load starts, so that even a callback run at once finds its entry.
    if (inGuard) inGuard->NowAsyncImageMap[inImage] = inPath;
    eng::Ref<eng::ui::Image> target(inImage);
    const eng::ui::Image* key = inImage;
    // Weak, so a pending load does not keep the guard alive.
    std::weak_ptr<IconAsyncControl> guard = inGuard;
    // Kept apart because an expired weak pointer looks the same as no guard: the first case drops
    // the picture, the second applies it.
    const bool guarded = inGuard != nullptr;
    ClientServices::Current().Get<SpriteLoader>().Load(
        inPath, [target, key, guard, guarded, inPath](std::optional<std::string> sprite) {
            eng::ui::Image* image = target.Get();
            if (!image || !sprite) return;
            if (guarded) {
                auto owner = guard.lock();
                if (!owner) return;
                auto it = owner->NowAsyncImageMap.find(key);
                // Asking for A and then B leaves B noted, so A is dropped whichever arrives first.
                if (it == owner->NowAsyncImageMap.end() || it->second != inPath) return;
            }
            image->sprite = *sprite;
        });
}

} // namespace Game
