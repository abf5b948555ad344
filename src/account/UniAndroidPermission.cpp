#include "account/UniAndroidPermission.h"

#include "engine/core/GameObject.h"

namespace Game {

UniAndroidPermission* UniAndroidPermission::Create() {
    eng::GameObject* object = eng::GameObject::Create(ObjectName);
    return object ? object->AddComponent<UniAndroidPermission>() : nullptr;
}

} // namespace Game
