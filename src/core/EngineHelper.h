#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Instantiate.h"
#include "engine/assets/ShortTypeName.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/device/Video.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/Reflect.h"
#include "engine/routine/Routine.h"
#include "engine/ui/EventHandlers.h"

namespace eng {
class Texture2D;
namespace ui {
class EventTrigger;
struct PointerEventData;
class Text;
class Toggle;
} // namespace ui
} // namespace eng

namespace Game {

// Small operations on scene objects, components, labels, textures, files and routines, written once so that
// callers need no null checks. Under an object means the object and all its descendants, inactive ones
// included, unless said otherwise. Main thread only.
class EngineHelper {
public:
    EngineHelper() = delete;

    // The generic asset loader's default font, given to labels that have none.
    static constexpr const char* DefaultFont = "Font/NotoSansCJKsc-Black";

    // ---- scene objects and components ----
    // Sets the object's own active flag only when it differs (no enable or disable notifications otherwise).
    static void SetActivity(const eng::Component* inComponent, bool isActivity);
    static void SetActivity(eng::GameObject* inObject, bool isActivity);
    // Destroys every direct child, from the last to the first (removed at the end of the frame).
    static void DestroyAllChild(eng::GameObject* inParent);
    template <class T> static void DestroyAllChild(eng::GameObject* inParent) {
        if (!inParent) return;
        auto found = inParent->GetComponentsInChildren<T>(true);
        for (auto it = found.rbegin(); it != found.rend(); ++it)
            eng::Destroy(&(*it)->gameObject());
    }
    static void SetAllLayer(eng::GameObject* go, int inLayer);
    // Every active toggle under the parent of inToggle except inToggle: switched off and made interactable.
    static void ResetAllToggle(eng::ui::Toggle* inToggle);
    template <class T> static T* GetChildByName(eng::GameObject* go, std::string_view inName) {
        if (!go) return nullptr;
        for (T* t : go->GetComponentsInChildren<T>(true))
            if (t->gameObject().name() == inName) return t;
        return nullptr;
    }
    // For every component T under go (inactive ones only when asked), sends the named message to every
    // component of its object.
    template <class T>
    static void SendMessageToChild(eng::GameObject* go, std::string_view inMethodName, bool isIncludeDeactive) {
        if (!go) return;
        for (T* t : go->GetComponentsInChildren<T>(isIncludeDeactive))
            t->gameObject().SendMessage(inMethodName);
    }
    // True when a component slot under go holds a component whose type is not registered.
    static bool ScriptMissing(eng::GameObject* go);
    // A component of original's type on destination with the described fields copied.
    template <class T> static T* CopyComponent(const T& original, eng::GameObject& destination) {
        return dynamic_cast<T*>(eng::CopyComponent(original, destination));
    }
    // A new object named name (T's name when empty) holding a new T; with IsDontDestroy it survives scene
    // changes.
    template <class T> static T* CreateObject(bool IsDontDestroy, std::string name = {}) {
        if (name.empty()) name = std::string(eng::detail::ShortTypeName<T>());
        auto* go = eng::GameObject::Create(std::move(name));
        T* component = go->AddComponent<T>();
        if (IsDontDestroy) eng::Engine::Current().MakePersistent(go);
        return component;
    }
    // With IsAdd, appends an entry for the event kind whose callback calls action; otherwise nothing.
    static void AddEventTrigger(eng::ui::EventTrigger* inEventTrigger,
                                std::function<void(eng::ui::PointerEventData&)> action, eng::ui::EventKind triggerType,
                                bool IsAdd);

    // ---- labels, texts and colours ----
    static void SetTextValue(eng::ui::Text* inText, const std::string& inValue);
    static void SetTextColor(eng::ui::Text* inText, eng::Color inColor);
    // "<color=#RRGGBB>" + text + "</color>", each channel x 255 rounded and held to 0..255; alpha not written.
    static std::string AddColorTag(const std::string& inString, eng::Color inColor);
    // Six hexadecimal digits (either case) give the colour with alpha 1; any other length all four channels 0.
    // Six characters that are not all hexadecimal digits are logged and give all four channels 0.
    static eng::Color ColorFormat(std::string_view inValue);
    // Counts the label up to inTotal one decimal digit at a time (105: 0,1,2,3,4,5,5,5,105), waiting inInterval
    // seconds of game time after each value. A total below 1 shows nothing.
    static eng::Routine NumberAnimation(eng::ui::Text* inText, int inTotal, float inInterval, std::string inPrefix);
    // The values NumberAnimation shows, in order.
    static std::vector<int> NumberAnimationSteps(int inTotal);
    // The decimal text of inTag minus inMinusNumber; none (logged) when inTag is not a decimal integer.
    static std::optional<std::string> TagToRoleID(std::string_view inTag, int inMinusNumber);

    // ---- textures, network, video and screenshots ----
    // A texture of the PNG or JPEG the Base64 text holds; none for empty text, and none with a logged error for
    // text that is not Base64 or bytes that are not an image.
    static std::shared_ptr<eng::Texture2D> Base64ToTexture(std::string_view inBase64);
    // Base64 to bytes; none for text that is not Base64 (padding optional, blanks and line breaks skipped).
    static std::optional<std::vector<std::uint8_t>> DecodeBase64(std::string_view inBase64);
    using TextureCallback = std::function<void(std::shared_ptr<eng::Texture2D>)>;
    // Nothing for an empty address; otherwise runs CoLoadWWWTexture on the client object (ClientObjectView).
    static void LoadWWWTexture(const std::string& inURL, eng::Vector2 inSize, TextureCallback inCallback);
    // Downloads the address and decodes it into a texture of floor(width) x floor(height). A failed download or
    // bytes that are not an image are logged and the callback receives the blank texture of that size.
    static eng::Routine CoLoadWWWTexture(std::string inURL, eng::Vector2 inSize, TextureCallback inCallback);
    static bool IsWiFi();
    // Plays a non-empty video full screen and waits until it has finished, then until the end of the frame.
    static eng::Routine PlayVideo(std::string inVideoPath, eng::Color bgColor, eng::device::VideoControls controlMode);
    using PathCallback = std::function<void(const std::string&)>;
    static void CaptureScreenshot(const std::string& inFileName, PathCallback inCallback);
    // Saves the screen as JPEG (quality 50) under "<persistent data>/Screenshot/" and calls back with the path;
    // an empty name becomes "Screenshot_<local yyyyMMddHHmmss>.png" (JPEG data whatever the name says).
    static eng::Routine CoCaptureScreenshot(std::string inFileName, PathCallback inCallback);

    // ---- folders, geometry and waiting ----
    // Deletes every file under target_dir whose listed path is not in ignore_file; when the set is null or
    // empty, the folders go too, otherwise no folder is deleted at any depth.
    static void DeleteDirectory(const std::string& target_dir, const std::set<std::string>* ignore_file);
    // Copies the files of the source into the destination (created when missing) without overwriting; with
    // copySubDirs the subfolders too. Nothing when the source does not exist.
    static void DirectoryCopy(const std::string& sourceDirName, const std::string& destDirName, bool copySubDirs);
    static float GetVector2Distance(eng::Vector3 inOrigin, eng::Vector3 inTarget);
    // Signed angle in degrees from (1, 0) to inTarget - inOrigin, negative when the origin lies above the target.
    static float GetVector2Angle(eng::Vector2 inOrigin, eng::Vector2 inTarget);
    // Ends when time seconds of real time have passed, checking at the end of each frame.
    static eng::Routine WaitForSecondsIgnoreTimeScale(float time);
};

} // namespace Game
