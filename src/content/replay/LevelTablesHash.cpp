/*
 * Folds the name and content of each .json file directly inside a folder into one 64-bit FNV-1a
 * value.
 */
#include "content/replay/LevelTablesHash.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "content/replay/ReplayFile.h"

namespace content {

uint64_t levelTablesHash(const std::string& folder) {
    namespace fs = std::filesystem;
    std::vector<fs::path> files;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".json" && it->is_regular_file(ec)) files.push_back(it->path());
    // Directory iteration has no fixed order, and the hash depends on order.
    std::sort(files.begin(), files.end());
    uint64_t h = fnv1a(nullptr, 0);
    for (const fs::path& f : files) {
        const std::string name = f.filename().string();
        // The extra byte is the name's terminating zero, which keeps a name from running into the
        // body.
        h = fnv1a(name.data(), name.size() + 1, h);
        std::ifstream in(f, std::ios::binary);
        std::ostringstream body;
        body << in.rdbuf();
        const std::string b = body.str();
        h = fnv1a(b.data(), b.size(), h);
        h = fnv1a("", 1, h);
    }
    return h;
}

} // namespace content
