// The profile the pinion-type cutter that pre-cuts an internal gear (ring gear) leaves on the ring:
// the generation lives in the gear model (gearmodel/ringcut.h), which the rating and the tooth form
// share.
#pragma once

#include "gearmodel/ringcut.h"
