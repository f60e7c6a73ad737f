#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/files/journal_folder.h"
#include "platform/files/journal_layout.h"

namespace platform {

// Where a journal's names are: in the user's own journal folder, or beside its files.
struct JournalNames {
  std::shared_ptr<const JournalFolder> own;  // none for names beside the files
  std::vector<std::string> names;            // in the folder, or paths beside the files

  // The folder's descriptor, or AT_FDCWD for paths.
  int folder() const;
  // A name as the user is told it: the path in the journal folder, or the name beside.
  std::string shown(const std::string& name) const;
};

// The names the journal is to have where it says it is kept: in the user's own folder, one
// for each file it is of (a replacing save's new file too) by device and inode; beside, in
// folder, one for each file by the file's name with "-journal" after it.
JournalNames names_of(const Journal& journal, std::shared_ptr<const JournalFolder> own,
                      const std::filesystem::path& folder);

// The journal of a save, on the disk whole before the save touches any of its files: a save
// cut short at any point is then undone, or seen to be finished, by the next one who opens one
// of them.
class RollbackJournal {
 public:
  // The journal under each of its names, its folder's names on the disk, and locked for as
  // long as the value lives, so that nobody takes a save under way for one that was cut
  // short. mode: the journal's own; unnamed: whether the file system may make it without a
  // name until it is whole. 0, or the error number: EEXIST when one of its names is taken,
  // which goes into taken.
  static int make(const Journal& journal, JournalNames names, mode_t mode, bool unnamed,
                  std::unique_ptr<RollbackJournal>& made, std::string& taken);
  ~RollbackJournal();  // the journal stays
  RollbackJournal(const RollbackJournal&) = delete;
  RollbackJournal& operator=(const RollbackJournal&) = delete;

  // Every name of it goes, once the files are all new or all old again. 0 or the error.
  int remove();

 private:
  RollbackJournal(JournalNames names, int fd) : names_(std::move(names)), fd_(fd) {}
  JournalNames names_;
  int fd_;
};

}  // namespace platform
