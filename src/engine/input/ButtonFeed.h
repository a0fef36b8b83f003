#pragma once
// A control's hold on one named button of a package; see PackageFeed.
#include "engine/input/PackageFeed.h"

namespace engine {
using ButtonFeed = PackageFeed<ButtonFeedKind>;
}
