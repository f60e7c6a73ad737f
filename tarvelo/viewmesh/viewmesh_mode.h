#pragma once

#include "picture/viewer_mode.h"

namespace tarvelo {

// The graphics mode chosen at start-up for the whole run, as the other pictures choose it.
using picture::choose_viewer_mode;
using picture::ViewerMode;

}  // namespace tarvelo
