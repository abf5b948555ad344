#pragma once

// A temporary folder for the targets that unpack archives: the output folder lies a few levels below the
// sandbox's root, so that an entry escaping with ".." parts lands inside the root where Check() sees it. Inputs
// are written to a separate folder beside the root. One sandbox per process (the name carries the process id).
// The sandbox lives in memory (the tmpfs at /dev/shm, or GC_FUZZ_SCRATCH) when there is one: every input empties
// and refills it, and on a disk file system that made these targets run at a few dozen inputs a second.

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <system_error>

#include "support/FuzzSupport.h"

namespace gc_fuzz {

class Sandbox {
public:
    explicit Sandbox(const std::string& name) {
        const std::string base = "gc_fuzz_" + name + "_" + std::to_string(::getpid());
        const std::filesystem::path scratch = ScratchFolder();
        root_ = scratch / base;
        inputs_ = scratch / (base + "_in");
        target_ = root_ / "a" / "b" / "c" / "out";
    }
    ~Sandbox() {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
        std::filesystem::remove_all(inputs_, ec);
    }
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;

    // Empties the sandbox and creates the output folder.
    void Reset() {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
        std::filesystem::remove_all(inputs_, ec);
        std::filesystem::create_directories(target_, ec);
        std::filesystem::create_directories(inputs_, ec);
    }

    // Writes an input file beside the sandbox and returns its path.
    std::string WriteInput(const std::string& name, std::span<const std::uint8_t> bytes) const {
        const auto path = inputs_ / name;
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path.string();
    }

    // Everything below the root lies on the way to the output folder or inside it, and nothing inside is a link.
    void Check() const {
        std::error_code ec;
        for (auto it = std::filesystem::recursive_directory_iterator(root_, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            const std::filesystem::path& path = it->path();
            const bool onTheWay = path == root_ / "a" || path == root_ / "a" / "b" || path == root_ / "a" / "b" / "c";
            if (onTheWay) continue;
            const auto relative = path.lexically_relative(target_);
            const bool inside = !relative.empty() && *relative.begin() != "..";
            if (!inside) std::fprintf(stderr, "written outside the output folder: %s\n", path.c_str());
            GC_FUZZ_CHECK(inside);
            GC_FUZZ_CHECK(!it->is_symlink(ec));
        }
    }

    const std::filesystem::path& Target() const { return target_; }
    const std::filesystem::path& Inputs() const { return inputs_; }

    // GC_FUZZ_SCRATCH when set, else /dev/shm when it is a writable folder, else the system's temporary folder.
    static std::filesystem::path ScratchFolder() {
        if (const char* chosen = std::getenv("GC_FUZZ_SCRATCH"); chosen && *chosen) return chosen;
        std::error_code ec;
        if (std::filesystem::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK) == 0) return "/dev/shm";
        return std::filesystem::temp_directory_path();
    }

private:
    std::filesystem::path root_;
    std::filesystem::path inputs_;
    std::filesystem::path target_;
};

} // namespace gc_fuzz
