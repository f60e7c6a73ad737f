#pragma once

#include "common/screens/messages.h"

namespace tarvelo {

namespace message {
inline constexpr int kNodeNumberNotValid = 1;
inline constexpr int kMemberNotValid = 2;
inline constexpr int kViewNodeNotInFile = 3;
inline constexpr int kNodeAlreadyInFile = 4;
inline constexpr int kNodeNotInFile = 5;
inline constexpr int kViewZeroLength = 6;
inline constexpr int kMemberAlreadyInFile = 7;
inline constexpr int kZeroLength = 8;
inline constexpr int kTypeNotDescriptive = 9;
inline constexpr int kPointsDown = 10;
inline constexpr int kNewFile = 14;
inline constexpr int kTooManyNodes = 15;
inline constexpr int kTooManyMembers = 16;
}  // namespace message

const common::MessageTable& tarvelo_messages();

}  // namespace tarvelo
