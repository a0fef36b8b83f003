/*
 * Holds the one drag flag all cameras of this class share.
 */
#include "game/cameras/cameratail.h"

bool cameratail::isDrag = false;
