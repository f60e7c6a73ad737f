#include "platform/files/save_commit.h"

#include <algorithm>
#include <cassert>
#include <cerrno>
#include <memory>

#include "platform/files/file_failure.h"
#include "platform/files/journal_folder.h"
#include "platform/files/rollback_journal.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

CommitOutcome failed_at(std::size_t save, Failure failure) {
  CommitOutcome outcome;
  outcome.failure = failure;
  outcome.failed = save;
  return outcome;
}

// Why a journal that the saves need could not be made.
CommitOutcome refused(const FileSave& save, int error, const std::string& taken) {
  CommitOutcome outcome;
  outcome.failure = journal_failure(save.target(), error, taken, outcome.detail);
  return outcome;
}

class Commit {
 public:
  Commit(const std::vector<FileSave*>& saves, const SaveHooks& hooks)
      : saves_(saves), hooks_(hooks) {}

  CommitOutcome run() {
    for (std::size_t i = 0; i < saves_.size(); ++i) {
      if (int error = saves_[i]->ready()) return failed_at(i, failure_from_errno(error));
    }
    if (hooks_.before_journal) hooks_.before_journal();
    bool needed = saves_.size() > 1 || std::ranges::any_of(saves_, [](const FileSave* save) {
                    return save->way() == SaveWay::in_place;
                  });
    if (int error = make_journal(needed)) {
      if (needed) return refused(*saves_.front(), error, taken_);
    }
    for (std::size_t i = 0; i < saves_.size(); ++i) {
      if (int error = saves_[i]->take_place()) return put_back(i, error);
      if (hooks_.after_each_file) hooks_.after_each_file();
    }
    // Left behind, it would find the files all new.
    if (journal_) journal_->remove();
    return CommitOutcome{};
  }

 private:
  // The journal in the user's own folder, or else beside the files when they need one.
  int make_journal(bool needed) {
    std::shared_ptr<const JournalFolder> own =
        JournalFolder::users_own(JournalFolder::Missing::made);
    int error = own ? make_in(JournalPlace::own_folder, own, needed) : ENOENT;
    if (error != 0 && error != EEXIST && needed)
      error = make_in(JournalPlace::beside, nullptr, true);
    return error;
  }

  int make_in(JournalPlace place, std::shared_ptr<const JournalFolder> own, bool keep_bytes) {
    Journal journal;
    journal.place = place;
    fs::path folder = saves_.front()->target().parent_path();
    for (FileSave* save : saves_) {
      journal.entries.push_back(save->entry(keep_bytes));
      journal.old_bytes.push_back(keep_bytes ? save->old_bytes() : std::string_view());
      journal.new_bytes.push_back(keep_bytes ? save->new_bytes() : std::string_view());
      // One journal beside the files has a name in one folder only.
      if (place == JournalPlace::beside && save->target().parent_path() != folder) return EXDEV;
    }
    mode_t mode = place == JournalPlace::beside ? saves_.front()->journal_mode() : 0600;
    return RollbackJournal::make(journal, names_of(journal, std::move(own), folder), mode,
                                 !hooks_.no_unnamed_files, journal_, taken_);
  }

  // The saves that had taken their places, and the one that failed part way, put back.
  CommitOutcome put_back(std::size_t failed, int error) {
    CommitOutcome outcome = failed_at(failed, file_failure(saves_[failed]->target(), error));
    for (std::size_t i = failed + 1; i-- > 0;) {
      if (saves_[i]->put_back() != 0) outcome.put_back = false;
    }
    if (outcome.put_back && journal_) journal_->remove();
    return outcome;
  }

  const std::vector<FileSave*>& saves_;
  const SaveHooks& hooks_;
  std::unique_ptr<RollbackJournal> journal_;
  std::string taken_;
};

}  // namespace

CommitOutcome commit_saves(const std::vector<FileSave*>& saves, const SaveHooks& hooks) {
  assert(!saves.empty());
  return Commit(saves, hooks).run();
}

}  // namespace platform
