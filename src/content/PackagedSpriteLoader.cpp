/*
 * Passes a widget's picture request to the asset loader and answers with the name of the sprite
 * that arrives; a missing loader and a missing sprite both reach the callback as nullopt, the
 * former before Load returns.
 */
#include "content/PackagedSpriteLoader.h"

#include <memory>
#include <utility>

#include "content/FileSystem.h"
#include "content/SpriteAsset.h"

namespace Game {

void PackagedSpriteLoader::Load(const std::string& path, SpriteCallback done) {
    FileSystem* loader = FileSystem::Instance();
    if (!loader) {
        if (done) done(std::nullopt);
        return;
    }
    loader->LoadSpriteAsync(path, [done = std::move(done)](std::shared_ptr<const SpriteAsset> sprite) {
        if (!done) return;
        if (sprite) {
            done(sprite->name);
        } else {
            done(std::nullopt);
        }
    });
}

} // namespace Game
