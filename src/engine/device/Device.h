#pragma once

#include <cstdint>
#include <string>

namespace eng::device {

enum class Reachability { None, LocalAreaNetwork, Mobile };

// What the client runs on. The desktop build is neither the editor nor a phone.
enum class Platform { Desktop, Editor, Android, IPhone };

const char* PlatformName(Platform platform);

struct DeviceInfo {
    std::string model;
    std::string operatingSystem;
    std::string processorType;
    int processorCount = 0;
    int processorFrequencyMHz = 0;
    int systemMemoryMB = 0;
    int graphicsMemoryMB = 0;
    // Stable for the machine across runs; never empty.
    std::string uniqueId;
};

// Sizes in MB (1024 * 1024 bytes), rounded down.
struct DiskSpace {
    std::int64_t availableMB = 0;
    std::int64_t usedMB = 0;
    std::int64_t totalMB = 0;
};

// The device itself: what it is, what it reports, and its small services (vibration, clipboard).
// Called on the main thread.
class Device {
public:
    virtual ~Device() = default;

    virtual DeviceInfo Info() = 0;
    virtual Platform platform() const = 0;
    bool IsEditor() const { return platform() == Platform::Editor; }
    bool IsAndroid() const { return platform() == Platform::Android; }
    bool IsIPhone() const { return platform() == Platform::IPhone; }
    // On a phone (Android or iPhone), as opposed to the editor or a desktop.
    bool IsPhone() const { return IsAndroid() || IsIPhone(); }

    // The system language as a language name ("English", "ChineseSimplified", "Japanese", ... "Unknown").
    virtual std::string SystemLanguage() = 0;
    virtual Reachability NetworkReachability() = 0;
    // Space on the external storage (the folder downloads go to).
    virtual DiskSpace ExternalStorageSpace() = 0;

    virtual void Vibrate() = 0;

    virtual void SetClipboardText(const std::string& text) = 0;
    virtual std::string ClipboardText() = 0;
};

} // namespace eng::device
