#pragma once

#include "common/program_frame.h"

namespace tarvelo {

// What makes TARVELO itself in the frame the programs share: its name, banner, data file
// letters, messages and the texts of its error handler. The job check, the exchange and
// --reorder read and write the mesh file in a frame of these traits.
const common::ProgramTraits& tarvelo_traits();

}  // namespace tarvelo
