#pragma once

#include <cstdint>
#include <string>

#include "engine/base/MemoryCensus.h"

namespace eng {

// What every texture has: a name and a size in pixels. Every live texture is in the memory census; a concrete
// texture forgets itself there first thing in its destructor, so the census never reads a half-destroyed one.
class Texture {
public:
    Texture() { census::Track(this); }
    Texture(const Texture& other) : name(other.name) { census::Track(this); }
    Texture& operator=(const Texture& other) {
        name = other.name;
        return *this;
    }
    virtual ~Texture() { census::Forget(this); }

    std::string name;

    virtual int width() const = 0;
    virtual int height() const = 0;
    // The bytes its pixels take decoded: 8-bit RGBA.
    virtual std::int64_t MemorySize() const { return static_cast<std::int64_t>(width()) * height() * 4; }
};

} // namespace eng
