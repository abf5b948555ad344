#include "lobby/LobbyControl.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Game {

namespace {
eng::Ref<LobbyControl>& Current() {
    static eng::Ref<LobbyControl> instance;
    return instance;
}
} // namespace

void LobbyCharacterControl::HideCharacter() {
    NowCharacter.Reset();
    transform().localPosition = {};
    transform().localRotation = {};
    if (eng::GameObject* effect = FloorEffect.Get()) eng::Destroy(effect);
    FloorEffect.Reset();
    if (eng::GameObject* holder = CharacterHolder.Get()) holder->SetActive(false);
}

LobbyControl* LobbyControl::Instance() {
    return Current().Get();
}

void LobbyControl::Awake() {
    Current().Reset(this);
}

void LobbyControl::OnDestroy() {
    if (Current().Get() == this) Current().Reset();
}

} // namespace Game
