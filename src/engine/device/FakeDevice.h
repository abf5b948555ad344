/*
 * Stands in for a real device in tests: the public fields are the answers, read afresh on each
 * call, so a test can change them between calls. Only the vibration count and the clipboard are
 * private, changed through the Device methods.
 */
#pragma once

#include "engine/device/Device.h"

namespace eng::device {

// A device whose answers the test sets; counts vibrations.
class FakeDevice final : public Device {
public:
    FakeDevice();

    DeviceInfo info;
    // Android by default, so IsPhone holds unless a test changes it.
    Platform platformKind = Platform::Android;
    std::string language = "English";
    Reachability reachability = Reachability::LocalAreaNetwork;
    // In the order available, used, total.
    DiskSpace disk{1024, 1024, 2048};

    int vibrationCount() const { return vibrations_; }

    DeviceInfo Info() override { return info; }
    Platform platform() const override { return platformKind; }
    std::string SystemLanguage() override { return language; }
    Reachability NetworkReachability() override { return reachability; }
    DiskSpace ExternalStorageSpace() override { return disk; }
    void Vibrate() override { ++vibrations_; }
    void SetClipboardText(const std::string& text) override { clipboard_ = text; }
    std::string ClipboardText() override { return clipboard_; }

private:
    int vibrations_ = 0;
    std::string clipboard_;
};

} // namespace eng::device
