#include "picture/structure.h"

namespace picture {

bool Structure::has_length(const Bar& bar) const {
  if (!bar.has_nodes()) return false;
  return position(bar.begin) != position(bar.end);
}

}  // namespace picture
