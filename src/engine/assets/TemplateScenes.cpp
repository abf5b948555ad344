/*
 * Connects scene loading to scene documents. The resolver answers a name with a builder, and the
 * document is loaded and instantiated only when that builder runs.
 */
#include "engine/assets/TemplateScenes.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"

namespace eng {

std::string SceneAssetPath(const std::string& sceneName) {
    return "Scenes/" + sceneName;
}

void InstallTemplateScenes(Engine& engine) {
    engine.SetSceneResolver([](const std::string& name) -> SceneBuilder {
        // Only existence is tested here, so an unreadable document still gets a builder, which
        // then logs and returns false.
        if (!Resources::Exists(SceneAssetPath(name), AssetType::Scene)) return nullptr;
        return [](const std::string& sceneName) {
            auto scene = Resources::LoadScene(SceneAssetPath(sceneName));
            if (!scene) {
                log::Error("scene \"{}\": {} is not a readable scene document", sceneName, SceneAssetPath(sceneName));
                return false;
            }
            InstantiateScene(*scene);
            return true;
        };
    });
}

} // namespace eng
