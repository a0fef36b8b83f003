#pragma once
// Generated layouts by landscape name, made once and shared: the landscape scenes and the
// level builders place things on the same layout.
#include <memory>
#include <string_view>

#include "content/landscape/LandscapeLayout.h"

namespace content {

class LandscapeLibrary {
  public:
    // Null for a name the catalogue does not know.
    static std::shared_ptr<const LandscapeLayout> layout(std::string_view name);
};

} // namespace content
