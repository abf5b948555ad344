/*
 * Loads game content by path and hands it over through callbacks, with null standing for a failed
 * load. LoadAsyncOfType asks the asset packages first, when they are running, and turns to the
 * built-in assets if they gave nothing. The typed loads, apart from text, share CoLoadCached,
 * which looks in a cache map per kind before it loads and stores the result afterwards. Routines
 * may outlast the loader, so CoLoadCached looks the instance up again after its wait instead of
 * trusting this. The instance is a component on the host object, reached through one static
 * reference that Instance sets and OnDestroy clears.
 */
#include "content/FileSystem.h"

#include "content/AssetBundleControl.h"
#include "content/AssetKey.h"
#include "content/BuiltinAssets.h"
#include "content/DataAsset.h"
#include "content/FontAsset.h"
#include "content/SpriteAsset.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture2D.h"

namespace Game {

namespace {

using LogKind = LoadingLogKind;

eng::Ref<FileSystem>& FileSystemRef() {
    static eng::Ref<FileSystem> instance;
    return instance;
}

// Kept apart from the cache maps, so ClearCacheMap leaves the font in place and OnDestroy has to
// drop it separately.
std::shared_ptr<const FontAsset>& FontField() {
    static std::shared_ptr<const FontAsset> font;
    return font;
}

template <class T> bool Cacheable(const T&) {
    return true;
}
// A template with missing parts still reaches the callback but is not stored, so the next request
// for its path loads it again instead of repeating the incomplete one.
template <> bool Cacheable<eng::Template>(const eng::Template& t) {
    return t.MissingCount() == 0;
}

// Removes one entry, not all equal ones: overlapping loads of one path each add their own. From a,
// b, a, removing a leaves b, a. Returning right after the erase matters, since erase invalidates
// the iterator.
void RemoveOne(std::vector<std::string>& list, const std::string& path) {
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (*it == path) {
            list.erase(it);
            return;
        }
    }
}

} // namespace

// Creates the component on demand, and returns null while there is no host object. Existing only
// looks and never creates, which suits code that may run during or after teardown.
FileSystem* FileSystem::Instance() {
    if (auto* existing = Existing()) {
        return existing;
    }
    eng::GameObject* host = ContentServices::Current().Host();
    if (host == nullptr) {
        return nullptr;
    }
    // A component already on the host is adopted before a new one is added, so an empty reference
    // alone does not lead to a second loader.
    auto* fs = host->GetComponent<FileSystem>();
    if (fs == nullptr) {
        fs = host->AddComponent<FileSystem>();
    }
    FileSystemRef().Reset(fs);
    return fs;
}

FileSystem* FileSystem::Existing() {
    return FileSystemRef().Get();
}

void FileSystem::OnDestroy() {
    ClearCacheMap();
    FontField().reset();
    // The reference is cleared only by the component it points to; otherwise destroying a stray
    // second component would detach the current loader.
    if (FileSystemRef().Get() == this) {
        FileSystemRef().Reset();
    }
}

void FileSystem::Update() {
    if (!ContentServices::Current().LogSwitches().On()) {
        return;
    }
    // The title is the first element of each list, so the view gets one line even when nothing is
    // loading. Both lists are copied on each update, which is why the switch is tested first.
    std::vector<std::string> loading{"Loading List"};
    loading.insert(loading.end(), LoadingList.begin(), LoadingList.end());
    std::vector<std::string> finished{"Finish List"};
    finished.insert(finished.end(), FinishList.begin(), FinishList.end());
    ContentServices::Current().LogView().Show(loading, finished);
}

std::optional<std::string> FileSystem::NormalizePath(std::string_view inPath) {
    std::string path = AssetKey::Slashes(inPath);
    // An empty path or one ending in a slash names no file. The text that passes is also the cache
    // key, so the typed loads must look up and store with this form and not with the caller's
    // spelling.
    if (path.empty() || path.back() == '/') {
        return std::nullopt;
    }
    if (!AssetKey::Check(path, "FileSystem")) {
        return std::nullopt;
    }
    return path;
}

// The folder keeps its trailing slash: "ui/icons/coin" gives "ui/icons/" and "coin", while "coin"
// gives an empty folder and "coin".
std::pair<std::string, std::string> FileSystem::GetPath(std::string_view inPath) {
    const auto slash = inPath.find_last_of('/');
    if (slash == std::string_view::npos) {
        return {std::string(), std::string(inPath)};
    }
    return {std::string(inPath.substr(0, slash + 1)), std::string(inPath.substr(slash + 1))};
}

void FileSystem::StartOnSelf(eng::Routine routine) {
    StartCoroutine(std::move(routine));
}

// ---- the two-source load ---------------------------------------------------------------------------------------

eng::Routine FileSystem::LoadAsyncOfType(std::string inPath, ContentType type, bool AssetBundleDontUnload,
                                         std::function<void(std::shared_ptr<const void>)> inCallback) {
    // The string and the callback are taken by value because the coroutine frame must own them
    // across the waits below.
    const auto path = NormalizePath(inPath);
    if (!path) {
        if (inCallback) {
            inCallback(nullptr);
        }
        co_return;
    }
    // Shared between this routine and the lambdas passed to the nested loads, so a lambda that
    // outlives this frame still writes to valid memory. It stays null until a source delivers.
    auto result = std::make_shared<std::shared_ptr<const void>>();
    auto* packages = AssetBundleControl::Existing();
    if (packages != nullptr && packages->IsRuning()) {
        eng::log::Debug("LoadAsync AB IsRun*******");
        auto [folder, file] = GetPath(*path);
        {
            eng::Routine next = packages->LoadAssetOfType(folder, file, type, AssetBundleDontUnload,
                                                          [result](std::optional<PackageAsset> asset) {
                                                              // An empty answer leaves the result null, and that
                                                              // is what sends the request on to the built-in
                                                              // assets.
                                                              if (asset) {
                                                                  *result = asset->object;
                                                              }
                                                          });
            co_yield std::move(next);
        }
    }
    // Reached with null both when no packages are running and when they had no such asset. The
    // built-in source takes the whole path, not the folder and file pair.
    if (!*result) {
        eng::log::Debug("LoadAsync From Resource*******");
        {
            eng::Routine next =
                BuiltinAssets::LoadAsync(type, *path, [result](std::shared_ptr<const void> o) { *result = o; });
            co_yield std::move(next);
        }
    }
    if (inCallback) {
        inCallback(*result);
    }
}

// ---- typed loads with a cache ----------------------------------------------------------------------------------

template <class T>
eng::Routine FileSystem::CoLoadCached(CacheMap<T> FileSystem::*cache, CachedKind kind, std::string inPath,
                                      Callback<T> inCallback, bool dontUnload, bool forced) {
    const auto path = NormalizePath(inPath);
    if (!path) {
        if (inCallback) {
            inCallback(nullptr);
        }
        co_return;
    }
    // Forcing skips only the lookup; the fresh asset still replaces the stored one below. A hit
    // answers without yielding.
    if (!forced) {
        const auto& map = this->*cache;
        if (auto it = map.find(*path); it != map.end()) {
            if (inCallback) {
                inCallback(it->second);
            }
            co_return;
        }
    }
    // Decided once and kept across the wait, so a path added to LoadingList is taken out again
    // even if the switch is turned off meanwhile.
    const bool logged = kind.log && ContentServices::Current().LogSwitches().KindOn(*kind.log);
    if (logged) {
        LoadingList.push_back(*path);
    }
    auto result = std::make_shared<std::shared_ptr<const T>>();
    {
        eng::Routine next =
            LoadAsync<T>(*path, dontUnload, [result](std::shared_ptr<const T> a) { *result = std::move(a); });
        co_yield std::move(next);
    }
    // The loader may have gone while this routine (started on a caller's component) waited.
    FileSystem* self = Existing();
    // The cache is passed as a pointer to member so that it can be applied to self here. With the
    // loader gone, the asset is not stored but the callback still receives it.
    if (*result) {
        if (self != nullptr && Cacheable(**result)) {
            (self->*cache).insert_or_assign(*path, *result);
        }
    } else {
        eng::log::Error("Load {} Filed. {}", kind.errorName, *path);
    }
    // Failed loads move to FinishList too: it records loads that ended, not loads that succeeded.
    // If the lists were cleared during the wait, RemoveOne simply finds nothing.
    if (logged && self != nullptr) {
        RemoveOne(self->LoadingList, *path);
        self->FinishList.push_back(*path);
    }
    // Called last, so a callback that asks for the same path again finds a stored asset in the
    // cache.
    if (inCallback) {
        inCallback(*result);
    }
}

// The one cached load that lets its caller force a reload; the others pass false. It is a plain
// function returning the shared routine, so it adds no coroutine of its own.
eng::Routine FileSystem::CoLoadGameObjectAsync(std::string inPath, Callback<eng::Template> inCallback,
                                               bool AssetBundleDontUnload, bool IsForced) {
    return CoLoadCached<eng::Template>(&FileSystem::GameObjectCacheMap,
                                       {ContentType::Template, LogKind::GameObject, "GameObject"}, std::move(inPath),
                                       std::move(inCallback), AssetBundleDontUnload, IsForced);
}

void FileSystem::LoadGameObjectAsync(std::string inPath, Callback<eng::Template> inCallback,
                                     bool AssetBundleDontUnload) {
    StartOnSelf(CoLoadGameObjectAsync(std::move(inPath), std::move(inCallback), AssetBundleDontUnload, false));
}

eng::Routine FileSystem::CoLoadAudioClipAsync(std::string inPath, Callback<eng::AudioClip> inCallback,
                                              bool AssetBundleDontUnload) {
    return CoLoadCached<eng::AudioClip>(&FileSystem::AudioClipCacheMap,
                                        {ContentType::AudioClip, LogKind::AudioClip, "AudioClip"}, std::move(inPath),
                                        std::move(inCallback), AssetBundleDontUnload, false);
}

// Always passes false for AssetBundleDontUnload, as do the similar starters below; a caller
// needing true must start the Co form itself.
void FileSystem::LoadAudioClipAsync(std::string inPath, Callback<eng::AudioClip> inCallback) {
    StartOnSelf(CoLoadAudioClipAsync(std::move(inPath), std::move(inCallback), false));
}

eng::Routine FileSystem::CoLoadTexture2DAsync(std::string inPath, Callback<eng::Texture2D> inCallback,
                                              bool AssetBundleDontUnload) {
    return CoLoadCached<eng::Texture2D>(&FileSystem::TextureCacheMap,
                                        {ContentType::Texture, LogKind::Texture2D, "Texture2D"}, std::move(inPath),
                                        std::move(inCallback), AssetBundleDontUnload, false);
}

void FileSystem::LoadTexture2DAsync(std::string inPath, Callback<eng::Texture2D> inCallback) {
    StartOnSelf(CoLoadTexture2DAsync(std::move(inPath), std::move(inCallback), false));
}

eng::Routine FileSystem::CoLoadSpriteAsync(std::string inPath, Callback<SpriteAsset> inCallback,
                                           bool AssetBundleDontUnload) {
    return CoLoadCached<SpriteAsset>(&FileSystem::SpriteCacheMap, {ContentType::Sprite, LogKind::Sprite, "Sprite"},
                                     std::move(inPath), std::move(inCallback), AssetBundleDontUnload, false);
}

void FileSystem::LoadSpriteAsync(std::string inPath, Callback<SpriteAsset> inCallback) {
    StartOnSelf(CoLoadSpriteAsync(std::move(inPath), std::move(inCallback), false));
}

// Shares ContentType::Data with CoLoadScriptableObjectAsync but has its own map, so one path
// requested through both is loaded and held separately by each.
eng::Routine FileSystem::CoLoadAnimationEventAsync(std::string inPath, Callback<DataAsset> inCallback,
                                                   bool AssetBundleDontUnload) {
    return CoLoadCached<DataAsset>(&FileSystem::AnimationEventCacheMap,
                                   {ContentType::Data, LogKind::AnimationEvent, "AnimationEventsSaveData"},
                                   std::move(inPath), std::move(inCallback), AssetBundleDontUnload, false);
}

void FileSystem::LoadAnimationEventAsync(std::string inPath, Callback<DataAsset> inCallback) {
    StartOnSelf(CoLoadAnimationEventAsync(std::move(inPath), std::move(inCallback), false));
}

eng::Routine FileSystem::CoLoadScriptableObjectAsync(std::string inPath, Callback<DataAsset> inCallback,
                                                     bool AssetBundleDontUnload) {
    // Data assets are listed under the sprite switch of the loading log.
    return CoLoadCached<DataAsset>(&FileSystem::ScriptableObjectCacheMap,
                                   {ContentType::Data, LogKind::Sprite, "ScriptableObject"}, std::move(inPath),
                                   std::move(inCallback), AssetBundleDontUnload, false);
}

void FileSystem::LoadScriptableObjectAsync(std::string inPath, Callback<DataAsset> inCallback) {
    StartOnSelf(CoLoadScriptableObjectAsync(std::move(inPath), std::move(inCallback), false));
}

// Text bypasses the cache maps and the loading lists: each call loads anew, and only the
// callback's receiver keeps the asset.
eng::Routine FileSystem::CoLoadTextAsync(std::string inPath, Callback<eng::TextAsset> inCallback,
                                         bool AssetBundleDontUnload) {
    const auto path = NormalizePath(inPath);
    if (!path) {
        if (inCallback) {
            inCallback(nullptr);
        }
        co_return;
    }
    auto result = std::make_shared<std::shared_ptr<const eng::TextAsset>>();
    {
        eng::Routine next =
            LoadAsync<eng::TextAsset>(*path, AssetBundleDontUnload,
                                      [result](std::shared_ptr<const eng::TextAsset> t) { *result = std::move(t); });
        co_yield std::move(next);
    }
    if (!*result) {
        eng::log::Error("Load Text Filed. {}", *path);
    }
    // Delays the callback to the end of the frame, after a failed load as well. A path rejected
    // above is answered with null without this wait.
    co_yield eng::WaitEndOfFrame{};
    if (inCallback) {
        inCallback(*result);
    }
}

void FileSystem::LoadTextAsync(std::string inPath, Callback<eng::TextAsset> inCallback) {
    StartOnSelf(CoLoadTextAsync(std::move(inPath), std::move(inCallback), false));
}

// ---- copies, font, caches --------------------------------------------------------------------------------------

void FileSystem::InstantiateGameObjectAsync(std::string inPath, std::function<void(eng::GameObject*)> inCallback) {
    // Goes through the template cache, so repeated calls for a path can share one template while
    // each gets its own copy. The copy is made even when no callback was given; a failed load
    // passes null.
    LoadGameObjectAsync(std::move(inPath), [cb = std::move(inCallback)](std::shared_ptr<const eng::Template> t) {
        eng::GameObject* copy = t ? InstantiateObject(t.get()) : nullptr;
        if (cb) {
            cb(copy);
        }
    });
}

// As in the other three overloads, null gives null, and ResetShader runs on the new copy before it
// is returned. Calling eng::Instantiate directly would skip that step.
eng::GameObject* FileSystem::InstantiateObject(const eng::Template* original) {
    if (original == nullptr) {
        return nullptr;
    }
    eng::GameObject* copy = eng::Instantiate(*original);
    AssetBundleControl::ResetShader(copy);
    return copy;
}

eng::GameObject* FileSystem::InstantiateObject(const eng::Template* original, eng::Vector3 position,
                                               eng::Quaternion rotation) {
    if (original == nullptr) {
        return nullptr;
    }
    eng::GameObject* copy = eng::Instantiate(*original, position, rotation);
    AssetBundleControl::ResetShader(copy);
    return copy;
}

eng::GameObject* FileSystem::InstantiateObject(eng::GameObject* original) {
    if (original == nullptr) {
        return nullptr;
    }
    eng::GameObject* copy = eng::Instantiate(*original);
    AssetBundleControl::ResetShader(copy);
    return copy;
}

eng::GameObject* FileSystem::InstantiateObject(eng::GameObject* original, eng::Vector3 position,
                                               eng::Quaternion rotation) {
    if (original == nullptr) {
        return nullptr;
    }
    eng::GameObject* copy = eng::Instantiate(*original, position, rotation);
    AssetBundleControl::ResetShader(copy);
    return copy;
}

std::shared_ptr<const FontAsset> FileSystem::Font() {
    auto& font = FontField();
    if (!font) {
        // Loaded synchronously on first use, from the built-in assets only. A null result is not
        // remembered as a failure, so the next call tries again. The cast is unchecked and relies
        // on ContentType::Font yielding a FontAsset.
        font = std::static_pointer_cast<const FontAsset>(BuiltinAssets::Load(ContentType::Font, DefaultFontPath));
    }
    return font;
}

// A new cache map has to be added here, since OnDestroy relies on this method too. A load still
// waiting stores its result after the clearing, so the maps need not stay empty.
void FileSystem::ClearCacheMap() {
    GameObjectCacheMap.clear();
    AudioClipCacheMap.clear();
    TextureCacheMap.clear();
    AnimationEventCacheMap.clear();
    SpriteCacheMap.clear();
    ScriptableObjectCacheMap.clear();
    LoadingList.clear();
    FinishList.clear();
}

} // namespace Game
