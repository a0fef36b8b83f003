/*
 * Generates a layout on its first request, then hands every later caller the same shared object.
 */
#include "content/landscape/LandscapeLibrary.h"

#include <map>
#include <string>

#include "content/landscape/LandscapeCatalog.h"
#include "content/landscape/LandscapeGenerator.h"

namespace content {

std::shared_ptr<const LandscapeLayout> LandscapeLibrary::layout(std::string_view name) {
    // The transparent std::less<> lets find() take the string_view without building a string.
    static std::map<std::string, std::shared_ptr<const LandscapeLayout>, std::less<>> cache;
    auto it = cache.find(name);
    if (it != cache.end()) return it->second;
    const LandscapeParams* p = LandscapeCatalog::find(name);
    // Unknown names are not cached.
    if (!p) return nullptr;
    auto made = std::make_shared<const LandscapeLayout>(LandscapeGenerator::generate(*p));
    cache.emplace(std::string(name), made);
    return made;
}

} // namespace content
