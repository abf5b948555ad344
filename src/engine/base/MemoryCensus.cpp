/*
 * Keeps one process-wide registry of pointers to live textures and clips and answers queries from
 * it. The Track and Forget overloads reach the matching set through Insert and Erase; the list
 * functions and TotalBytes walk the sets and ask each object for its size at that moment. They
 * share one non-recursive mutex, so nothing called while it is held may track, forget or query.
 * The sets own nothing: a pointer must be forgotten before its object's memory goes, or the next
 * walk reads freed memory.
 */
#include "engine/base/MemoryCensus.h"

#include <mutex>
#include <unordered_set>

#include "engine/anim/AnimationClip.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Texture.h"

namespace eng::census {

namespace {

struct Registry {
    std::mutex mutex;
    std::unordered_set<const Texture*> textures;
    std::unordered_set<const AnimationClip*> animations;
    std::unordered_set<const AudioClip*> audio;
};

Registry& TheRegistry() {
    static Registry* registry = new Registry(); // objects destroyed at exit still find it
    return *registry;
}

// Counts characters and events in use, not reserved capacity, and takes each event at its fixed
// size.
std::int64_t BytesOf(const AnimationClip& clip) {
    return static_cast<std::int64_t>(sizeof(AnimationClip) + clip.name().size() +
                                     clip.events().size() * sizeof(AnimationEvent));
}

// The cast comes first so the product is computed in 64 bits: 44100 samples in 2 channels give
// 176400 bytes.
std::int64_t BytesOf(const AudioClip& clip) {
    return static_cast<std::int64_t>(clip.samples()) * clip.channels() * 2;
}

template <class T> void Insert(std::unordered_set<const T*> Registry::*set, const T* object) {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    (registry.*set).insert(object);
}

template <class T> void Erase(std::unordered_set<const T*> Registry::*set, const T* object) {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    (registry.*set).erase(object);
}

} // namespace

std::vector<TextureEntry> Textures() {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    std::vector<TextureEntry> out;
    out.reserve(registry.textures.size());
    // Each entry holds its own string, so the result stays valid after the texture is gone.
    for (const Texture* texture : registry.textures)
        out.push_back({texture->name, texture->width(), texture->height(), texture->MemorySize()});
    return out;
}

std::vector<AnimationEntry> AnimationClips() {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    std::vector<AnimationEntry> out;
    out.reserve(registry.animations.size());
    for (const AnimationClip* clip : registry.animations)
        out.push_back({clip->name(), clip->length(), BytesOf(*clip)});
    return out;
}

std::vector<AudioEntry> AudioClips() {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    std::vector<AudioEntry> out;
    out.reserve(registry.audio.size());
    for (const AudioClip* clip : registry.audio)
        out.push_back({clip->name(), clip->length(), BytesOf(*clip)});
    return out;
}

std::int64_t TotalBytes() {
    Registry& registry = TheRegistry();
    // One lock spans all three sums, so no object can enter or leave between them.
    std::lock_guard lock(registry.mutex);
    std::int64_t total = 0;
    for (const Texture* texture : registry.textures)
        total += texture->MemorySize();
    for (const AnimationClip* clip : registry.animations)
        total += BytesOf(*clip);
    for (const AudioClip* clip : registry.audio)
        total += BytesOf(*clip);
    return total;
}

void Track(const Texture* texture) {
    Insert(&Registry::textures, texture);
}
// Only the address is used, as a key, so a partly destroyed object can still be forgotten.
void Forget(const Texture* texture) {
    Erase(&Registry::textures, texture);
}
void Track(const AnimationClip* clip) {
    Insert(&Registry::animations, clip);
}
void Forget(const AnimationClip* clip) {
    Erase(&Registry::animations, clip);
}
void Track(const AudioClip* clip) {
    Insert(&Registry::audio, clip);
}
void Forget(const AudioClip* clip) {
    Erase(&Registry::audio, clip);
}

} // namespace eng::census
