#pragma once

#include <string>

namespace eng {

// Where the client finds its files:
//   Resources()      the built-in resources (demo tables, texts, templates, settings assets), read-only;
//   Streaming()      the packaged (streaming) files shipped with the client, read-only;
//   PersistentData() the writable per-user folder (stored settings, downloaded packages, screenshots).
// Each is, in order: the value set by a Set* call (the command line), the environment variable GC_RESOURCES,
// GC_STREAMING or GC_DATA, or a default: "<executable dir>/../../resources" when that folder exists, else
// "./resources"; "<executable dir>/streaming"; "$XDG_DATA_HOME/game-client", else
// "~/.local/share/game-client". The streaming and persistent paths go through FixPlatformFolderName.
// The persistent folder is created the first time it is asked for. Paths have no trailing '/'.
// Thread-safe.
class Folders {
public:
    Folders() = delete;

    static std::string Resources();
    static std::string Streaming();
    static std::string PersistentData();
    // The folder PersistentData() names, without making it (for a check or a report before a run).
    static std::string PersistentDataLocation();

    // An empty text clears the setting, so the environment or the default applies again.
    static void SetResources(const std::string& path);
    static void SetStreaming(const std::string& path);
    static void SetPersistentData(const std::string& path);
    // Clears all three settings.
    static void Reset();

    // The folder holding the running executable ("." when it cannot be found).
    static std::string ExecutableDir();

    // Rewrites every path component spelled exactly "android" to "Android" ("/sdcard/android/data" becomes
    // "/sdcard/Android/data"); other spellings and parts of longer names are left alone. The packaged and
    // persistent folders on the phone live under "Android/", and stored paths written in lower case must
    // still reach them.
    static std::string FixPlatformFolderName(std::string path);
};

} // namespace eng
