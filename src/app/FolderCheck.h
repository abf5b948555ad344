#pragma once

#include <string>
#include <vector>

namespace app {

// The checks of a run's folders before anything starts, so that a wrong folder ends the run at once (exit 1) with
// the folder named instead of a start-up that waits for ever. Each gives an empty text when the folder can be
// used, else the error line.

// The files below a resources folder that the client cannot start without: the built-in version, the network
// settings, the first scenes and the design tables the start-up and the first stage read.
const std::vector<std::string>& RequiredResources();
// The folder exists and holds every required resource; the error names the folder and what it lacks.
std::string CheckResourcesFolder(const std::string& folder);
// The folder exists or can be made, and a file can be written in it.
std::string CheckDataFolder(const std::string& folder);
// A streaming folder named by the command line or the environment must be a folder (the default one may be
// missing: the built-in resources are read instead).
std::string CheckStreamingFolder(const std::string& folder);

} // namespace app
