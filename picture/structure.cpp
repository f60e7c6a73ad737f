#include "picture/structure.h"

namespace picture {

bool Structure::has_length(const Bar& bar) const {
  if (!bar.has_nodes()) return false;
  const Position& b = position(bar.begin);
  const Position& e = position(bar.end);
  return b.x != e.x || b.y != e.y || b.z != e.z;
}

}  // namespace picture
