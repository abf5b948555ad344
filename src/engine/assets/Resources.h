#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include <nlohmann/json_fwd.hpp>

#include "engine/assets/Asset.h"
#include "engine/assets/ResourceRequest.h"
#include "engine/assets/SettingsAsset.h"
#include "engine/assets/Template.h"
#include "engine/assets/TextAsset.h"
#include "engine/reflect/TypeTraits.h"

namespace eng {

class AnimatorController;

// The built-in resources: typed loads by asset path from the resources folder (Folders::Resources()), with an
// in-memory store in front of it for tests and tools. Paths go through AssetPath::Normalize (a refused path
// loads nothing); the file is the path plus an extension chosen by the type: ".txt", ".csv" or ".bytes" for
// texts (first found), ".json" for templates, scenes and settings assets. A file of another type than asked
// (a text where a template is wanted, a settings document loaded as a template...) counts as none.
// Documents larger than 64 MiB are refused. Main thread only.
class Resources {
public:
    Resources() = delete;

    static std::shared_ptr<const TextAsset> LoadText(std::string_view path);
    // Templates and scenes are parsed once and shared until ClearCache (or a change of the in-memory store).
    static std::shared_ptr<const Template> LoadTemplate(std::string_view path);
    static std::shared_ptr<const Template> LoadScene(std::string_view path);
    // Text, Template or Scene by type (settings need their record type: use LoadSettings).
    static std::shared_ptr<const Asset> Load(std::string_view path, AssetType type);

    // A settings asset mapped onto the registered record T. Each call makes a new record. When the asset is
    // missing, malformed or of another type, a warning is logged and a default-constructed T is returned: never
    // null. Values that do not fit their field are logged and keep their defaults.
    template <class T> static std::shared_ptr<T> LoadSettings(std::string_view path) {
        return std::static_pointer_cast<T>(LoadSettingsRecord(reflect::RecordOf<T>(), path, true));
    }
    // The same without the fallback: none when missing, malformed or of another type.
    template <class T> static std::shared_ptr<T> TryLoadSettings(std::string_view path) {
        return std::static_pointer_cast<T>(LoadSettingsRecord(reflect::RecordOf<T>(), path, false));
    }
    static std::shared_ptr<void> LoadSettingsRecord(const reflect::RecordDesc& record, std::string_view path,
                                                    bool blankWhenMissing);

    // Asynchronous loads: the request completes at the start of a later frame of the current engine (at once,
    // still through the request, when no engine exists). Settings requests hold none when missing.
    static std::shared_ptr<ResourceRequest> LoadAsync(std::string_view path, AssetType type);
    template <class T> static std::shared_ptr<ResourceRequest> LoadSettingsAsync(std::string_view path) {
        return LoadSettingsAsync(reflect::RecordOf<T>(), path);
    }
    static std::shared_ptr<ResourceRequest> LoadSettingsAsync(const reflect::RecordDesc& record, std::string_view path);

    // A data asset: a JSON document ("<path>.json") turned into a shared object by `read` (given the document and
    // the normalized path). One instance per type and path is kept and shared until ClearCache (or a change of the
    // in-memory store), so every holder sees the same object. None (logged) when the document is missing or not
    // JSON, or when `read` gives none. See DataAsset.h for the field that names such an asset.
    using DataAssetReader = std::function<std::shared_ptr<void>(const nlohmann::ordered_json&, std::string_view)>;
    static std::shared_ptr<void> LoadDataAsset(const std::type_info& type, std::string_view path,
                                               const DataAssetReader& read);

    // Whether a file for the asset exists (in memory or on disk); the content is not checked.
    static bool Exists(std::string_view path, AssetType type);

    // The in-memory store: assets registered here are found before the folder's files and never touch the
    // disk. AddText stands for "<path>.txt", AddDocument for "<path>.json" (a template, scene or settings
    // document). False (logged) for a refused path.
    static bool AddText(std::string_view path, std::string text);
    static bool AddDocument(std::string_view path, std::string json);
    static void RemoveMemoryAsset(std::string_view path);
    static void ClearMemoryAssets();

    // Forgets the parsed templates, scenes and controllers, so that the next load reads the files again.
    static void ClearCache();
    // Releases what nothing holds any more: the cached templates, scenes and animator controllers (with their
    // clips) that only the cache refers to. Returns how many were released.
    static std::size_t UnloadUnusedAssets();

    // An animator controller document ("<path>.json", see docs/animation.md), parsed once and shared until
    // ClearCache; none (logged) when it is missing or not a usable controller.
    static std::shared_ptr<const AnimatorController> LoadController(std::string_view path);
};

} // namespace eng
