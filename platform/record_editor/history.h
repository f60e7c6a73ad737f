#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/record_editor/edited_line.h"

namespace platform::record_editor {

// The lines being edited, with their undo and redo history: each added, duplicated, deleted
// or edited line is one step. Line 0 is never written, and neither is any line at or past
// the limit.
class LineBook {
 public:
  // limit: lines 1 to limit - 1 may be filled; in_use: lines 1 to in_use - 1 are shown.
  LineBook(std::span<RecordLine> lines, int limit, int in_use);

  int limit() const { return limit_; }
  int in_use() const { return in_use_; }
  int last_line() const { return in_use_ - 1; }
  const RecordLine& line(int n) const { return lines_[static_cast<std::size_t>(n)]; }

  // The line to change in place, 1 to limit - 1. Changes to one line, until another line is
  // touched or commit() is called, make one step.
  RecordLine& edit(int n);
  void commit();

  // One more (blank) line shown after the last, as long as the limit allows.
  bool extend();
  // Puts a line in before line n, which may be in_use(). At the limit a blank last line
  // makes room; a filled one refuses.
  bool can_insert(int n) const;
  bool insert(int n, const RecordLine& content);
  // Takes line n out; the lines after it move up and the freed last line is blank. The only
  // line is blanked instead.
  void remove(int n);

  // The line the step touched, or nothing when there is no step to take.
  std::optional<int> undo();
  std::optional<int> redo();

 private:
  struct Step {
    enum class Kind { edit, insert, remove } kind;
    int line;
    RecordLine before;  // edit: the line before; insert and remove: the line put in or taken out
    RecordLine after;
    bool counted;  // insert and remove: whether in_use changed with it
  };

  bool put_in(int n, const RecordLine& content);
  void take_out(int n, bool shrink);
  void record(Step step);
  bool apply(Step& step, bool forward);
  std::optional<int> take_step(std::vector<Step>& from, std::vector<Step>& to, bool forward);

  std::span<RecordLine> lines_;
  int limit_;
  int in_use_;
  std::vector<Step> undo_;
  std::vector<Step> redo_;
  std::optional<int> pending_line_;
  RecordLine pending_before_{};
};

}  // namespace platform::record_editor
