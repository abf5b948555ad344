/*
 * Turns named animation events into camera, lighting, sound and stage effects. OnMessage converts
 * the event's argument to text and picks the handler by name; handlers that need numbers split and
 * parse that text, and change nothing if it is malformed. Short effects act at once, while the
 * ambient colours and the motion blur run on as routines over many frames. The object's own shake
 * is separate: StartShake stores it and LateUpdate applies it. Stage, camera and wave are looked
 * up when needed, and an event whose target is absent does nothing.
 */
#include "presentation/CameraShakeControl.h"

#include <charconv>
#include <string_view>
#include <vector>

#include "combat/CharacterControl.h"
#include "core/ClientServices.h"
#include "core/MathHelper.h"
#include "core/MiscSetting.h"
#include "core/ui/VideoPanel.h"
#include "engine/audio/AudioListener.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/render/RenderSystem.h"
#include "presentation/CameraControlSkipPanel.h"
#include "presentation/GameCameraControl.h"
#include "presentation/PostProcessingControl.h"
#include "presentation/Shake.h"
#include "presentation/SoundControl.h"
#include "stage/BattleStageControl.h"
#include "stage/LevelDesignControl.h"
#include "stage/ShowPanel.h"
#include "stage/StageEntry.h"
#include "stage/WaveControl.h"
#include "stage/data/DialogStaticData.h"

namespace Game {

namespace {

// Empty pieces are kept, so "a,,b" gives three parts and an empty text gives one empty part; the
// result therefore holds at least one element. The parts are views into the text and must not
// outlive it.
std::vector<std::string_view> SplitAt(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

bool ParseNumber(std::string_view text, float& out) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    // std::from_chars does not accept a leading plus sign, so it is removed first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), out);
    // The whole text must be used up: "1.5" parses, "1.5x" does not.
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

// The first `count` parts as numbers; false when there are fewer or one does not parse.
bool ParseNumbers(const std::vector<std::string_view>& parts, std::size_t count, std::vector<float>& out) {
    // Surplus parts are ignored, so a caller asking for 2 accepts "1_2_3" and gets 1 and 2.
    if (parts.size() < count) return false;
    out.assign(count, 0.0f);
    for (std::size_t i = 0; i < count; ++i)
        if (!ParseNumber(parts[i], out[i])) return false;
    return true;
}

Game::GameCameraControl* BattleCamera() {
    BattleStageControl* stage = BattleStageControl::Instance();
    return stage ? stage->GameCameraControl.Get() : nullptr;
}

eng::Color ColorOf(const std::vector<float>& values, std::size_t first) {
    // Channels come as 0 to 255 and are stored as 0 to 1, so 51 becomes 0.2. The caller must have
    // parsed at least three values from first onward.
    return eng::Color::Opaque(values[first] / 255, values[first + 1] / 255, values[first + 2] / 255);
}

} // namespace

void CameraShakeControl::Awake() {
    // The rest position is fixed here; moving the object later does not change where it returns
    // to.
    InitPosition = transform().position();
}

// A new shake replaces the running one instead of adding to it. A period of 0 or less leaves
// LateUpdate with nothing to shake.
void CameraShakeControl::StartShake(eng::Vector3 inShakeVector, float inShakeFrequency, float inShakePeriod) {
    _ShakeVector = inShakeVector;
    _ShakeFrequency = inShakeFrequency;
    _ShakeTime = inShakePeriod;
    _UpdateShakeTime = inShakePeriod;
}

void CameraShakeControl::LateUpdate() {
    const float dt = eng::Time::deltaTime();
    eng::Transform& placement = transform();
    if (_UpdateShakeTime > 0) {
        // With a rest position the offset is measured from that fixed point, so offsets cannot
        // pile up; otherwise it is added to wherever the object stands this frame.
        const eng::Vector3 base = IsBackToInitPosition ? InitPosition : placement.position();
        placement.SetPosition(base + StepShake(_ShakeVector, _ShakeFrequency, _ShakeTime, _UpdateShakeTime, dt));
    } else if (IsBackToInitPosition) {
        // Once the shake is over, the object covers a share of the remaining way each frame, about
        // 13% at 60 frames per second, instead of snapping back.
        placement.SetPosition(eng::Vector3::Lerp(placement.position(), InitPosition, dt * 8));
    }
}

void CameraShakeControl::OnShake(const std::string& inValue) {
    std::vector<float> values;
    if (!ParseNumbers(SplitAt(inValue, '_'), 2, values)) {
        eng::log::Warning("camera event OnShake: \"{}\" is not an amplitude and a period joined by \"_\"", inValue);
        return;
    }
    // One amplitude serves all three axes: "0.5_0.3" shakes by {0.5, 0.5, 0.5} for a period of
    // 0.3, with the frequency taken from Freq.
    const float a = values[0];
    if (IsDirectCallCamera) {
        if (Game::GameCameraControl* camera = BattleCamera()) camera->StartShake({a, a, a}, Freq, values[1]);
    } else {
        StartShake({a, a, a}, Freq, values[1]);
    }
}

void CameraShakeControl::OnUpVector(const std::string& inValue) {
    std::vector<float> values;
    if (!ParseNumbers(SplitAt(inValue, ','), 3, values)) {
        eng::log::Warning("camera event OnUpVector: \"{}\" is not three numbers joined by \",\"", inValue);
        return;
    }
    if (Game::GameCameraControl* camera = BattleCamera()) camera->TargetUpVector = {values[0], values[1], values[2]};
}

void CameraShakeControl::OnSkyColor(const std::string& inValue) {
    const auto parts = SplitAt(inValue, '_');
    // The count is rounded down to a full set of colours: seven numbers are read as six, four as
    // three. Fewer than three still ask for three, so that ParseNumbers rejects them.
    const std::size_t count = parts.size() >= 9 ? 9 : parts.size() >= 6 ? 6 : 3;
    std::vector<float> values;
    if (!ParseNumbers(parts, count, values)) {
        eng::log::Warning("camera event OnSkyColor: \"{}\" is not three, six or nine numbers joined by \"_\"", inValue);
        return;
    }
    const eng::Color sky = ColorOf(values, 0);
    // Colours left out fall back to the sky colour, so three numbers tint all the ambient light
    // alike.
    const eng::Color equator = count >= 6 ? ColorOf(values, 3) : sky;
    const eng::Color ground = count >= 9 ? ColorOf(values, 6) : sky;
    StartCoroutine(SkyColorRoutine(sky, equator, ground));
}

eng::Routine CameraShakeControl::SkyColorRoutine(eng::Color inSky, eng::Color inEquator, eng::Color inGround) {
    // The length is counted in frames, not seconds: 600 frames last 10 s at 60 frames per second
    // and 20 s at 30. At 60 the remaining difference has by then shrunk to well under a
    // thousandth.
    for (int frame = 0; frame < 600; ++frame) {
        if (auto* render = eng::Engine::Current().FindSystem<eng::RenderSystem>()) {
            const float t = eng::Time::deltaTime();
            render->ambientSkyColor = eng::Color::Lerp(render->ambientSkyColor, inSky, t);
            render->ambientEquatorColor = eng::Color::Lerp(render->ambientEquatorColor, inEquator, t);
            render->ambientGroundColor = eng::Color::Lerp(render->ambientGroundColor, inGround, t);
        }
        co_yield eng::WaitEndOfFrame{};
    }
}

void CameraShakeControl::MotionBlur(const std::string& inValue) {
    float seconds = 0;
    if (!ParseNumber(inValue, seconds)) {
        eng::log::Warning("camera event MotionBlur: \"{}\" is not a number of seconds", inValue);
        return;
    }
    // The stage runs the routine, and the routine is static, so it does not depend on this object.
    if (BattleStageControl* stage = BattleStageControl::Instance()) stage->StartCoroutine(MotionBlurRoutine(seconds));
}

eng::Routine CameraShakeControl::MotionBlurRoutine(float inSeconds) {
    // The camera is looked up again after each yield, because it may have gone while the routine
    // was suspended.
    const auto effects = [] {
        Game::GameCameraControl* camera = BattleCamera();
        return camera ? &camera->PostProcessingControl() : nullptr;
    };
    if (!effects()) co_return;
    float v = 0.3f;
    const double end = eng::Time::time() + inSeconds;
    while (eng::Time::time() < end) {
        co_yield nullptr;
        // The strength climbs from 0.3 toward 1.5 while the time lasts. With 0 seconds this loop
        // is skipped and the fade starts from 0.3.
        v = eng::Mathf::Lerp(v, 1.5f, eng::Time::deltaTime() * 4);
        if (auto* post = effects()) post->ChromaticAberration(true, v);
    }
    // Easing toward 0 only gets closer and closer, so the fade stops at 0.05 and the effect is
    // then switched off outright. From 1.5 that takes about 1.7 s.
    while (v > 0.05f) {
        co_yield nullptr;
        v = eng::Mathf::Lerp(v, 0, 2 * eng::Time::deltaTime());
        if (auto* post = effects()) post->ChromaticAberration(true, v);
    }
    if (auto* post = effects()) post->ChromaticAberration(false, 0);
}

void CameraShakeControl::OnSound(const std::string& inValue) {
    // With the listener muted no voice is started, so none is heard partway through if the volume
    // comes back.
    if (eng::AudioListener::volume() == 0) return;
    const auto names = SplitAt(inValue, ',');
    const std::string_view name =
        names[static_cast<std::size_t>(MathHelper::RandomInt(0, static_cast<int>(names.size())))];
    // An empty name, as between the commas of "a,,b", is a choice that plays nothing.
    if (!name.empty()) SoundControl::PlayDialogSound(std::string(name), 0, {});
}

void CameraShakeControl::OnShow(const std::string& inValue) {
    // A show the dialogue table holds starts; nothing waits for its end.
    if (auto show = DialogStaticData::GetShowData(inValue))
        ShowPanel::BeginShow(std::move(show), [](const std::string&) {});
}

void CameraShakeControl::OnShowBossName() {
    BattleStageControl* stage = BattleStageControl::Instance();
    const LevelDesignControl* design = stage ? stage->LevelDesignControl.Get() : nullptr;
    if (const Game::CharacterControl* boss = design ? design->Boss.Get() : nullptr)
        CameraControlSkipPanel::ShowBossName(boss->CharacterName());
}

void CameraShakeControl::OnCloseWave(const std::string& inValue) {
    BattleStageControl* stage = BattleStageControl::Instance();
    if (WaveControl* wave = stage ? stage->WaveMap().Find(inValue) : nullptr) wave->gameObject().SetActive(false);
}

void CameraShakeControl::OnChangeScene(const std::string& inValue) {
    if (!MiscSetting::Instance().OpVideo) {
        ClientServices::Current().Get<StageEntry>().EnterNewcomerScene(inValue);
        return;
    }
    BattleStageControl* stage = BattleStageControl::Instance();
    // The callback holds a reference and tests it again, since the stage object may be destroyed
    // while the video plays.
    const eng::Ref<eng::GameObject> stageObject(stage ? &stage->gameObject() : nullptr);
    if (stageObject) stageObject->SetActive(false);
    VideoPanel::WatchVideo(true, [stageObject, inValue] {
        if (stageObject) stageObject->SetActive(true);
        ClientServices::Current().Get<StageEntry>().EnterNewcomerScene(inValue);
    });
}

bool CameraShakeControl::OnMessage(std::string_view name, const eng::MessageArg& arg) {
    // Numbers become text so that the handlers need only one signature: a float 0.5 arrives as
    // "0.500000" and parses back to 0.5. An argument of another kind leaves the text empty.
    std::string value;
    if (const std::string* text = std::get_if<std::string>(&arg)) value = *text;
    if (const float* number = std::get_if<float>(&arg)) value = std::to_string(*number);
    if (const int* whole = std::get_if<int>(&arg)) value = std::to_string(*whole);
    using Handler = void (CameraShakeControl::*)(const std::string&);
    static const std::pair<std::string_view, Handler> kEvents[] = {
        {"OnShake", &CameraShakeControl::OnShake},         {"OnUpVector", &CameraShakeControl::OnUpVector},
        {"OnSkyColor", &CameraShakeControl::OnSkyColor},   {"MotionBlur", &CameraShakeControl::MotionBlur},
        {"OnSound", &CameraShakeControl::OnSound},         {"OnShow", &CameraShakeControl::OnShow},
        {"OnCloseWave", &CameraShakeControl::OnCloseWave}, {"OnChangeScene", &CameraShakeControl::OnChangeScene}};
    for (const auto& [event, handler] : kEvents) {
        if (event != name) continue;
        (this->*handler)(value);
        // True means that the name was recognised, even if the handler rejected the argument or
        // found no target.
        return true;
    }
    // This handler takes no argument, so it does not fit the table's signature and is matched by
    // itself.
    if (name == "OnShowBossName") {
        OnShowBossName();
        return true;
    }
    return false;
}

ENG_RECORD_DEFINE(CameraShakeControl, ENG_FIELD(IsDirectCallCamera), ENG_FIELD(IsBackToInitPosition), ENG_FIELD(Freq))

} // namespace Game
