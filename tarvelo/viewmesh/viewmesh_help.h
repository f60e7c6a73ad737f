#pragma once

#include "platform/pc.h"

namespace tarvelo {

// The sketch of the axes and the two view angles; waits for any key.
void show_angle_definitions(platform::Pc& pc);

// The viewer's keys step by step; waits for any key.
void show_viewer_instructions(platform::Pc& pc);

}  // namespace tarvelo
