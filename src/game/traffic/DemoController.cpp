#include "game/traffic/DemoController.h"

bool DemoController::a = false;
