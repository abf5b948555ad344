#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "content/ContentType.h"
#include "engine/routine/Routine.h"

namespace Game {

// The built-in resources by content type: texts, templates and scenes through the engine's resources, the other
// types from files of the resources folder (extensions in FileSystem.h), decoded like package entries.
class BuiltinAssets {
public:
    // The asset or none (missing, refused path, another type, undecodable). Synchronous.
    static std::shared_ptr<const void> Load(ContentType type, std::string_view path);
    // The same, delivered in a later frame.
    static eng::Routine LoadAsync(ContentType type, std::string path,
                                  std::function<void(std::shared_ptr<const void>)> callback);
    // Whether a file for the asset exists.
    static bool Exists(ContentType type, std::string_view path);
};

} // namespace Game
