#pragma once

#include <string>

#include "platform/failure.h"

namespace jobcheck {

// A failure code in a few words for the job check's list: "the file ends early".
std::string failure_words(platform::Failure code);

}  // namespace jobcheck
