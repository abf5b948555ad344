#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace eng {

class Texture;
class AnimationClip;
class AudioClip;

// The live textures, animation clips and audio clips of the process, with the bytes each would hold decoded
// (pixels as 8-bit RGBA plus any depth buffer; sound as 16-bit samples per channel; a clip's name and events).
// Every such object enters the census when it is made and leaves it when it is destroyed, on any thread; the
// lists are snapshots taken under the census's lock, in no particular order. A snapshot reads the objects' names
// and sizes, so it is taken on the thread that changes them (the main thread).
namespace census {

struct TextureEntry {
    std::string name;
    int width = 0;
    int height = 0;
    std::int64_t bytes = 0;
};

struct AnimationEntry {
    std::string name;
    float length = 0;
    std::int64_t bytes = 0;
};

struct AudioEntry {
    std::string name;
    float length = 0;
    std::int64_t bytes = 0;
};

std::vector<TextureEntry> Textures();
std::vector<AnimationEntry> AnimationClips();
std::vector<AudioEntry> AudioClips();
// The bytes of every live texture and clip together.
std::int64_t TotalBytes();

// Kept by the objects themselves. Forget is idempotent: a concrete texture forgets itself before its own members
// go, and the base does so again.
void Track(const Texture* texture);
void Forget(const Texture* texture);
void Track(const AnimationClip* clip);
void Forget(const AnimationClip* clip);
void Track(const AudioClip* clip);
void Forget(const AudioClip* clip);

} // namespace census
} // namespace eng
