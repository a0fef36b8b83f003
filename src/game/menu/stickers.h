#pragma once
// A marker on sticker objects; it carries nothing.
#include "engine/core/Component.h"

class stickers : public engine::Component {};
