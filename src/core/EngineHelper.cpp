/*
 * Static helpers that the rest of the client calls for scene objects, labels, colours, downloaded
 * textures, screenshots, folders and waiting. The scene helpers accept null and then do nothing.
 * Work that spans frames is written as routines: LoadWWWTexture and CaptureScreenshot start theirs
 * on the routine host of ClientObjectView, while NumberAnimation, PlayVideo and
 * WaitForSecondsIgnoreTimeScale are handed back for the caller to run. Failed downloads, image
 * decodes and file copies go to the log, and the caller sees a null, a blank texture or no
 * callback.
 */
#include "core/EngineHelper.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <system_error>

#include <fmt/format.h>

#include "core/ClientObjectView.h"
#include "core/ClientServices.h"
#include "engine/assets/MissingComponent.h"
#include "engine/base/DateTime.h"
#include "engine/base/FileUtil.h"
#include "engine/base/Folders.h"
#include "engine/base/Log.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/device/Screen.h"
#include "engine/device/Services.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/web/WebRequest.h"

namespace fs = std::filesystem;

namespace Game {

// ---- scene objects and components ----

void EngineHelper::SetActivity(const eng::Component* inComponent, bool isActivity) {
    if (!inComponent) return;
    SetActivity(&inComponent->gameObject(), isActivity);
}

void EngineHelper::SetActivity(eng::GameObject* inObject, bool isActivity) {
    if (!inObject) return;
    // An object already in the wanted state is left alone, so repeated calls cost no further
    // SetActive.
    if (inObject->activeSelf() != isActivity) inObject->SetActive(isActivity);
}

void EngineHelper::DestroyAllChild(eng::GameObject* inParent) {
    if (!inParent) return;
    // Counts down from the last child, so a removal never shifts the index of a child still to be
    // visited. The test comes before the decrement, which keeps the unsigned index from being used
    // after it passes 0.
    for (std::size_t i = inParent->ChildCount(); i-- > 0;)
        eng::Destroy(inParent->Child(i));
}

void EngineHelper::SetAllLayer(eng::GameObject* go, int inLayer) {
    if (go) go->SetLayerRecursive(inLayer);
}

// Switches off the other toggles found below the parent of inToggle and makes them clickable
// again. inToggle itself keeps both its value and its interactable flag, so the caller sets those.
void EngineHelper::ResetAllToggle(eng::ui::Toggle* inToggle) {
    if (!inToggle) return;
    eng::GameObject* parent = inToggle->gameObject().parent();
    if (!parent) return;
    for (auto* toggle : parent->GetComponentsInChildren<eng::ui::Toggle>(false)) {
        if (toggle == inToggle) continue;
        toggle->SetIsOn(false);
        toggle->interactable = true;
    }
}

bool EngineHelper::ScriptMissing(eng::GameObject* go) {
    return go && go->GetComponentInChildren<eng::MissingComponent>(true) != nullptr;
}

void EngineHelper::AddEventTrigger(eng::ui::EventTrigger* inEventTrigger,
                                   std::function<void(eng::ui::PointerEventData&)> action,
                                   eng::ui::EventKind triggerType, bool IsAdd) {
    // IsAdd false means that nothing is added; it does not remove an earlier entry. An empty
    // action is turned away here because calling an empty std::function throws.
    if (!inEventTrigger || !IsAdd || !action) return;
    inEventTrigger->AddEntry(triggerType, std::move(action));
}

// ---- labels, texts and colours ----

void EngineHelper::SetTextValue(eng::ui::Text* inText, const std::string& inValue) {
    if (!inText) return;
    inText->text = inValue;
    // The default font only fills a gap: a label that already has a font keeps it.
    if (!inText->HasFont()) inText->font = DefaultFont;
}

void EngineHelper::SetTextColor(eng::ui::Text* inText, eng::Color inColor) {
    if (!inText) return;
    inText->color = inColor;
    if (!inText->HasFont()) inText->font = DefaultFont;
}

namespace {
// Rounding comes before the clamp, so a channel outside 0 to 1 still gives two hex digits in
// AddColorTag: 1.2 becomes 306, then 255.
int ChannelByte(float channel) {
    // Nearest integer with halves away from zero (127.5 gives 128), held to a byte.
    return std::clamp(static_cast<int>(std::lround(static_cast<double>(channel) * 255.0)), 0, 255);
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
} // namespace

std::string EngineHelper::AddColorTag(const std::string& inString, eng::Color inColor) {
    return fmt::format("<color=#{:02X}{:02X}{:02X}>{}</color>", ChannelByte(inColor.r), ChannelByte(inColor.g),
                       ChannelByte(inColor.b), inString);
}

// Reads six hex digits without a leading '#'; "FF8000" gives red 1, green 128/255, blue 0 and
// alpha 1. Bad input gives transparent black, so alpha 0 tells a caller that parsing failed. A
// wrong length does so silently, a wrong digit with a log entry.
eng::Color EngineHelper::ColorFormat(std::string_view inValue) {
    eng::Color out{0, 0, 0, 0};
    if (inValue.size() != 6) return out;
    float channels[3];
    for (int i = 0; i < 3; ++i) {
        int hi = HexDigit(inValue[2 * i]);
        int lo = HexDigit(inValue[2 * i + 1]);
        if (hi < 0 || lo < 0) {
            eng::log::Error("ColorFormat: \"{}\" is not a hexadecimal colour", inValue);
            return out;
        }
        channels[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return eng::Color{channels[0], channels[1], channels[2], 1.0f};
}

// Counts up one decimal digit at a time, lowest first, each on top of the digits already reached.
// For 25 the digit 5 gives 0 to 5, then the digit 2 gives 5, 15, 25. The value where two digits
// meet therefore appears twice, and the last step is always inTotal. Totals below 1 give no steps.
std::vector<int> EngineHelper::NumberAnimationSteps(int inTotal) {
    std::vector<int> steps;
    if (inTotal < 1) return steps;
    long long base = 0;  // the number formed by the digits already counted
    // Needs 64 bits: after the tenth digit of a large int, place becomes 10^10, which an int
    // cannot hold.
    long long place = 1; // 10^k
    long long rest = inTotal;
    while (rest > 0) {
        const int digit = static_cast<int>(rest % 10);
        for (int i = 0; i <= digit; ++i)
            steps.push_back(static_cast<int>(base + i * place));
        base += digit * place;
        place *= 10;
        rest /= 10;
    }
    return steps;
}

eng::Routine EngineHelper::NumberAnimation(eng::ui::Text* inText, int inTotal, float inInterval, std::string inPrefix) {
    // The label is held through a Ref and fetched anew at each step, since the routine sleeps in
    // between; SetTextValue ignores a null.
    eng::Ref<eng::ui::Text> label(inText);
    for (int value : NumberAnimationSteps(inTotal)) {
        SetTextValue(label.Get(), inPrefix + std::to_string(value));
        co_yield eng::WaitSeconds{inInterval};
    }
}

std::optional<std::string> EngineHelper::TagToRoleID(std::string_view inTag, int inMinusNumber) {
    long long value = 0;
    auto [end, ec] = std::from_chars(inTag.data(), inTag.data() + inTag.size(), value);
    // The whole tag must be consumed: from_chars stops at the first foreign character without an
    // error, so "12a" is caught only by comparing end. "1005" with inMinusNumber 1000 gives "5".
    if (inTag.empty() || ec != std::errc() || end != inTag.data() + inTag.size()) {
        eng::log::Error("TagToRoleID: tag \"{}\" is not a decimal integer", inTag);
        return std::nullopt;
    }
    return std::to_string(value - inMinusNumber);
}

// ---- textures, network, video and screenshots ----

std::optional<std::vector<std::uint8_t>> EngineHelper::DecodeBase64(std::string_view inBase64) {
    // Accepts the standard alphabet and the URL-safe one, where '-' and '_' stand for '+' and '/',
    // even mixed in one text.
    auto value = [](char c) -> int {
        if (c >= 'A' && c <= 'Z') return c - 'A';
        if (c >= 'a' && c <= 'z') return c - 'a' + 26;
        if (c >= '0' && c <= '9') return c - '0' + 52;
        if (c == '+' || c == '-') return 62;
        if (c == '/' || c == '_') return 63;
        return -1;
    };
    std::vector<std::uint8_t> out;
    out.reserve(inBase64.size() / 4 * 3 + 3);
    std::uint32_t buffer = 0;
    int bits = 0;
    int symbols = 0;
    bool padding = false;
    for (char c : inBase64) {
        if (c == ' ' || c == '\n' || c == '\r' || c == '\t') continue;
        if (c == '=') {
            padding = true;
            continue;
        }
        int v = value(c);
        if (v < 0 || padding) return std::nullopt; // a foreign character, or data after the padding
        buffer = (buffer << 6) | static_cast<std::uint32_t>(v);
        bits += 6;
        ++symbols;
        // At most 6 bits wait from earlier symbols, so one new symbol completes at most one byte.
        // Bits already written stay in the upper part of buffer, which is why the mask is needed.
        // "TQ==" collects 12 bits, writes 0x4D and drops the 4 left over.
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<std::uint8_t>((buffer >> bits) & 0xFF));
        }
    }
    if (symbols % 4 == 1) return std::nullopt; // one symbol cannot end a group
    return out;
}

std::shared_ptr<eng::Texture2D> EngineHelper::Base64ToTexture(std::string_view inBase64) {
    if (inBase64.empty()) return nullptr;
    auto bytes = DecodeBase64(inBase64);
    // Text made only of whitespace or padding decodes to an empty vector rather than nullopt, so
    // both are checked.
    if (!bytes || bytes->empty()) {
        eng::log::Error("Base64ToTexture: the text is not Base64 ({} characters)", inBase64.size());
        return nullptr;
    }
    auto texture = std::make_shared<eng::Texture2D>();
    if (!texture->LoadImage(*bytes)) {
        eng::log::Error("Base64ToTexture: the {} bytes are not a PNG or JPEG image", bytes->size());
        return nullptr;
    }
    return texture;
}

void EngineHelper::LoadWWWTexture(const std::string& inURL, eng::Vector2 inSize, TextureCallback inCallback) {
    if (inURL.empty()) return;
    eng::Component* host = ClientServices::Current().Get<ClientObjectView>().RoutineHost();
    // With an empty URL or no host the callback never runs, so callers must not wait for it
    // unconditionally.
    if (!host) return;
    host->StartCoroutine(CoLoadWWWTexture(inURL, inSize, std::move(inCallback)));
}

// The parameters are taken by value because the routine outlives the call that started it;
// references would dangle after the first co_yield. The callback runs after a failed download or
// decode too, so receiving a texture does not prove success.
eng::Routine EngineHelper::CoLoadWWWTexture(std::string inURL, eng::Vector2 inSize, TextureCallback inCallback) {
    auto texture = std::make_shared<eng::Texture2D>(static_cast<int>(std::floor(inSize.x)),
                                                    static_cast<int>(std::floor(inSize.y)));
    auto request = eng::WebRequest::Get(inURL);
    co_yield request->Send();
    // A failed download is never decoded (its body may be an error page): the caller gets the blank texture.
    if (request->Failed()) {
        eng::log::Error("LoadWWWTexture: download of {} failed ({}, status {})", inURL, request->Error(),
                        request->ResponseCode());
    } else if (!texture->LoadImage(request->Bytes())) {
        eng::log::Error("LoadWWWTexture: {} is not a PNG or JPEG image", inURL);
    }
    if (inCallback) inCallback(texture);
}

bool EngineHelper::IsWiFi() {
    return eng::device::Services::Get().device().NetworkReachability() == eng::device::Reachability::LocalAreaNetwork;
}

eng::Routine EngineHelper::PlayVideo(std::string inVideoPath, eng::Color bgColor,
                                     eng::device::VideoControls controlMode) {
    if (inVideoPath.empty()) co_return;
    // The flag is shared by the routine and the player's callback, so it stays alive for whichever
    // of them ends last. The routine finishes only after that callback has set it.
    auto finished = std::make_shared<bool>(false);
    eng::device::Services::Get().video().PlayFullScreen(inVideoPath, bgColor, controlMode,
                                                        [finished] { *finished = true; });
    while (!*finished)
        co_yield nullptr;
    co_yield eng::WaitEndOfFrame{};
}

void EngineHelper::CaptureScreenshot(const std::string& inFileName, PathCallback inCallback) {
    eng::Component* host = ClientServices::Current().Get<ClientObjectView>().RoutineHost();
    if (!host) return;
    host->StartCoroutine(CoCaptureScreenshot(inFileName, std::move(inCallback)));
}

eng::Routine EngineHelper::CoCaptureScreenshot(std::string inFileName, PathCallback inCallback) {
    co_yield eng::WaitEndOfFrame{};
    eng::device::Image shot = eng::device::Services::Get().screen().Capture();
    if (inFileName.empty())
        inFileName = "Screenshot_" + eng::DateTime::SystemLocalNow().ToString("yyyyMMddHHmmss") + ".png";
    const std::string folder = eng::Folders::PersistentData() + "/Screenshot/";
    eng::FileUtil::CreateDirectories(folder);
    const std::string path = folder + inFileName;
    std::vector<std::uint8_t> jpeg = shot.EncodeJpeg(50);
    // An empty encoding counts as a failure like a failed write. Either way the routine ends here
    // and the callback is not called.
    if (jpeg.empty() || !eng::FileUtil::WriteAllBytes(path, jpeg)) {
        eng::log::Error("CaptureScreenshot: could not write {}", path);
        co_return;
    }
    co_yield eng::WaitEndOfFrame{};
    if (inCallback) inCallback(path);
}

// ---- folders, geometry and waiting ----

namespace {
// Deletes the files at every depth but leaves the folders standing. The names in keep are compared
// as plain text with the path built from spelled, so they must begin exactly as the caller wrote
// the target folder: for "data/cache/" a kept file reads "data/cache/a/b.txt".
void DeleteFilesBelow(const fs::path& dir, const std::string& spelled, const std::set<std::string>& keep) {
    std::error_code ec;
    std::vector<fs::path> subdirs;
    for (auto& entry : fs::directory_iterator(dir, ec)) {
        const std::string listed = spelled + "/" + entry.path().filename().string();
        if (entry.is_directory(ec)) {
            subdirs.push_back(entry.path());
            DeleteFilesBelow(entry.path(), listed, keep);
        } else if (!keep.count(listed)) {
            eng::FileUtil::DeleteFile(listed); // clears a read-only mark first
        }
    }
}
} // namespace

void EngineHelper::DeleteDirectory(const std::string& target_dir, const std::set<std::string>* ignore_file) {
    if (!eng::FileUtil::DirectoryExists(target_dir)) return;
    std::string spelled = target_dir;
    // Trailing slashes are dropped so that the joined paths hold a single '/' and can match the
    // entries of ignore_file.
    while (spelled.size() > 1 && spelled.back() == '/')
        spelled.pop_back();
    // With files to keep, only the other files go and the whole folder tree remains, emptied
    // folders included. A null or empty set removes the target folder itself.
    if (ignore_file && !ignore_file->empty()) {
        DeleteFilesBelow(target_dir, spelled, *ignore_file);
        return;
    }
    std::error_code ec;
    // The files go first, through FileUtil::DeleteFile, because a read-only mark could make
    // remove_all fail.
    DeleteFilesBelow(target_dir, spelled, {});
    fs::remove_all(target_dir, ec);
    if (ec) eng::log::Error("DeleteDirectory: could not delete {}: {}", target_dir, ec.message());
}

void EngineHelper::DirectoryCopy(const std::string& sourceDirName, const std::string& destDirName, bool copySubDirs) {
    std::error_code ec;
    if (!fs::is_directory(sourceDirName, ec)) return;
    fs::create_directories(destDirName, ec);
    for (auto& entry : fs::directory_iterator(sourceDirName, ec)) {
        const fs::path target = fs::path(destDirName) / entry.path().filename();
        if (entry.is_directory(ec)) {
            if (copySubDirs) DirectoryCopy(entry.path().string(), target.string(), true);
            continue;
        }
        std::error_code copyError;
        // Existing files are not overwritten: with copy_options::none a present target is an
        // error, which is logged before the loop goes on with the next entry.
        if (!fs::copy_file(entry.path(), target, fs::copy_options::none, copyError))
            eng::log::Error("DirectoryCopy: could not copy {} to {}: {}", entry.path().string(), target.string(),
                            copyError.message());
    }
}

// Measures in the x-y plane only; a difference in z does not count.
float EngineHelper::GetVector2Distance(eng::Vector3 inOrigin, eng::Vector3 inTarget) {
    return eng::Vector2::Distance({inOrigin.x, inOrigin.y}, {inTarget.x, inTarget.y});
}

// Gives the direction from inOrigin to inTarget in degrees from the positive x axis, between -180
// and 180. acos alone covers 0 to 180, so a target below the origin gets its sign flipped: from
// (0, 0) to (0, -1) it yields 90, then -90.
float EngineHelper::GetVector2Angle(eng::Vector2 inOrigin, eng::Vector2 inTarget) {
    const double dx = static_cast<double>(inTarget.x) - inOrigin.x;
    const double dy = static_cast<double>(inTarget.y) - inOrigin.y;
    const double length = std::sqrt(dx * dx + dy * dy);
    // Equal points have no direction; returning 0 also avoids the division by zero below.
    if (length == 0) return 0;
    // The clamp keeps a quotient rounded slightly past 1 from turning acos into NaN.
    double angle = std::acos(std::clamp(dx / length, -1.0, 1.0)) * 180.0 / 3.14159265358979323846;
    if (inOrigin.y > inTarget.y) angle = -angle;
    return static_cast<float>(angle);
}

// Measures against the real-time clock and checks once per frame end, so the wait can overrun by
// up to a frame. A time of 0 or less ends without yielding.
eng::Routine EngineHelper::WaitForSecondsIgnoreTimeScale(float time) {
    const double start = eng::Time::realtimeSinceStartup();
    while (eng::Time::realtimeSinceStartup() - start < time)
        co_yield eng::WaitEndOfFrame{};
}

} // namespace Game
