#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/device/Device.h"

namespace eng::device {

// The desktop as a device: platform "desktop" (neither the editor nor a phone), always on a local network,
// no vibration motor (a vibration is logged), an in-process clipboard, facts read from the system.
class DesktopDevice final : public Device {
public:
    // The unique id is a hash of the machine id file; when that is missing or empty, an id generated once and
    // kept in the persistent data folder ("device-id").
    explicit DesktopDevice(std::string machineIdPath = "/etc/machine-id");

    DeviceInfo Info() override;
    Platform platform() const override { return Platform::Desktop; }
    // From LC_ALL, LC_MESSAGES or LANG, the first one set.
    std::string SystemLanguage() override;
    Reachability NetworkReachability() override { return Reachability::LocalAreaNetwork; }
    // statvfs of the persistent data folder; zeros (logged) when it cannot be read.
    DiskSpace ExternalStorageSpace() override;
    void Vibrate() override;
    void SetClipboardText(const std::string& text) override { clipboard_ = text; }
    std::string ClipboardText() override { return clipboard_; }

    // A locale name ("zh_TW.UTF-8", "pt_BR", "en", "C") as a language name; "Unknown" when not recognised.
    // Chinese is "ChineseTraditional" for Taiwan, Hong Kong, Macau and the Hant script, else "ChineseSimplified".
    static std::string LanguageFromLocale(std::string_view locale);

private:
    std::string UniqueId() const;

    std::string machineIdPath_;
    std::optional<DeviceInfo> info_;
    std::string clipboard_;
};

} // namespace eng::device
