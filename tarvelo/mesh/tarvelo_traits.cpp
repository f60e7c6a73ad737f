#include "tarvelo/mesh/tarvelo_traits.h"

#include "tarvelo/mesh/steps.h"
#include "tarvelo/mesh/tarvelo_messages.h"

namespace tarvelo {

const common::ProgramTraits& tarvelo_traits() {
  static const common::ProgramTraits kTraits{
      "TARVELO",
      "TARVELO  node and member MESH editor",
      "MSH",
      tarvelo_messages(),
      {"Do you want to continue? Y/N ", message::kNewFile, step::kOpenMeshFile},
  };
  return kTraits;
}

}  // namespace tarvelo
