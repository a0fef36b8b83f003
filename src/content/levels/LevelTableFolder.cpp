/*
 * Lists the folders that may hold the level tables, picks the first one with career.json, and
 * keeps the chosen folder in one static string that current, set and table share.
 */
#include "content/levels/LevelTableFolder.h"

#include <filesystem>

namespace content {

namespace fs = std::filesystem;

namespace {
std::string& folder() {
    static std::string f = SKYHOP_DATA_DIR;
    return f;
}
} // namespace

std::vector<std::string> LevelTableFolder::candidates(const std::string& programPath) {
    std::vector<std::string> out;
    if (!programPath.empty()) {
        std::error_code ec;
        // Resolves links, so a linked program looks beside its real binary; if that fails, the
        // path is used as given.
        fs::path exe = fs::weakly_canonical(fs::path(programPath), ec);
        if (ec) exe = fs::path(programPath);
        const fs::path bin = exe.parent_path();
        for (const fs::path& p :
             {bin / "data", bin / ".." / "share" / "skyhop" / "data", bin / ".." / "data"})
            out.push_back(p.lexically_normal().string());
    }
    // Added for an empty programPath too, so find can rely on all.back().
    out.emplace_back(SKYHOP_DATA_DIR);
    return out;
}

std::string LevelTableFolder::find(const std::string& programPath) {
    const std::vector<std::string> all = candidates(programPath);
    for (const std::string& dir : all) {
        std::error_code ec;
        if (fs::is_regular_file(fs::path(dir) / "career.json", ec)) return dir;
    }
    return all.back();
}

const std::string& LevelTableFolder::current() {
    return folder();
}

void LevelTableFolder::set(std::string f) {
    folder() = std::move(f);
}

std::string LevelTableFolder::table(const std::string& name) {
    return (fs::path(folder()) / name).string();
}

} // namespace content
