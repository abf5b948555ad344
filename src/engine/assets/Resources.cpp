/*
 * Turns asset paths into loaded objects, looking in an in-memory store as well as the resources
 * folder. A load normalizes the path, gets the bytes from Read and parses them for the requested
 * type. Templates, scenes, controllers and data assets are then kept in one shared State, whereas
 * texts and settings are read anew on each call. Asynchronous loads wrap the same functions in a
 * closure that ResourceLoadSystem runs on a later frame. Each change to the in-memory store drops
 * everything parsed, so the next load sees the new content.
 */
#include "engine/assets/Resources.h"

#include <map>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimatorController.h"
#include "engine/assets/AssetPath.h"
#include "engine/assets/FieldJson.h"
#include "engine/base/FileUtil.h"
#include "engine/base/Folders.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "engine/reflect/JsonDepth.h"

namespace eng {

using nlohmann::ordered_json;

namespace {

// 67,108,864 bytes. The limit is applied to files on disk; entries of the in-memory store are not
// measured.
constexpr std::uintmax_t kMaxFileBytes = 64u * 1024u * 1024u;

// The cache keys begin with the resources folder, so after a change of folder the same asset path
// gets its own entry instead of the one parsed from the earlier folder.
struct State {
    // In-memory files by key plus extension ("UI/Box.json").
    std::map<std::string, std::string, std::less<>> memory;
    // Parsed templates and scenes by folder, type and key.
    std::map<std::string, std::shared_ptr<const Template>, std::less<>> templates;
    // Parsed animator controllers by folder and key.
    std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> controllers;
    // Data assets by folder, type and key.
    std::map<std::string, std::shared_ptr<void>, std::less<>> dataAssets;
};

State& S() {
    static State state;
    return state;
}

// What was parsed from the files or the in-memory store is read again on the next load.
void ForgetParsed() {
    // Callers that still hold a parsed object keep it alive through their own shared pointer; it
    // is just no longer the one handed out.
    S().templates.clear();
    S().controllers.clear();
    S().dataAssets.clear();
}

struct Found {
    std::string file; // key plus extension, for messages
    std::vector<std::uint8_t> bytes;
};

std::span<const std::string_view> ExtensionsFor(AssetType type) {
    return type == AssetType::Text ? AssetPath::TextExtensions() : AssetPath::DocumentExtensions();
}

// The first file for the key among the type's extensions: memory first, then the folder.
std::optional<Found> Read(const std::string& key, AssetType type) {
    const std::string folder = Folders::Resources();
    // The extension order decides first, and memory goes before disk within each extension. A file
    // that is too large or unreadable ends the search; later extensions are not tried.
    for (std::string_view ext : ExtensionsFor(type)) {
        std::string file = key + std::string(ext);
        if (auto it = S().memory.find(file); it != S().memory.end())
            return Found{file, std::vector<std::uint8_t>(it->second.begin(), it->second.end())};
        const std::string full = folder + "/" + file;
        if (!FileUtil::Exists(full)) continue;
        auto size = FileUtil::FileSize(full);
        if (!size || *size > kMaxFileBytes) {
            log::Error("resource {} is larger than {} bytes or unreadable; it is not loaded", file, kMaxFileBytes);
            return std::nullopt;
        }
        auto bytes = FileUtil::ReadAllBytes(full);
        if (!bytes) return std::nullopt; // logged by FileUtil
        return Found{file, std::move(*bytes)};
    }
    return std::nullopt;
}

// The view borrows the vector's bytes, so the vector must outlive it. The length is passed along,
// so the text needs no terminating zero.
std::string_view AsText(const std::vector<std::uint8_t>& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// A "name" key alone does not count, so a settings record may have a field called "name".
bool LooksLikeObjectTree(const ordered_json& doc) {
    return doc.contains("objects") || doc.contains("builder") || doc.contains("components") || doc.contains("children");
}

std::shared_ptr<const Template> LoadTemplateOf(std::string_view path, AssetType type) {
    auto key = AssetPath::Normalize(path);
    if (!key) return nullptr;
    // With folder "R" and key "UI/Box" this gives "R|template|UI/Box" or "R|scene|UI/Box". The
    // type is part of the key because both are read from the same ".json" file.
    std::string cacheKey = Folders::Resources() + (type == AssetType::Scene ? "|scene|" : "|template|") + *key;
    if (auto it = S().templates.find(cacheKey); it != S().templates.end()) return it->second;
    auto found = Read(*key, type);
    if (!found) {
        log::Debug("{} \"{}\" not found in the resources", AssetTypeName(type), *key);
        return nullptr;
    }
    // The last argument silences the error for a document of the wrong type, which is logged below
    // at debug level instead. Text that is not valid JSON is still logged as an error by Parse.
    std::shared_ptr<const Template> t = Template::Parse(AsText(found->bytes), *key, type, true);
    if (!t) {
        log::Debug("\"{}\" is not a {}", found->file, AssetTypeName(type));
        return nullptr;
    }
    // Failures return before this point and are not cached, so a file that appears or is corrected
    // later is found by the next load.
    S().templates.emplace(std::move(cacheKey), t);
    return t;
}

// `ok` turns true once the document has been mapped onto a record. Values that do not fit their
// field leave it true; they are a matter for FieldJson, not a failed load.
std::shared_ptr<void> ReadSettings(const reflect::RecordDesc& record, const std::string& key, bool& ok) {
    ok = false;
    auto found = Read(key, AssetType::Settings);
    if (!found) {
        log::Warning("settings asset \"{}\" not found", key);
        return nullptr;
    }
    bool tooDeep = false;
    ordered_json doc = reflect::JsonDepth::Parse(AsText(found->bytes), &tooDeep);
    // Tested before the general check so that a document refused for its depth gets its own
    // message rather than the one about not being a JSON object.
    if (tooDeep) {
        log::Error("settings asset {} nests deeper than {} levels", found->file, reflect::JsonDepth::MaxDepth);
        return nullptr;
    }
    if (doc.is_discarded() || !doc.is_object()) {
        log::Warning("settings asset {} is not a JSON object", found->file);
        return nullptr;
    }
    // Without this a template loaded by mistake would be mapped onto the record and come back as a
    // successful load.
    if (LooksLikeObjectTree(doc)) {
        log::Warning("{} is a template or scene, not a settings asset", found->file);
        return nullptr;
    }
    std::shared_ptr<void> object = record.Create();
    if (!object) {
        log::Error("settings record {} cannot be created", record.Name());
        return nullptr;
    }
    FieldJson::Context ctx;
    ctx.asset = found->file;
    FieldJson::ReadRecord(record, object.get(), doc, ctx);
    ok = true;
    return object;
}

// Completes asynchronous requests at the start of the frame after the one that made them.
class ResourceLoadSystem final : public EngineSystem {
public:
    // `frame` is the frame on which the request was made, and `load` does the actual reading once
    // the request is due.
    struct Pending {
        std::shared_ptr<ResourceRequest> request;
        std::function<std::shared_ptr<const Asset>()> load;
        std::int64_t frame;
    };

    int Order() const override { return -1000; }

    void Add(Pending p) { pending_.push_back(std::move(p)); }

    void OnFrameBegin() override {
        const std::int64_t now = Engine::Current().time().frameCount;
        std::vector<Pending> due;
        for (auto it = pending_.begin(); it != pending_.end();) {
            // A request made on frame 10 is skipped while the count is 10 and becomes due at 11,
            // which keeps completion out of the asking frame.
            if (it->frame < now) {
                // Due entries are moved out before any of them runs: an Add from a callback may
                // reallocate pending_, which would invalidate the iterator of this loop. They
                // finish in the order they were asked.
                due.push_back(std::move(*it));
                it = pending_.erase(it);
            } else {
                ++it;
            }
        }
        // Callbacks may start new requests; they land in pending_ for a later frame.
        for (auto& p : due)
            p.request->Finish(p.load());
    }

private:
    std::vector<Pending> pending_;
};

// With an engine the load waits in ResourceLoadSystem; without one there are no frames to wait
// for, so it runs here and the returned request is already done.
std::shared_ptr<ResourceRequest> Schedule(std::string path, AssetType type,
                                          std::function<std::shared_ptr<const Asset>()> load) {
    auto request = std::make_shared<ResourceRequest>(std::move(path), type);
    if (Engine* engine = Engine::TryCurrent()) {
        engine->System<ResourceLoadSystem>().Add({request, std::move(load), engine->time().frameCount});
    } else {
        request->Finish(load());
    }
    return request;
}

} // namespace

std::shared_ptr<const TextAsset> Resources::LoadText(std::string_view path) {
    auto key = AssetPath::Normalize(path);
    if (!key) return nullptr;
    auto found = Read(*key, AssetType::Text);
    if (!found) {
        log::Debug("text \"{}\" not found in the resources", *key);
        return nullptr;
    }
    // Texts are not cached, so each call makes a new TextAsset, which takes over the bytes just
    // read.
    return std::make_shared<TextAsset>(*key, std::move(found->bytes));
}

std::shared_ptr<const Template> Resources::LoadTemplate(std::string_view path) {
    return LoadTemplateOf(path, AssetType::Template);
}

std::shared_ptr<const Template> Resources::LoadScene(std::string_view path) {
    return LoadTemplateOf(path, AssetType::Scene);
}

std::shared_ptr<const Asset> Resources::Load(std::string_view path, AssetType type) {
    switch (type) {
    case AssetType::Text:
        return LoadText(path);
    case AssetType::Template:
    case AssetType::Scene:
        return LoadTemplateOf(path, type);
    case AssetType::Settings:
        // Leaves the switch for the error below, since this signature carries no record
        // description to map the document onto.
        break;
    }
    log::Error("settings asset \"{}\" needs its record type: use LoadSettings", path);
    return nullptr;
}

std::shared_ptr<void> Resources::LoadSettingsRecord(const reflect::RecordDesc& record, std::string_view path,
                                                    bool blankWhenMissing) {
    auto key = AssetPath::Normalize(path);
    bool ok = false;
    std::shared_ptr<void> object = key ? ReadSettings(record, *key, ok) : nullptr;
    // A failed read leaves `object` null, so callers that did not ask for a blank record get null
    // here. A refused path takes the same route as a missing file.
    if (ok || !blankWhenMissing) return object;
    log::Warning("settings asset \"{}\": using a blank {}", path, record.Name());
    return record.Create();
}

std::shared_ptr<ResourceRequest> Resources::LoadAsync(std::string_view path, AssetType type) {
    // The closure may run on a later frame, when the characters behind the caller's view can be
    // gone, so it keeps its own copy of the path.
    std::string p(path);
    return Schedule(p, type, [p, type] { return Load(p, type); });
}

std::shared_ptr<ResourceRequest> Resources::LoadSettingsAsync(const reflect::RecordDesc& record,
                                                              std::string_view path) {
    std::string p(path);
    // The record description is captured by reference and must therefore stay alive until the
    // request completes.
    return Schedule(p, AssetType::Settings, [p, &record]() -> std::shared_ptr<const Asset> {
        auto object = LoadSettingsRecord(record, p, false);
        if (!object) return nullptr;
        // Normalizing cannot fail here: LoadSettingsRecord was called without the blank fallback,
        // so a non-null object means that the same path was already accepted.
        return std::make_shared<SettingsAsset>(*AssetPath::Normalize(p), record, std::move(object));
    });
}

// The size limit is not applied either, so a file over 64 MiB exists here and still fails to load.
bool Resources::Exists(std::string_view path, AssetType type) {
    auto key = AssetPath::Normalize(path);
    if (!key) return false;
    const std::string folder = Folders::Resources();
    for (std::string_view ext : ExtensionsFor(type)) {
        std::string file = *key + std::string(ext);
        if (S().memory.count(file) || FileUtil::Exists(folder + "/" + file)) return true;
    }
    return false;
}

bool Resources::AddText(std::string_view path, std::string text) {
    auto key = AssetPath::Normalize(path);
    if (!key) return false;
    S().memory[*key + ".txt"] = std::move(text);
    ForgetParsed();
    return true;
}

bool Resources::AddDocument(std::string_view path, std::string json) {
    auto key = AssetPath::Normalize(path);
    if (!key) return false;
    // Templates, scenes, settings, controllers and data assets share the ".json" extension, so a
    // key has one in-memory document and adding another replaces it.
    S().memory[*key + ".json"] = std::move(json);
    ForgetParsed();
    return true;
}

void Resources::RemoveMemoryAsset(std::string_view path) {
    auto key = AssetPath::Normalize(path);
    if (!key) return;
    // Both extensions that AddText and AddDocument use are erased. A file of the same key in the
    // folder becomes visible again.
    S().memory.erase(*key + ".txt");
    S().memory.erase(*key + ".json");
    ForgetParsed();
}

void Resources::ClearMemoryAssets() {
    S().memory.clear();
    ForgetParsed();
}

std::shared_ptr<void> Resources::LoadDataAsset(const std::type_info& type, std::string_view path,
                                               const DataAssetReader& read) {
    auto key = AssetPath::Normalize(path);
    if (!key) return nullptr;
    // The C++ type is part of the key, so one document read as two types gives two separate cached
    // objects and the cast back from void stays matched to its type.
    const std::string cacheKey = Folders::Resources() + "|" + type.name() + "|" + *key;
    if (auto it = S().dataAssets.find(cacheKey); it != S().dataAssets.end()) return it->second;
    // AssetType::Settings serves here to select the ".json" extension; no record description is
    // involved.
    auto found = Read(*key, AssetType::Settings);
    if (!found) {
        log::Error("data asset \"{}\" not found in the resources", *key);
        return nullptr;
    }
    ordered_json doc = reflect::JsonDepth::Parse(AsText(found->bytes));
    if (doc.is_discarded()) {
        log::Error("data asset \"{}\" is not a readable JSON document", found->file);
        return nullptr;
    }
    // An empty reader counts as a failed read. As with templates, nothing is cached on failure, so
    // the next call reads the document again.
    std::shared_ptr<void> asset = read ? read(doc, *key) : nullptr;
    if (!asset) {
        log::Error("data asset \"{}\" could not be read", found->file);
        return nullptr;
    }
    S().dataAssets.emplace(cacheKey, asset);
    return asset;
}

void Resources::ClearCache() {
    ForgetParsed();
}

namespace {
// Drops the entries that only the cache still holds.
template <class Map> std::size_t DropUnused(Map& map) {
    std::size_t dropped = 0;
    for (auto it = map.begin(); it != map.end();) {
        // The map's own pointer accounts for one use. An entry that one caller also holds has a
        // count of 2 and stays, so the next load still shares that object.
        if (it->second.use_count() == 1) {
            // erase returns the following entry, which is why the loop header has no increment.
            it = map.erase(it);
            ++dropped;
        } else {
            ++it;
        }
    }
    return dropped;
}
} // namespace

std::size_t Resources::UnloadUnusedAssets() {
    return DropUnused(S().templates) + DropUnused(S().controllers) + DropUnused(S().dataAssets);
}

std::shared_ptr<const AnimatorController> Resources::LoadController(std::string_view path) {
    auto key = AssetPath::Normalize(path);
    if (!key) return nullptr;
    const std::string cacheKey = Folders::Resources() + "|controller|" + *key;
    if (auto it = S().controllers.find(cacheKey); it != S().controllers.end()) return it->second;
    auto found = Read(*key, AssetType::Settings);
    if (!found) {
        log::Warning("animator controller \"{}\" not found in the resources", *key);
        return nullptr;
    }
    auto controller = AnimatorController::Parse(AsText(found->bytes), found->file);
    // A document that cannot be parsed gives null, which is returned but not stored, so the next
    // call tries the file again.
    if (controller) S().controllers.emplace(cacheKey, controller);
    return controller;
}

} // namespace eng
