#pragma once

#include <memory>

#include "platform/disk.h"

namespace platform {

// The new bytes written over the target's own (fd, open for reading and writing), for a file
// whose owner, group or other links a replacement could not keep, or whose folder takes no
// new file. They are gathered until closed. Then the part beyond the old end goes first, so
// that a full disk fails before an old byte is touched; should the overwriting itself fail,
// the old bytes, kept in memory, are put back.
std::unique_ptr<OutputChannel> in_place_output(int fd);

}  // namespace platform
