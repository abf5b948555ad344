#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content/ContentServices.h"
#include "content/ContentType.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"

namespace eng {
class AudioClip;
class GameObject;
class Template;
class TextAsset;
class Texture2D;
} // namespace eng

namespace Game {

class DataAsset;
class FontAsset;
class SpriteAsset;

// The client's way to load an asset by path: the asset packages first (when the package loader runs), the
// built-in resources second. One cache per asset type keeps what was loaded for the current scene (the scene
// change calls ClearCacheMap); texts are never cached. Paths: '\' becomes '/', case is kept and the cache key is
// the path exactly; a path whose file-name part is empty calls back with none at once; a path that would leave
// the asset folder ("..", absolute, a drive) is refused and logged. Every load calls its callback exactly once,
// with the asset or none: before the starting call returns on a cache hit or an invalid path, else in a later
// frame. A template with a component whose type this build lacks is delivered but not cached.
//
// Each typed load has a plain form, run on the loader itself, and a routine form (Co...) that the caller starts
// and may wait for. Built-in files of the types the engine's resources do not know: textures and sprites
// ".png"/".jpg", audio clips ".clip" (a {"length": s} document) or ".wav"/".ogg"/".mp3", fonts ".font" (a
// {"family": ...} document) or ".ttf"/".otf", data assets ".asset". A component on the host object; main thread.
class FileSystem : public eng::Component {
public:
    template <class T> using Callback = std::function<void(std::shared_ptr<const T>)>;
    template <class T> using CacheMap = std::map<std::string, std::shared_ptr<const T>, std::less<>>;

    static constexpr const char* DefaultFontPath = "Font/NotoSansCJKsc-Black";

    static FileSystem* Instance();
    static FileSystem* Existing();

    std::string_view TypeName() const override { return "FileSystem"; }
    void Update() override;
    void OnDestroy() override;

    void LoadGameObjectAsync(std::string inPath, Callback<eng::Template> inCallback,
                             bool AssetBundleDontUnload = false);
    eng::Routine CoLoadGameObjectAsync(std::string inPath, Callback<eng::Template> inCallback,
                                       bool AssetBundleDontUnload = false, bool IsForced = false);
    void LoadAudioClipAsync(std::string inPath, Callback<eng::AudioClip> inCallback);
    eng::Routine CoLoadAudioClipAsync(std::string inPath, Callback<eng::AudioClip> inCallback,
                                      bool AssetBundleDontUnload = false);
    void LoadTexture2DAsync(std::string inPath, Callback<eng::Texture2D> inCallback);
    eng::Routine CoLoadTexture2DAsync(std::string inPath, Callback<eng::Texture2D> inCallback,
                                      bool AssetBundleDontUnload = false);
    void LoadSpriteAsync(std::string inPath, Callback<SpriteAsset> inCallback);
    eng::Routine CoLoadSpriteAsync(std::string inPath, Callback<SpriteAsset> inCallback,
                                   bool AssetBundleDontUnload = false);
    void LoadAnimationEventAsync(std::string inPath, Callback<DataAsset> inCallback);
    eng::Routine CoLoadAnimationEventAsync(std::string inPath, Callback<DataAsset> inCallback,
                                           bool AssetBundleDontUnload = false);
    void LoadScriptableObjectAsync(std::string inPath, Callback<DataAsset> inCallback);
    eng::Routine CoLoadScriptableObjectAsync(std::string inPath, Callback<DataAsset> inCallback,
                                             bool AssetBundleDontUnload = false);
    void LoadTextAsync(std::string inPath, Callback<eng::TextAsset> inCallback);
    eng::Routine CoLoadTextAsync(std::string inPath, Callback<eng::TextAsset> inCallback,
                                 bool AssetBundleDontUnload = false);

    // The uncached two-source load of any type.
    template <class T> eng::Routine LoadAsync(std::string inPath, bool AssetBundleDontUnload, Callback<T> inCallback) {
        return LoadAsyncOfType(std::move(inPath), ContentTypeOf<T>::value, AssetBundleDontUnload,
                               [cb = std::move(inCallback)](std::shared_ptr<const void> object) {
                                   if (cb) {
                                       cb(std::static_pointer_cast<const T>(object));
                                   }
                               });
    }
    eng::Routine LoadAsyncOfType(std::string inPath, ContentType type, bool AssetBundleDontUnload,
                                 std::function<void(std::shared_ptr<const void>)> inCallback);

    // Loads the template and calls back with a new copy of it, or none.
    void InstantiateGameObjectAsync(std::string inPath, std::function<void(eng::GameObject*)> inCallback);
    // Copies (ResetShader runs on each): of a template, of a live object, or of a component's object (the copy's
    // component of the same class is returned). None for none.
    static eng::GameObject* InstantiateObject(const eng::Template* original);
    static eng::GameObject* InstantiateObject(const eng::Template* original, eng::Vector3 position,
                                              eng::Quaternion rotation);
    static eng::GameObject* InstantiateObject(eng::GameObject* original);
    static eng::GameObject* InstantiateObject(eng::GameObject* original, eng::Vector3 position,
                                              eng::Quaternion rotation);
    template <class T> static T* InstantiateObject(T* original) requires std::is_base_of_v<eng::Component, T> {
        if (original == nullptr) {
            return nullptr;
        }
        eng::GameObject* copy = InstantiateObject(&original->gameObject());
        return copy ? copy->template GetComponent<T>() : nullptr;
    }

    // The default font "Font/NotoSansCJKsc-Black" from the built-in resources, loaded on first use (none when
    // missing, tried again on the next use).
    static std::shared_ptr<const FontAsset> Font();

    // Empties every cache and both log lists.
    void ClearCacheMap();

    // The normalised path ('\' as '/'), or none for an invalid or refused one.
    static std::optional<std::string> NormalizePath(std::string_view inPath);
    // Folder part (up to and with the last '/', or empty) and file-name part of a normalised path.
    static std::pair<std::string, std::string> GetPath(std::string_view inPath);

    std::vector<std::string> LoadingList;
    std::vector<std::string> FinishList;
    CacheMap<eng::Template> GameObjectCacheMap;
    CacheMap<eng::AudioClip> AudioClipCacheMap;
    CacheMap<eng::Texture2D> TextureCacheMap;
    CacheMap<DataAsset> AnimationEventCacheMap;
    CacheMap<SpriteAsset> SpriteCacheMap;
    CacheMap<DataAsset> ScriptableObjectCacheMap;

private:
    struct CachedKind {
        ContentType type;
        std::optional<LoadingLogKind> log;
        const char* errorName;
    };
    template <class T>
    eng::Routine CoLoadCached(CacheMap<T> FileSystem::*cache, CachedKind kind, std::string inPath,
                              Callback<T> inCallback, bool dontUnload, bool forced);
    void StartOnSelf(eng::Routine routine);
};

} // namespace Game
