/*
 * Supplies the built-in pack list through the current ClientServices, loading it from settings; a
 * failed load logs an error and yields an empty list, so every TopUpPack::Find returns null.
 */
#include "shops/data/TopUpPackList.h"

#include "core/ClientServices.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"

namespace Game {

const TopUpPackList& TopUpPackList::Instance() {
    return ClientServices::Current().Own<TopUpPackList>([] {
        if (auto loaded = eng::Resources::TryLoadSettings<TopUpPackList>(AssetName)) return std::move(*loaded);
        eng::log::Error("TopUpPackList: no readable built-in settings asset \"{}\"; no top-up packs", AssetName);
        return TopUpPackList();
    });
}

ENG_RECORD_DEFINE(TopUpPackList, ENG_FIELD(Packs))

} // namespace Game
