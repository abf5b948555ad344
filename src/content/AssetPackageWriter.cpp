/*
 * Collects assets in memory and writes them as one zip archive with a JSON index in front. Add
 * fixes each asset's path inside the archive, and Write uses that path for both the index and the
 * entry, so the two agree. Write changes no member and can be repeated.
 */
#include "content/AssetPackageWriter.h"

#include <zip.h>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"

namespace Game {

bool AssetPackageWriter::Add(std::string name, ContentType type, std::vector<std::uint8_t> bytes) {
    for (const auto& a : assets_) {
        if (a.name == name && a.type == type) {
            eng::log::Error("package \"{}\": asset \"{}\" of type {} added twice", name_, name, ContentTypeName(type));
            return false;
        }
    }
    // The running number keeps paths apart when types share a name: "Icon" added first as Texture
    // and then as Sprite gives "assets/0/Icon" and "assets/1/Icon". Built before name is moved
    // away below.
    std::string file = "assets/" + std::to_string(assets_.size()) + "/" + name;
    assets_.push_back({std::move(name), type, std::move(file), std::move(bytes)});
    return true;
}

bool AssetPackageWriter::AddText(std::string name, std::string_view text) {
    return Add(std::move(name), ContentType::Text, std::vector<std::uint8_t>(text.begin(), text.end()));
}

bool AssetPackageWriter::Write(const std::string& path) const {
    nlohmann::ordered_json index;
    index["format"] = 1;
    index["name"] = name_;
    index["assets"] = nlohmann::ordered_json::array();
    for (const auto& a : assets_) {
        index["assets"].push_back({{"name", a.name}, {"type", ContentTypeName(a.type)}, {"file", a.file}});
    }
    const std::string indexText = index.dump(1);

    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (archive == nullptr) {
        eng::log::Error("package \"{}\": cannot create \"{}\" (libzip error {})", name_, path, error);
        return false;
    }
    auto add = [&](const std::string& file, const void* data, std::size_t size) {
        // libzip does not copy the data. indexText and the asset bytes must stay alive and
        // unchanged until zip_close, which reads them.
        zip_source_t* src = zip_source_buffer(archive, data, size, 0);
        if (src == nullptr || zip_file_add(archive, file.c_str(), src, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
            // A source that was not added still belongs to this code; an added one belongs to the
            // archive.
            if (src) {
                zip_source_free(src);
            }
            eng::log::Error("package \"{}\": cannot add \"{}\": {}", name_, file, zip_strerror(archive));
            return false;
        }
        return true;
    };
    bool ok = add("package.json", indexText.data(), indexText.size());
    for (const auto& a : assets_) {
        // After the first failure ok short-circuits, so the remaining assets are not tried.
        ok = ok && add(a.file, a.bytes.data(), a.bytes.size());
    }
    if (!ok) {
        // Drops the pending changes, leaving a file already at this path as it was.
        zip_discard(archive);
        return false;
    }
    // The file is actually written here, so errors such as a full disk appear only now. A failed
    // close leaves the archive open, hence the discard after its message is read.
    if (zip_close(archive) != 0) {
        eng::log::Error("package \"{}\": cannot write \"{}\": {}", name_, path, zip_strerror(archive));
        zip_discard(archive);
        return false;
    }
    return true;
}

} // namespace Game
