#pragma once

// A temporary folder for the targets that unpack archives: the output folder lies a few levels below the
// sandbox's root, so that an entry escaping with ".." parts lands inside the root where Check() sees it. Inputs
// are written to a separate folder beside the root. One sandbox per process (the name carries the process id).
// The sandbox lives in memory (the tmpfs at /dev/shm, or GC_FUZZ_SCRATCH) when there is one: every input empties
// and refills it, and on a disk file system that made these targets run at a few dozen inputs a second.

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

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

    // Empties the sandbox and creates the output folder. After the first input only the output folder is emptied:
    // Check() has seen that nothing else was written (a target that checks every input), and inputs are
    // overwritten in place.
    void Reset() {
        std::error_code ec;
        if (!prepared_) {
            std::filesystem::remove_all(root_, ec);
            std::filesystem::remove_all(inputs_, ec);
            std::filesystem::create_directories(inputs_, ec);
            prepared_ = true;
        } else {
            std::filesystem::remove_all(target_, ec);
        }
        std::filesystem::create_directories(target_, ec);
    }

    // Writes an input file beside the sandbox and returns its path.
    std::string WriteInput(const std::string& name, std::span<const std::uint8_t> bytes) const {
        const std::string path = (inputs_ / name).string();
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        GC_FUZZ_CHECK(fd >= 0);
        for (std::size_t at = 0; at < bytes.size();) {
            const ssize_t written = ::write(fd, bytes.data() + at, bytes.size() - at);
            GC_FUZZ_CHECK(written > 0);
            at += static_cast<std::size_t>(written);
        }
        ::close(fd);
        return path;
    }

    // Everything below the root lies on the way to the output folder or inside it, and nothing inside is a link.
    void Check() const {
        const std::string root = root_.string();
        const std::string target = target_.string();
        const std::string way[] = {root + "/a", root + "/a/b", root + "/a/b/c"};
        std::vector<std::string> folders{root};
        while (!folders.empty()) {
            const std::string folder = std::move(folders.back());
            folders.pop_back();
            ForEachEntry(folder, [&](const std::string& path, unsigned char type) {
                const bool onTheWay = path == way[0] || path == way[1] || path == way[2];
                const bool inside = path.compare(0, target.size(), target) == 0 &&
                                    (path.size() == target.size() || path[target.size()] == '/');
                if (!onTheWay && !inside) std::fprintf(stderr, "written outside the output folder: %s\n", path.c_str());
                GC_FUZZ_CHECK(onTheWay || inside);
                GC_FUZZ_CHECK(type != DT_LNK);
                if (type == DT_DIR) folders.push_back(path);
            });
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
    // Calls visit(path, type) for each entry of the folder (DT_DIR, DT_LNK, DT_REG, ...), never following a link.
    // The folder is read with the system call into one buffer kept for the process: a directory stream's heap
    // buffer per folder, under the address sanitizer, cost more than the rest of a check.
    template <class Visit> static void ForEachEntry(const std::string& folder, Visit&& visit) {
        const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) return;
        alignas(dirent64) static char buffer[32768];
        for (;;) {
            const ssize_t got = ::getdents64(fd, buffer, sizeof buffer);
            if (got <= 0) break;
            for (ssize_t at = 0; at < got;) {
                const auto* entry = reinterpret_cast<const dirent64*>(buffer + at);
                at += entry->d_reclen;
                const std::string_view name = entry->d_name;
                if (name == "." || name == "..") continue;
                const std::string path = folder + "/" + std::string(name);
                unsigned char type = entry->d_type;
                if (type == DT_UNKNOWN) {
                    struct stat info {};
                    type = ::lstat(path.c_str(), &info) != 0 ? DT_UNKNOWN
                           : S_ISLNK(info.st_mode)           ? DT_LNK
                           : S_ISDIR(info.st_mode)           ? DT_DIR
                                                             : DT_REG;
                }
                visit(path, type);
            }
        }
        ::close(fd);
    }

    bool prepared_ = false;
    std::filesystem::path root_;
    std::filesystem::path inputs_;
    std::filesystem::path target_;
};

} // namespace gc_fuzz
