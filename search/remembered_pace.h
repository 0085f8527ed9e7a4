#pragma once

#include "search/pace.h"

// The pace chosen last, kept between runs: a program started again shows its searches at it.
// The full pace when none is kept, or when what is kept names no pace.
Pace RememberedPace();
void RememberPace(Pace pace);
