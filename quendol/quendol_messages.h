#pragma once

#include "common/screens/messages.h"

namespace quendol {

namespace message {
inline constexpr int kTypeAlreadyInFile = 2;
inline constexpr int kTypeNotDescriptive = 3;
inline constexpr int kYoungsModulusNotDefined = 4;
inline constexpr int kAreaNotDefined = 5;
inline constexpr int kNewFile = 8;
inline constexpr int kTooManyTypes = 9;
}  // namespace message

const common::MessageTable& quendol_messages();

}  // namespace quendol
