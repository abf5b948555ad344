// Replays inputs through a fuzz target without libFuzzer: every argument is a file or a folder whose files (not
// recursive, in name order) are run once each. Used by CTest to replay the committed corpora under the
// sanitizers of the test build. Fails when an argument does not exist or a folder holds no file, so a corpus that
// went missing is noticed.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

bool RunFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", path.c_str());
        return false;
    }
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A copy of exactly the input's size, so that reads past the end are caught as under libFuzzer.
    auto* data = new std::uint8_t[bytes.empty() ? 1 : bytes.size()];
    std::copy(bytes.begin(), bytes.end(), data);
    LLVMFuzzerTestOneInput(data, bytes.size());
    delete[] data;
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FILE_OR_FOLDER...\n", argv[0]);
        return 2;
    }
    std::size_t runs = 0;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path arg(argv[i]);
        std::error_code ec;
        if (std::filesystem::is_directory(arg, ec)) {
            std::vector<std::filesystem::path> files;
            for (const auto& entry : std::filesystem::directory_iterator(arg, ec))
                if (entry.is_regular_file()) files.push_back(entry.path());
            std::sort(files.begin(), files.end());
            if (files.empty()) {
                std::fprintf(stderr, "no input in %s\n", arg.c_str());
                return 1;
            }
            for (const auto& file : files) {
                if (!RunFile(file)) return 1;
                ++runs;
            }
        } else if (std::filesystem::is_regular_file(arg, ec)) {
            if (!RunFile(arg)) return 1;
            ++runs;
        } else {
            std::fprintf(stderr, "no such file or folder: %s\n", arg.c_str());
            return 1;
        }
    }
    std::printf("replayed %zu inputs\n", runs);
    return 0;
}
