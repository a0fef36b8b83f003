/*
 * Keeps this class's drag flag separate from the one in `cameratail`.
 */
#include "game/cameras/cameratail1.h"

bool cameratail1::isDrag = false;
