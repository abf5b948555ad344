#pragma once

#include <memory>
#include <string>

#include "content/ContentType.h"

namespace Game {

// One asset taken out of a package: its name inside the package, its type and the decoded object.
struct PackageAsset {
    std::string name;
    ContentType type = ContentType::Text;
    std::shared_ptr<const void> object;

    // The object as T, or none when the asset is of another type.
    template <class T> std::shared_ptr<const T> As() const {
        if (type != ContentTypeOf<T>::value || !object) {
            return nullptr;
        }
        return std::static_pointer_cast<const T>(object);
    }
};

} // namespace Game
