/*
 * Opens a zip archive from a path or from memory, reads its index into entries_, and decodes
 * assets on request. Both ways of opening end in FromArchive, which gives the archive to the new
 * package. Lookups go from an index entry through Decode to ReadEntry, and decoded objects are
 * shared through decoded_. Unload ends all loading, while the entry list stays readable.
 */
#include "content/AssetPackage.h"

#include <zip.h>

#include <nlohmann/json.hpp>

#include <set>

#include "content/AssetKey.h"
#include "engine/base/Log.h"

namespace Game {

namespace {

zip_t* AsZip(void* p) {
    return static_cast<zip_t*>(p);
}

} // namespace

// Closes the archive on every path, including the early returns of FromArchive, where the last
// pointer to a half-built package goes away.
AssetPackage::~AssetPackage() {
    Unload(true);
}

std::shared_ptr<AssetPackage> AssetPackage::Open(const std::string& path) {
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY, &error);
    if (archive == nullptr) {
        // zip_open reports only a number, so an error object is set up briefly to get its text.
        zip_error_t e;
        zip_error_init_with_code(&e, error);
        eng::log::Error("asset package \"{}\" cannot be opened: {}", path, zip_error_strerror(&e));
        zip_error_fini(&e);
        return nullptr;
    }
    return FromArchive(archive, {}, path);
}

std::shared_ptr<AssetPackage> AssetPackage::OpenBytes(std::vector<std::uint8_t> bytes, std::string source) {
    zip_error_t error;
    zip_error_init(&error);
    // The 0 leaves the bytes with the caller: libzip reads them in place, so they have to outlive
    // the archive. That is why they travel on into the package.
    zip_source_t* src = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    zip_t* archive = src ? zip_open_from_source(src, ZIP_RDONLY, &error) : nullptr;
    if (archive == nullptr) {
        eng::log::Error("asset package \"{}\" is not a zip archive: {}", source, zip_error_strerror(&error));
        // libzip takes over the source only when opening succeeds; after a failure it has to be
        // freed here.
        if (src) {
            zip_source_free(src);
        }
        zip_error_fini(&error);
        return nullptr;
    }
    zip_error_fini(&error);
    return FromArchive(archive, std::move(bytes), std::move(source));
}

std::shared_ptr<AssetPackage> AssetPackage::FromArchive(void* archive, std::vector<std::uint8_t> buffer,
                                                        std::string source) {
    // The constructor is private, which rules out make_shared. The archive is handed over before
    // anything can fail, so no later return has to close it.
    std::shared_ptr<AssetPackage> package(new AssetPackage());
    package->archive_ = archive;
    package->buffer_ = std::move(buffer); // the zip source reads this buffer; it must not move (vector moves keep it)
    package->source_ = std::move(source);
    const auto index = package->ReadEntry("package.json");
    if (!index) {
        eng::log::Error("asset package \"{}\" has no index \"package.json\"", package->source_);
        return nullptr;
    }
    const auto doc = nlohmann::json::parse(index->begin(), index->end(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("assets") || !doc["assets"].is_array()) {
        eng::log::Error("asset package \"{}\": the index is not a package index", package->source_);
        return nullptr;
    }
    // A name that is not a text is no name (reading it as one would throw out of the loader).
    if (const auto name = doc.find("name"); name != doc.end() && name->is_string()) package->name_ = *name;
    std::set<std::pair<int, std::string>> seen;
    for (const auto& a : doc["assets"]) {
        Entry entry;
        // The order matters: each field is known to be present and a text before it is read, and
        // the type name is looked up last, filling entry.type.
        if (!a.is_object() || !a.contains("name") || !a["name"].is_string() || !a.contains("file") ||
            !a["file"].is_string() || !a.contains("type") || !a["type"].is_string() ||
            !ContentTypeFromName(a["type"].get<std::string>(), entry.type)) {
            eng::log::Error("asset package \"{}\": an index entry without name, file or known type skipped",
                            package->source_);
            continue;
        }
        entry.name = a["name"].get<std::string>();
        entry.file = a["file"].get<std::string>();
        // Type and name together form the key, so a Texture "Icon" and a Sprite "Icon" both stay,
        // while a second Sprite "Icon" is dropped.
        if (!seen.emplace(static_cast<int>(entry.type), entry.name).second) {
            eng::log::Error("asset package \"{}\": asset \"{}\" listed twice, the first kept", package->source_,
                            entry.name);
            continue;
        }
        package->entries_.push_back(std::move(entry));
    }
    return package;
}

// Gives the whole uncompressed content of one archive entry, or none. An absent entry is not
// logged here, as the callers word that message themselves; an oversized or unreadable one is.
std::optional<std::vector<std::uint8_t>> AssetPackage::ReadEntry(const std::string& file) const {
    if (archive_ == nullptr) {
        return std::nullopt;
    }
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat(AsZip(archive_), file.c_str(), 0, &st) != 0 || (st.valid & ZIP_STAT_SIZE) == 0) {
        return std::nullopt;
    }
    // Tested before the buffer is allocated, so the size an archive claims cannot demand more
    // memory than the limit.
    if (st.size > MaxEntryBytes) {
        eng::log::Error("asset package \"{}\": entry \"{}\" is too large ({} bytes)", source_, file, st.size);
        return std::nullopt;
    }
    zip_file_t* f = zip_fopen(AsZip(archive_), file.c_str(), 0);
    if (f == nullptr) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(st.size));
    // An empty entry is valid and gives an empty vector; no read is needed for it.
    const zip_int64_t read = bytes.empty() ? 0 : zip_fread(f, bytes.data(), bytes.size());
    zip_fclose(f);
    // The negative case is tested first because the cast would turn -1 into a huge number. A short
    // read counts as a failure too, so callers never get partial content.
    if (read < 0 || static_cast<std::uint64_t>(read) != st.size) {
        eng::log::Error("asset package \"{}\": entry \"{}\" cannot be read", source_, file);
        return std::nullopt;
    }
    return bytes;
}

// Looks in the cache first and stores only successes, so an asset that failed is read and decoded
// again at the next request.
std::optional<PackageAsset> AssetPackage::Decode(const Entry& entry) {
    const auto key = std::make_pair(static_cast<int>(entry.type), entry.name);
    if (auto it = decoded_.find(key); it != decoded_.end()) {
        return PackageAsset{entry.name, entry.type, it->second};
    }
    auto bytes = ReadEntry(entry.file);
    if (!bytes) {
        eng::log::Error("asset package \"{}\": file \"{}\" of asset \"{}\" is missing", source_, entry.file,
                        entry.name);
        return std::nullopt;
    }
    auto object = DecodeContent(entry.type, entry.name, std::move(*bytes));
    if (!object) {
        return std::nullopt;
    }
    // The cache takes a copy of the shared pointer before the next line moves it out; the other
    // order would store an empty one.
    decoded_.emplace(key, object);
    return PackageAsset{entry.name, entry.type, std::move(object)};
}

std::optional<PackageAsset> AssetPackage::LoadAsset(std::string_view name, ContentType type) {
    // Stops before the cache: after Unload(false) decoded_ still holds objects, yet nothing is
    // handed out from it.
    if (archive_ == nullptr) {
        return std::nullopt;
    }
    for (const auto& entry : entries_) {
        if (entry.type == type && entry.name == name) {
            return Decode(entry);
        }
    }
    return std::nullopt;
}

std::vector<PackageAsset> AssetPackage::LoadAllAssets() {
    std::vector<PackageAsset> out;
    if (archive_ == nullptr) {
        return out;
    }
    for (const auto& entry : entries_) {
        if (auto asset = Decode(entry)) {
            out.push_back(std::move(*asset));
        }
    }
    return out;
}

std::vector<std::string> AssetPackage::GetAllScenePaths() const {
    std::vector<std::string> out;
    for (const auto& entry : entries_) {
        if (entry.type == ContentType::Scene) {
            out.push_back(entry.name);
        }
    }
    return out;
}

// May be called repeatedly, as the destructor does after an explicit call. The archive is
// discarded before buffer_ is released because its source may still read those bytes. Discarding
// writes nothing back.
void AssetPackage::Unload(bool unloadAllLoadedObjects) {
    if (archive_ != nullptr) {
        zip_discard(AsZip(archive_));
        archive_ = nullptr;
    }
    buffer_.clear();
    // clear alone keeps the capacity, so this asks for the memory to be given back.
    buffer_.shrink_to_fit();
    if (unloadAllLoadedObjects) {
        decoded_.clear();
    }
}

} // namespace Game
