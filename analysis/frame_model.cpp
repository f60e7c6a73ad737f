#include "analysis/frame_model.h"

namespace analysis {

std::string_view axis_name(int direction) {
  static constexpr std::string_view kAxes[] = {"x", "y", "z"};
  return kAxes[direction % 3];
}

}  // namespace analysis
