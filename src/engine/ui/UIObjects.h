#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/ui/RectTransform.h"

namespace eng::ui {

inline constexpr int kUILayer = 5;

// A new object with a RectTransform on the "UI" layer, under `parent` (or a scene root).
inline GameObject* CreateUIObject(std::string name, GameObject* parent = nullptr) {
    GameObject* go = GameObject::Create(std::move(name), parent);
    go->SetLayer(kUILayer);
    RectTransform::Of(*go);
    return go;
}

// A new UI object carrying a control; e.g. AddControl<Button>("OK", panel).
template <class T, class... Args> T* AddControl(std::string name, GameObject* parent, Args&&... args) {
    return CreateUIObject(std::move(name), parent)->AddComponent<T>(std::forward<Args>(args)...);
}

} // namespace eng::ui
