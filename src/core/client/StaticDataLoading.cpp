/*
 * Provides the default data loading: it reads the short-key table asynchronously and hands its
 * text to JsonSerializer, while the two loading routines end at once.
 */
#include "core/StaticDataLoading.h"

#include <memory>

#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "net/json/JsonSerializer.h"

namespace Game {

void StaticDataLoading::Default::InitJsonKey() {
    auto request = eng::Resources::LoadAsync("StaticData/JsonKey", eng::AssetType::Text);
    // A strong pointer in the callback could make the request keep itself alive.
    std::weak_ptr<eng::ResourceRequest> weak = request;
    request->OnCompleted([weak] {
        auto done = weak.lock();
        auto text = done ? done->Get<eng::TextAsset>() : nullptr;
        if (!text) {
            eng::log::Warning("short-key table \"StaticData/JsonKey\" not found; requests use field names");
            return;
        }
        JsonSerializer::ReadMatchString(text->text());
    });
}

eng::Routine StaticDataLoading::Default::CoInitStreaming() {
    co_return;
}

eng::Routine StaticDataLoading::Default::LoadAssetBundleStaticDataByAll(std::function<void(float)> progress) {
    // Reports full progress, since nothing is left to load here.
    if (progress) progress(1.0f);
    co_return;
}

} // namespace Game
