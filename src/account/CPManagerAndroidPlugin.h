#pragma once

#include "account/ICPManagerPlugin.h"
#include "engine/device/JavaBridge.h"

namespace Game::CPManager::Plugins {

// The content-provider reader through the Android bridge: one Java object of JavaClassName, made with the
// current activity on first use and kept. Rows containing the call's marker are error rows.
class CPManagerAndroidPlugin final : public ICPManagerPlugin {
public:
    static constexpr const char* JavaClassName = "com.brinmark.cpmandroidlib.ContentProviderManager";

    std::vector<std::string> GetRows(const std::vector<std::string>& authorities, const std::string& contentPath,
                                     const std::string& selection, const std::vector<std::string>& selectionArgs,
                                     const std::string& sortOrder, bool attachProviderUri,
                                     std::optional<CPManagerPluginException>& error) override;

    // A fresh random GUID in its usual text form (8-4-4-4-12 hexadecimal digits).
    static std::string NewMarker();

private:
    eng::device::JavaObject javaObject_;
};

} // namespace Game::CPManager::Plugins
