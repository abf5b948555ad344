#include "core/widgets/WidgetServices.h"

#include <algorithm>

#include "content/FileSystem.h"
#include "content/SpriteAsset.h"
#include "core/AccountView.h"
#include "core/ClientServices.h"
#include "core/VersionControlManager.h"
#include "engine/core/GameObject.h"

namespace Game {

std::string ItemDropPreview::Default::VersionInfo() const {
    const VersionControlManager* manager = ClientServices::Current().Get<AccountView>().Switches();
    return manager ? manager->VersionInfo() : std::string();
}

void SpriteLoader::Default::Load(const std::string& path, SpriteCallback done) {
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

std::vector<eng::GameObject*> ItemGridBinding::Default::RowIcons(eng::GameObject& rowCell) const {
    std::vector<eng::GameObject*> icons = rowCell.Children();
    std::stable_sort(icons.begin(), icons.end(),
                     [](const eng::GameObject* a, const eng::GameObject* b) { return a->name() < b->name(); });
    return icons;
}

} // namespace Game
