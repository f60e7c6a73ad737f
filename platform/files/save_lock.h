#pragma once

namespace platform {

// A file is locked (flock) for as long as a save may touch it, and so is the journal of a
// save for as long as the save runs, and a file whose unfinished save is being undone. One
// who finds it locked waits a little for the other save, never for ever: 0, or EWOULDBLOCK
// when it stayed locked.
int lock_for_saving(int fd);

// A file being read is locked for reading, so that no save writes it in place meanwhile;
// the same wait. A file system that locks nothing lets the file be read unlocked.
int lock_for_reading(int fd);

// Whether something holds the file locked for its save just now.
bool held_for_saving(int fd);

}  // namespace platform
