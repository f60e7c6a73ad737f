#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/failure.h"
#include "platform/files/journal_layout.h"
#include "platform/files/save_hooks.h"

namespace platform {

// One file's save, from its opening until its new bytes have taken the old ones' place: in
// place, over the old bytes, or by a new file that takes the old one's place. Nothing a
// reader of the file sees changes before take_place(); a save destroyed before it leaves the
// old file as it was and nothing beside it, but for a kill (which its journal answers).
class FileSave {
 public:
  virtual ~FileSave() = default;
  FileSave(const FileSave&) = delete;
  FileSave& operator=(const FileSave&) = delete;

  const std::filesystem::path& target() const { return target_; }
  virtual SaveWay way() const = 0;

  // A write that fails has written nothing, so it may be tried again.
  virtual Failure write(std::string_view bytes) = 0;
  // The new bytes whole, on the disk where the save keeps them until they take the old ones'
  // place. 0, or the error number.
  virtual int ready() = 0;
  // What the journal tells of the save, its bytes kept when keep_bytes. A replacing save
  // picks its new file's spare name here.
  virtual SaveEntry entry(bool keep_bytes) = 0;
  std::string_view old_bytes() const { return old_bytes_; }
  std::string_view new_bytes() const { return new_bytes_; }
  // The mode of a journal of the save kept beside the file: whoever may read the file may
  // read its bytes.
  mode_t journal_mode() const { return (mode_ & 0666) | 0600; }

  // The new bytes in the old ones' place, on the disk, once. 0, or the error number.
  virtual int take_place() = 0;
  // The old file back as it was, after take_place() or one that failed part way; the save is
  // then spent. 0, or the error number.
  virtual int put_back() = 0;

 protected:
  FileSave(std::filesystem::path target, mode_t mode, SaveHooks hooks)
      : target_(std::move(target)), mode_(mode), hooks_(std::move(hooks)) {}

  std::filesystem::path target_;
  mode_t mode_;
  SaveHooks hooks_;
  std::string old_bytes_;  // in place, and of a file replaced in a save of several
  std::string new_bytes_;
};

// The new bytes to be written over the target's own, for a file whose owner, group or other
// links a replacement could not keep, or whose folder takes no new file. The target is locked
// from now until the save is destroyed and its old bytes are read. Where no folder of the
// user's own keeps journals, the journal goes beside the file: a folder that takes no file,
// or a journal's name that something else has, refuses the save (code 70, the reason in
// detail), since the file could otherwise be left half old and half new.
Failure open_in_place_save(const std::filesystem::path& target, const SaveHooks& hooks,
                           std::unique_ptr<FileSave>& save, std::string& detail);

enum class Replacement { made, folder_takes_no_file, keeps_no_owner, failed };

struct ReplacementOpening {
  Replacement outcome;
  int error = 0;  // for failed
};

// The new file made beside the target without a name where the file system allows it, with
// the old file's owner, group and mode (given as existing, when there is an old file). It
// gets a spare name of its own only as it moves in, in one step, so that a kill leaves at
// most that name beside the old file, which its journal names. Where the file system makes
// no unnamed file, it is made under a spare name, which a kill leaves behind. together: in a
// save of several files, which keeps the old bytes to put back.
ReplacementOpening open_replacing_save(const std::filesystem::path& target,
                                       const struct stat* existing, bool together,
                                       const SaveHooks& hooks, std::unique_ptr<FileSave>& save);

}  // namespace platform
