#pragma once
// A control's contribution to one named axis of a package; see PackageFeed.
#include "engine/input/PackageFeed.h"

namespace engine {
using AxisFeed = PackageFeed<AxisFeedKind>;
}
