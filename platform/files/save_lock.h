#pragma once

namespace platform {

// A file written in place is locked (flock) for as long as its save may touch it, and so is
// a file whose unfinished save is being undone. One who finds it locked waits a little for
// the other save, never for ever: 0, or EWOULDBLOCK when it stayed locked.
int lock_for_saving(int fd);

}  // namespace platform
