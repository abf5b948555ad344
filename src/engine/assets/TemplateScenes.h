#pragma once

#include <string>

namespace eng {

class Engine;

// Makes scene names that are not registered in code load "Scenes/<name>" from the resources: the engine's
// scene resolver is set to build the scene document's objects (InstantiateScene). A name with no such document
// stays unknown to the engine; a document that is not a valid scene makes the load fail (logged).
void InstallTemplateScenes(Engine& engine);

// The asset path of a scene's document.
std::string SceneAssetPath(const std::string& sceneName);

} // namespace eng
