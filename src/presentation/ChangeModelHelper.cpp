#include "presentation/ChangeModelHelper.h"

#include <optional>
#include <string>

#include "character/CharacterData.h"
#include "character/CharacterStaticData.h"
#include "combat/CharacterControl.h"
#include "combat/CharacterStatusControl.h"
#include "content/FileSystem.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "stage/BattleStageControl.h"

namespace Game {

eng::Routine ChangeModelHelper::ChangeModel(eng::Ref<CharacterControl> inCharacterControl,
                                            std::shared_ptr<CharacterStaticData> inStaticData) {
    FileSystem* files = FileSystem::Instance();
    if (!files || !inStaticData || !inCharacterControl) co_return;
    const std::string path = inStaticData->FullModelName();
    auto prefab = std::make_shared<std::optional<std::shared_ptr<const eng::Template>>>();
    // Built before the co_yield: g++ 12 destroys a capturing lambda inside a co_yield operand twice.
    FileSystem::Callback<eng::Template> keep = [prefab](std::shared_ptr<const eng::Template> t) { *prefab = t; };
    eng::Routine load = files->CoLoadGameObjectAsync(path, keep);
    co_yield load;
    CharacterControl* old = inCharacterControl.Get();
    if (!old || !old->CharacterData) co_return;
    if (!prefab->has_value() || !prefab->value()) {
        eng::log::Error("model change of {}: no model template \"{}\"", old->gameObject().name(), path);
        co_return;
    }
    eng::GameObject* copy =
        FileSystem::InstantiateObject(prefab->value().get(), old->transform().position(), old->transform().rotation());
    auto* fighter = copy ? copy->GetComponent<CharacterControl>() : nullptr;
    if (!fighter) {
        eng::log::Error("model change of {}: \"{}\" has no CharacterControl", old->gameObject().name(), path);
        if (copy) eng::Destroy(copy);
        co_return;
    }
    const std::string name = old->gameObject().name();
    BattleStageControl* stage = BattleStageControl::Instance();
    if (stage && stage->CharacterMap.Holds(name, old)) stage->CharacterMap.Remove(name);
    copy->SetName(name);
    fighter->m_Rotation = old->m_Rotation;
    fighter->BornPosition = old->BornPosition;
    fighter->WaveControl = old->WaveControl;
    if (auto* status = copy->GetComponent<CharacterStatusControl>()) {
        // Back to its own character the fighter carries no changed character.
        status->ChangeCharacterStaticData = inStaticData->ID == old->CharacterData->StaticID ? nullptr : inStaticData;
        if (old->CharacterStatusControl) status->RiderObject = old->CharacterStatusControl->RiderObject;
    }
    fighter->Init(old->CharacterData, old->Camp, false);
    if (stage && stage->MainPlayerControl.Get() == old) stage->MainPlayerControl.Reset(fighter);
    if (stage && stage->HelperControl.Get() == old) stage->HelperControl.Reset(fighter);
    eng::Destroy(&old->gameObject());
}

} // namespace Game
