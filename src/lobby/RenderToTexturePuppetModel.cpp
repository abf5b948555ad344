/*
 * Keeps a raw image supplied with a render texture for as long as the component needs it. Update
 * takes one from a pool shared by all instances, and ReleaseTexture, also run on destruction,
 * hands it back for reuse.
 */
#include "lobby/RenderToTexturePuppetModel.h"

#include <utility>
#include <vector>

#include "engine/render/RenderTexture.h"

namespace Game {

namespace {
// Render textures given back, handed out again before new ones are made.
constexpr std::size_t kPoolLimit = 8;
std::vector<std::shared_ptr<eng::RenderTexture>>& Pool() {
    static std::vector<std::shared_ptr<eng::RenderTexture>> pool;
    return pool;
}

std::shared_ptr<eng::RenderTexture> TakeTexture() {
    auto& pool = Pool();
    std::shared_ptr<eng::RenderTexture> texture;
    if (!pool.empty()) {
        texture = std::move(pool.back());
        pool.pop_back();
    } else {
        texture = eng::RenderTexture::Make(RenderToTexturePuppetModel::TextureSize,
                                           RenderToTexturePuppetModel::TextureSize, 24);
    }
    // Needed for reused textures, whose contents were released before they entered the pool.
    texture->Create();
    return texture;
}
} // namespace

void RenderToTexturePuppetModel::SetMotion(std::optional<std::string> preMotion, std::string motion, bool face) {
    Motion& target = face ? FaceMotion : BodyMotion;
    target.pre = std::move(preMotion);
    target.motion = std::move(motion);
}

void RenderToTexturePuppetModel::ReleaseTexture() {
    if (!texture_) return;
    // Clears the image only while it still shows this texture; a picture set by other code stays.
    if (eng::ui::RawImage* target = image.Get(); target && target->texture == texture_) target->texture.reset();
    texture_->Release();
    if (Pool().size() < kPoolLimit) Pool().push_back(std::move(texture_));
    // Matters when the pool already holds 8: nothing was moved out, so this drops the reference.
    texture_.reset();
}

void RenderToTexturePuppetModel::Update() {
    eng::ui::RawImage* target = image.Get();
    if (!target) return;
    if (!texture_) texture_ = TakeTexture();
    // Compared on each update, so a newly assigned image also receives the texture.
    if (target->texture != texture_) target->texture = texture_;
}

} // namespace Game
