#pragma once

#include "common/screens/messages.h"

namespace briskan {

namespace message {
inline constexpr int kNodeAlreadyInFile = 2;
inline constexpr int kMemberAlreadyInFile = 4;
inline constexpr int kNewFile = 5;
inline constexpr int kTooManyNodeLoads = 6;
inline constexpr int kTooManyMemberLoads = 7;
inline constexpr int kNeedDirectionCode = 8;
inline constexpr int kMemberNotValid = 9;
inline constexpr int kNodeNumberNotValid = 10;
}  // namespace message

const common::MessageTable& briskan_messages();

}  // namespace briskan
