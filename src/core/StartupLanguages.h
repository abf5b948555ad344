#pragma once

#include <string_view>

#include "engine/routine/Routine.h"

namespace Game {

// The interface language as start-up and the client object's language change use it: the text layer's current
// language, loading a language's texts, and re-reading the localized images and components. A client service
// (ClientServices) installed by core. Main thread only.
class StartupLanguages {
public:
    static constexpr std::string_view ServiceName = "StartupLanguages";
    class Default;

    virtual ~StartupLanguages() = default;
    // The text layer's current language number.
    virtual int Current() const = 0;
    virtual void SetCurrent(int language) = 0;
    // Whether the language's texts are loaded.
    virtual bool IsLoaded(int language) const = 0;
    // Loads a language's texts.
    virtual eng::Routine LoadTexts(int language, bool force, bool builtIn) = 0;
    // Switches the localized images, then re-reads the texts and images under the main canvas.
    virtual void ChangeImages(int language) = 0;
    virtual void RefreshComponents() = 0;
};

// The text layer's language; loading texts ends at once; nothing to re-read.
class StartupLanguages::Default : public StartupLanguages {
public:
    int Current() const override;
    void SetCurrent(int language) override;
    bool IsLoaded(int language) const override;
    eng::Routine LoadTexts(int language, bool force, bool builtIn) override;
    void ChangeImages(int) override {}
    void RefreshComponents() override {}
};

} // namespace Game
