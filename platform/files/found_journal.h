#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/files/journal_folder.h"
#include "platform/files/journal_layout.h"
#include "platform/files/rollback_journal.h"

namespace platform {

// What a journal is looked for: a file, or a replacing save's new file left under its
// spare name.
struct JournalQuery {
  std::filesystem::path file;         // the file, or the spare file
  std::optional<struct stat> status;  // its status, when it is there
  bool spare = false;                 // a spare file: its journal names it so
  uid_t owner() const { return status ? status->st_uid : static_cast<uid_t>(-1); }
};

// Where a journal may be: its name in the user's own journal folder, or a path beside the
// file.
struct JournalCandidate {
  std::shared_ptr<const JournalFolder> own;  // none beside the file
  std::string name;
};

// A journal as it was found, open and read; its lock is the saver's or the undoer's.
class FoundJournal {
 public:
  FoundJournal() = default;
  ~FoundJournal();
  FoundJournal(const FoundJournal&) = delete;
  FoundJournal& operator=(const FoundJournal&) = delete;
  FoundJournal(FoundJournal&& other) noexcept;
  FoundJournal& operator=(FoundJournal&& other) noexcept;

  int fd = -1;
  struct stat status {};
  std::string shown;   // its name as the user is told it
  JournalNames names;  // the names it was made with
  std::string bytes;
  Journal journal;  // its views into bytes
  JournalReading reading = JournalReading::not_a_journal;
};

enum class Verdict {
  nothing,   // there is nothing of that name, or nothing that looks like a journal
  not_used,  // something that is not beyond doubt the file's own journal: words say why
  trusted    // the file's own journal, whole or cut short
};

// How a candidate is come to: by the name of the file's journal, where anything else that
// stands there is told of; or going through the user's own folder, where anything that is
// not a journal of the file is passed over.
enum class Looking { by_name, through_folder };

// Looks at what stands at the candidate's name. It is trusted only when it is beyond doubt
// the file's own journal: a plain file, not a link, the file's owner's or the user's, made
// for this file (its device and inode), and having no name but those it was made with. Words
// say why anything else that is there is not used, naming it and whose it is.
Verdict look_at_journal(const JournalCandidate& candidate, const JournalQuery& query,
                        FoundJournal& found, std::string& words,
                        Looking looking = Looking::by_name);

}  // namespace platform
