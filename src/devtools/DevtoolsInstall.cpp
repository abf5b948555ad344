#include "devtools/DevtoolsInstall.h"

#include "content/ContentHooks.h"
#include "devtools/PrintLogUIControl.h"

namespace Game {

void InstallDevtools(ClientServices& /*services*/) {
    ContentHooks::Current().ShowLoadingLog = [](const std::vector<std::string>& loading,
                                                const std::vector<std::string>& finished) {
        PrintLogUIControl* overlay = PrintLogUIControl::Instance();
        if (overlay == nullptr) return;
        overlay->Clear();
        overlay->AddLog1("Loading List");
        for (const auto& path : loading)
            overlay->AddLog1(path);
        overlay->AddLog2("Finish List");
        for (const auto& path : finished)
            overlay->AddLog2(path);
    };
}

} // namespace Game
