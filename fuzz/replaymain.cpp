// Runs a fuzz target over saved inputs without libFuzzer, so that every corpus
// file and every crash file replays as an ordinary test in any build.
//
//   fuzz_replay_<name> [file or folder ...]
//
// Without arguments it replays the folders compiled in (the target's corpus
// and crash folders). Each input is named before it runs, so a crash or a
// sanitizer report points at the file that caused it.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv);
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size);

namespace {

namespace fs = std::filesystem;

void collect(const fs::path &path, std::vector<fs::path> &files)
{
    std::error_code ec;
    if (fs::is_directory(path, ec)) {
        for (const auto &entry : fs::directory_iterator(path, ec)) {
            if (entry.is_regular_file() && entry.path().filename().string().front() != '.')
                files.push_back(entry.path());
        }
    } else if (fs::is_regular_file(path, ec)) {
        files.push_back(path);
    }
}

} // namespace

int main(int argc, char **argv)
{
    std::vector<fs::path> roots;
    for (int i = 1; i < argc; ++i)
        roots.emplace_back(argv[i]);
    if (roots.empty()) {
        std::stringstream compiled(VTED_REPLAY_DIRS);
        std::string dir;
        while (std::getline(compiled, dir, '|'))
            roots.emplace_back(dir);
    }

    std::vector<fs::path> files;
    for (const auto &root : roots)
        collect(root, files);
    std::sort(files.begin(), files.end());
    if (files.empty()) {
        // A moved or misspelt corpus folder must not pass as "nothing failed".
        std::fprintf(stderr, "no inputs found to replay\n");
        return 1;
    }

    LLVMFuzzerInitialize(&argc, &argv);
    for (const auto &file : files) {
        std::fprintf(stderr, "replay %s\n", file.string().c_str());
        std::ifstream in(file, std::ios::binary);
        const std::vector<char> bytes{std::istreambuf_iterator<char>(in),
                                      std::istreambuf_iterator<char>()};
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t *>(bytes.data()), bytes.size());
    }
    std::fprintf(stderr, "replayed %zu inputs\n", files.size());
    return 0;
}
