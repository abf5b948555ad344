#pragma once

#include <filesystem>
#include <string>

namespace gc_tools {

// A tool's output, written first into a temporary folder and moved into its place only once it is whole, so that
// a tool that fails part way leaves nothing where its output goes (no partial file, no folder made, no work files).
// The temporary folder is ".<name>.partial-<pid>" in the nearest existing folder on the way to the place; it and
// whatever is left in it are removed by the destructor.
class StagedOutput {
public:
    // `place`: the file or folder the tool makes.
    explicit StagedOutput(std::filesystem::path place);
    ~StagedOutput();
    StagedOutput(const StagedOutput&) = delete;
    StagedOutput& operator=(const StagedOutput&) = delete;

    // Makes the temporary folder; false with the reason when it cannot.
    bool Open(std::string& error);
    // Where the tool writes instead of the place: a path with the place's name inside the temporary folder.
    const std::filesystem::path& Path() const { return staged_; }
    // Makes the place's parent folders and moves what was written into place: a file replaces the file there; a folder
    // becomes the place when there is none, else its files move into the folder there, replacing files of the same
    // relative names. False with the reason when nothing was written or it cannot be moved.
    bool Commit(std::string& error);

private:
    std::filesystem::path place_;
    std::filesystem::path folder_;
    std::filesystem::path staged_;
};

} // namespace gc_tools
