#include "game/traffic/newtrafficrace.h"

float newtrafficrace::carSpeed = 0.0f;
