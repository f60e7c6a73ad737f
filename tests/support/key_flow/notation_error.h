#pragma once

#include <stdexcept>

namespace key_flow {

// A file of a key-flow case that breaks its notation: where, and what is wrong there.
struct NotationError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace key_flow
