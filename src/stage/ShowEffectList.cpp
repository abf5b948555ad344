/*
 * Finds a listed effect by object name, passing over destroyed entries, and defines the list as a
 * record field.
 */
#include "stage/ShowEffectList.h"

namespace Game {

eng::GameObject* ShowEffectList::Find(std::string_view inName) const {
    for (const auto& entry : EffectList)
        if (eng::GameObject* effect = entry.Get(); effect && effect->name() == inName) return effect;
    return nullptr;
}

ENG_RECORD_DEFINE(ShowEffectList, ENG_FIELD(EffectList))

} // namespace Game
