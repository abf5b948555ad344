#pragma once

#include <string>

namespace eng {

// What every texture has: a name and a size in pixels.
class Texture {
public:
    virtual ~Texture() = default;

    std::string name;

    virtual int width() const = 0;
    virtual int height() const = 0;
};

} // namespace eng
