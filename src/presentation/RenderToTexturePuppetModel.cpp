/*
 * Draws a 2D figure into a render texture through a camera of its own and shows that texture on a
 * UI image. Start loads model, textures and motions, then sets up the camera and its target. From
 * then on OnPostRender steps the motions and draws the model. SetMotion starts a coroutine that
 * fills the body or face queue, and OnPostRender alone moves those queues forward. The texture
 * ends either in the pool through ReleaseTexture or freed in OnDestroy.
 */
#include "presentation/RenderToTexturePuppetModel.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <utility>

#include "content/BuiltinAssets.h"
#include "content/FileSystem.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/base/DevelopmentRun.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/figure/FigureKit.h"
#include "engine/figure/FigureModel.h"
#include "engine/figure/FigureMotion.h"
#include "engine/figure/MotionQueue.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "presentation/RenderToTextureControl.h"

namespace Game {

namespace {

using eng::figure::FigureModel;
using eng::figure::FigureMotion;
using eng::figure::MotionQueue;

// A motion is known by the last part of its asset path.
std::string AssetName(std::string_view path) {
    // "figures/idle.mtn" gives "idle.mtn", and a path without a slash is returned whole. The
    // extension stays part of the name.
    const auto slash = path.find_last_of('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::shared_ptr<const eng::Texture2D> LoadTexture(const std::string& path) {
    // An empty path means a slot left empty on purpose and is not logged.
    if (path.empty()) return nullptr;
    auto texture = std::static_pointer_cast<const eng::Texture2D>(BuiltinAssets::Load(ContentType::Texture, path));
    if (!texture) eng::log::Error("figure: texture \"{}\" did not load", path);
    return texture;
}

// A missing name and an empty one both mean that there is no motion to play.
bool Given(const std::optional<std::string>& name) {
    return name && !name->empty();
}

} // namespace

void RenderToTexturePuppetModel::OnEnable() {
    // Does nothing while there is no render texture yet. A later enable puts the texture on the
    // image again.
    SetTextureToRawImage();
}

void RenderToTexturePuppetModel::Start() {
    eng::figure::FigureKit::Init();
    // Model data set beforehand wins over the file name.
    if (!mocData && !mocFile.empty()) mocData = eng::Resources::LoadText(mocFile);
    // A template without model data draws nothing (the story player's stand-ins); named data that is missing or
    // bad is logged.
    if (mocData)
        puppetModel = FigureModel::Load(mocData->bytes(), mocFile);
    else if (!mocFile.empty())
        eng::log::Error("figure \"{}\": no model data \"{}\"", gameObject().name(), mocFile);

    // Textures set beforehand are kept as they are. A failed load still adds a null entry, so the
    // position in the list stays equal to the model's slot number.
    if (textureData.empty())
        for (const std::string& path : textures)
            textureData.push_back(LoadTexture(path));
    for (std::size_t slot = 0; slot < textureData.size(); ++slot) {
        if (puppetModel && textureData[slot]) puppetModel->SetTexture(static_cast<int>(slot), textureData[slot]);
        // Slots 1 and 2 are remembered because MakeModel puts them on the next model when the
        // clothes change; slot 0 is the body, which changes with them.
        if (slot == 1) HeadTexture = textureData[slot];
        if (slot == 2) WeaponTexture = textureData[slot];
    }

    // The order matters: the camera has to exist before the render texture can become its target,
    // and the matrix needs the loaded model's canvas size.
    InitMotionMap();
    setCamera();
    setRenderTexture();
    setModelMatrix();
    setEyeBlink();

    // Without a parent the local position is the world position, so OffsetPosition alone places
    // the figure.
    gameObject().SetParent(nullptr, false);
    transform().localPosition = eng::Vector3{};
    transform().localPosition = OffsetPosition;

    // SetMotion can be called before Start, since it fills the motion map itself. A motion that is
    // already set is not replaced by the default one.
    if (!DefaultMotion.empty() && !NowMotion) SetMotion(DefaultPreMotion, DefaultMotion, false);
    IsInit = true;
}

// Loads the files on the first call; later calls find the map and leave it alone. A file that
// fails is skipped, and asking for it by name then changes nothing. Paths that end in the same
// name share one entry, and the last one loaded stays.
void RenderToTexturePuppetModel::InitMotionMap() {
    if (!MotionMap) {
        MotionMap.emplace();
        for (const std::string& path : MotionFiles) {
            auto data = eng::Resources::LoadText(path);
            if (!data) {
                eng::log::Error("figure \"{}\": motion \"{}\" did not load", gameObject().name(), path);
                continue;
            }
            const std::string name = AssetName(path);
            if (auto motion = FigureMotion::Load(data->bytes(), name)) (*MotionMap)[name] = std::move(motion);
        }
    }
    if (!MotionMgr) MotionMgr = std::make_shared<MotionQueue>();
    if (!FaceMotionMgr) FaceMotionMgr = std::make_shared<MotionQueue>();
}

void RenderToTexturePuppetModel::setCamera() {
    eng::Camera* camera = gameObject().AddComponent<eng::Camera>();
    camera->clearFlags = eng::CameraClearFlags::SolidColor;
    // Fully transparent, so whatever lies behind the image shows around the figure.
    camera->backgroundColor = eng::Color{0, 0, 0, 0};
    camera->orthographic = true;
    camera->orthographicSize = ZoomSize;
    // The camera renders no scene objects; the figure is drawn by hand in OnPostRender.
    camera->cullingMask = 0;
    camera->nearClipPlane = 0;
    camera->allowMSAA = false;
    camera->allowHDR = false;
    puppetCamera.Reset(camera);
}

void RenderToTexturePuppetModel::setRenderTexture() {
    renderTexture_ = RenderToTextureControl::Instance()->CreateTexture();
    if (eng::Camera* camera = puppetCamera.Get()) camera->targetTexture = renderTexture_;
    SetTextureToRawImage();
}

void RenderToTexturePuppetModel::setModelMatrix() {
    if (!puppetModel) return;
    matrix.emplace(puppetModel->CanvasWidth(), puppetModel->CanvasHeight());
    matrix->SetWidth(1.5f);
    matrix->SetCenter(0, 0);
}

void RenderToTexturePuppetModel::setEyeBlink() {
    eyeBlink.SetInterval(3000);
    eyeBlink.SetPhases(100, 100, 100);
}

void RenderToTexturePuppetModel::SetTextureToRawImage() {
    if (eng::ui::RawImage* target = image.Get(); target && renderTexture_) target->texture = renderTexture_;
}

void RenderToTexturePuppetModel::SetMotion(std::optional<std::string> inPreMotion, std::string inName,
                                           bool IsFaceMotion) {
    InitMotionMap();
    // Ends an earlier request that still waits for its lead-in, which would otherwise start its
    // main motion over the new one.
    StopAllCoroutines();
    StartCoroutine(ProcesstMotion(std::move(inPreMotion), std::move(inName), IsFaceMotion));
}

void RenderToTexturePuppetModel::SetDefaultMotion() {
    SetMotion(DefaultPreMotion, DefaultMotion, false);
}

eng::Routine RenderToTexturePuppetModel::ProcesstMotion(std::optional<std::string> inPreMotion, std::string inName,
                                                        bool IsFaceMotion) {
    const auto found = MotionMap->find(inName);
    // An unknown name ends here, before the queue is touched, so the current motion plays on.
    if (found == MotionMap->end()) co_return;
    const std::shared_ptr<MotionQueue> queue = IsFaceMotion ? FaceMotionMgr : MotionMgr;
    // Set before the lead-in plays, so Start already sees that a motion was chosen.
    NowMotion = found->second;
    queue->StopAll();
    // A lead-in that is not given or not in the map is skipped, and the main motion starts at
    // once.
    const auto lead = Given(inPreMotion) ? MotionMap->find(*inPreMotion) : MotionMap->end();
    if (lead != MotionMap->end()) {
        queue->Start(lead->second, false);
        // The queue moves on in OnPostRender, so this wait lasts as long as the image stays
        // hidden.
        while (!queue->IsFinished())
            co_yield eng::WaitEndOfFrame{};
    }
    queue->Start(found->second, true);
}

void RenderToTexturePuppetModel::OnPostRender(eng::Camera& camera) {
    // Draws for the figure's own camera and ignores calls for another one.
    if (&camera != puppetCamera.Get()) return;
    eng::ui::RawImage* target = image.Get();
    // With a hidden image nothing is drawn and the motions stand still, to go on from the same
    // point later.
    if (!target || !target->gameObject().activeInHierarchy()) return;
    TestPlayerMotion();
    // Applied again on each drawn frame, so a changed offset or zoom takes effect without a
    // further call.
    transform().localPosition = OffsetPosition;
    camera.orthographicSize = ZoomSize;
    if (!puppetModel) return;
    // The identity serves a figure that had no model in Start, and so no matrix, but got one from
    // ChangeClothes.
    std::array<float, 16> given{};
    std::copy(std::begin(eng::Matrix4x4::identity.m), std::end(eng::Matrix4x4::identity.m), given.begin());
    if (matrix) given = matrix->Values();
    puppetModel->SetMatrix(given);
    // Motions run on unscaled time, so figures move on while the game is paused (a story show pauses it).
    const double seconds = eng::Time::unscaledDeltaTime();
    // Body and face work on the same model in this order. Update and Draw come after both, so the
    // frame shows the two together.
    if (MotionMgr) MotionMgr->Update(*puppetModel, seconds);
    if (FaceMotionMgr) FaceMotionMgr->Update(*puppetModel, seconds);
    puppetModel->Update();
    puppetModel->Draw();
}

void RenderToTexturePuppetModel::TestPlayerMotion() {
    if (!TestMotion || !eng::DevelopmentRun::IsOn()) return;
    // Cleared first, so one tick of the flag plays the test motions once.
    TestMotion = false;
    if (!TestMotionBody.empty()) SetMotion(std::nullopt, AssetName(TestMotionBody), false);
    if (!TestMotionFace.empty()) SetMotion(std::nullopt, AssetName(TestMotionFace), true);
}

void RenderToTexturePuppetModel::ReleaseTexture() {
    if (!renderTexture_) return;
    // The camera lets go of the texture before it enters the pool, where another figure may take
    // it. Being pushed last, it is the next one handed out.
    if (eng::Camera* camera = puppetCamera.Get()) camera->targetTexture.reset();
    RenderToTextureControl::Instance()->RenderTextures.push_back(std::move(renderTexture_));
    renderTexture_.reset();
}

void RenderToTexturePuppetModel::OnDestroy() {
    // The image may show another figure's texture by now, so it is cleared just when it still
    // holds this one.
    if (eng::ui::RawImage* target = image.Get(); target && renderTexture_ && target->texture == renderTexture_)
        target->texture.reset();
    if (renderTexture_) {
        if (eng::Camera* camera = puppetCamera.Get()) camera->targetTexture.reset();
        // Freed, not pooled: only ReleaseTexture hands a texture back.
        renderTexture_->Release();
        renderTexture_.reset();
    }
    if (puppetModel) {
        for (std::size_t slot = 0; slot < textures.size(); ++slot)
            puppetModel->ReleaseTexture(static_cast<int>(slot));
        puppetModel->Release();
    }
    for (auto& texture : textureData)
        texture.reset();
}

void RenderToTexturePuppetModel::SetAvatarPart(const std::string& inPartName, bool IsShow) {
    if (!puppetModel) return;
    if (!puppetModel->SetPartOpacity(inPartName, IsShow ? 1.0f : 0.0f))
        eng::log::Warning("figure \"{}\": no part \"{}\"", gameObject().name(), inPartName);
}

// Parts are switched one by one, so an unknown name is logged and the rest still change.
void RenderToTexturePuppetModel::SetAvatarPart(const std::vector<std::string>& inPartNameList, bool IsShow) {
    for (const std::string& part : inPartNameList)
        SetAvatarPart(part, IsShow);
}

// Builds a model with the new body and the remembered head and weapon textures. Bad data gives
// null and leaves the current model in place.
std::shared_ptr<FigureModel> RenderToTexturePuppetModel::MakeModel(const eng::TextAsset& data,
                                                                   std::shared_ptr<const eng::Texture2D> body) {
    auto model = FigureModel::Load(data.bytes(), data.path());
    if (!model) return nullptr;
    model->SetTexture(0, std::move(body));
    if (HeadTexture) model->SetTexture(1, HeadTexture);
    if (WeaponTexture) model->SetTexture(2, WeaponTexture);
    return model;
}

eng::Routine RenderToTexturePuppetModel::ChangeClothes(std::string inMocFileName, bool isIncludeWeapon) {
    FileSystem* files = FileSystem::Instance();
    if (!files) co_return;
    struct Loaded {
        bool textureDone = false;
        bool dataDone = false;
        std::shared_ptr<const eng::Texture2D> texture;
        std::shared_ptr<const eng::TextAsset> data;
    };
    // Shared with the load callbacks, so a late answer still has a place to write if this
    // coroutine has been stopped.
    auto loaded = std::make_shared<Loaded>();
    files->LoadTexture2DAsync(inMocFileName, [loaded](std::shared_ptr<const eng::Texture2D> texture) {
        loaded->texture = std::move(texture);
        loaded->textureDone = true;
    });
    // Waits on a flag and not on the texture, because a failed load also answers, with null.
    while (!loaded->textureDone)
        co_yield nullptr;
    // The name "hero" gives "hero.moc", or "hero_W.moc" with the weapon; the texture uses the
    // plain name in both cases.
    std::string modelPath = inMocFileName;
    if (isIncludeWeapon) modelPath += "_W";
    modelPath += ".moc";
    files->LoadTextAsync(modelPath, [loaded](std::shared_ptr<const eng::TextAsset> data) {
        loaded->data = std::move(data);
        loaded->dataDone = true;
    });
    while (!loaded->dataDone)
        co_yield nullptr;
    if (!loaded->texture || !loaded->data) {
        eng::log::Warning("figure \"{}\": clothes \"{}\" did not load", gameObject().name(), inMocFileName);
        co_return;
    }
    auto model = MakeModel(*loaded->data, loaded->texture);
    // Nothing has been changed up to here, so after each early exit the figure keeps its old
    // clothes.
    if (!model) co_return;
    mocFile = modelPath;
    mocData = loaded->data;
    // The old model is released once its replacement is ready. No yield lies between the two
    // lines, so OnPostRender does not meet a released model.
    if (puppetModel) puppetModel->Release();
    puppetModel = std::move(model);
}

ENG_RECORD_DEFINE(RenderToTexturePuppetModel, ENG_FIELD(mocFile), ENG_FIELD(textures), ENG_FIELD(ZoomSize),
                  ENG_FIELD(OffsetPosition), ENG_FIELD(MotionFiles), ENG_FIELD(DefaultPreMotion),
                  ENG_FIELD(DefaultMotion), ENG_FIELD(TestMotionBody), ENG_FIELD(TestMotionFace), ENG_FIELD(TestMotion),
                  ENG_FIELD(IsLoadWeapon))

} // namespace Game
