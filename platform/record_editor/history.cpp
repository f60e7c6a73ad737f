#include "platform/record_editor/history.h"

#include <algorithm>
#include <cassert>

namespace platform::record_editor {
LineBook::LineBook(std::span<RecordLine> lines, int limit, int in_use)
    : lines_(lines),
      limit_(std::clamp(limit, 0, static_cast<int>(lines.size()))),
      in_use_(limit_ < 2 ? limit_ : std::clamp(in_use, 2, limit_)) {}

RecordLine& LineBook::edit(int n) {
  assert(n >= 1 && n < limit_);
  if (pending_line_ && *pending_line_ != n) commit();
  if (!pending_line_) {
    pending_line_ = n;
    pending_before_ = line(n);
  }
  return lines_[static_cast<std::size_t>(n)];
}

void LineBook::commit() {
  if (!pending_line_) return;
  int n = *pending_line_;
  pending_line_.reset();
  if (line(n) != pending_before_)
    record(Step{Step::Kind::edit, n, pending_before_, line(n), false});
}

bool LineBook::extend() {
  if (in_use_ >= limit_) return false;
  ++in_use_;
  return true;
}

bool LineBook::can_insert(int n) const {
  return n >= 1 && n <= in_use_ && n < limit_ && (in_use_ < limit_ || is_blank(line(limit_ - 1)));
}

bool LineBook::insert(int n, const RecordLine& content) {
  commit();
  if (!can_insert(n)) return false;
  bool counted = put_in(n, content);
  record(Step{Step::Kind::insert, n, content, {}, counted});
  return true;
}

void LineBook::remove(int n) {
  commit();
  if (n < 1 || n > last_line()) return;
  if (in_use_ > 2) {
    record(Step{Step::Kind::remove, n, line(n), {}, true});
    take_out(n, true);
    return;
  }
  RecordLine before = line(n);
  lines_[static_cast<std::size_t>(n)] = blank_line();
  if (before != line(n)) record(Step{Step::Kind::edit, n, before, line(n), false});
}

bool LineBook::put_in(int n, const RecordLine& content) {
  bool grows = in_use_ < limit_;
  if (grows) ++in_use_;
  for (int i = in_use_ - 1; i > n; --i) {
    lines_[static_cast<std::size_t>(i)] = line(i - 1);
  }
  lines_[static_cast<std::size_t>(n)] = content;
  return grows;
}

void LineBook::take_out(int n, bool shrink) {
  for (int i = n; i < in_use_ - 1; ++i) lines_[static_cast<std::size_t>(i)] = line(i + 1);
  lines_[static_cast<std::size_t>(in_use_ - 1)] = blank_line();
  if (shrink) --in_use_;
}

void LineBook::record(Step step) {
  undo_.push_back(step);
  redo_.clear();
}

bool LineBook::apply(Step& step, bool forward) {
  int n = step.line;
  bool putting_in = (step.kind == Step::Kind::insert) == forward;
  switch (step.kind) {
    case Step::Kind::edit:
      if (n >= limit_) return false;
      in_use_ = std::max(in_use_, n + 1);
      lines_[static_cast<std::size_t>(n)] = forward ? step.after : step.before;
      return true;
    case Step::Kind::insert:
    case Step::Kind::remove:
      if (putting_in) {
        if (!can_insert(n)) return false;
        step.counted = put_in(n, step.before);
      } else {
        if (n > last_line()) return false;
        take_out(n, step.counted);
      }
      return true;
  }
  return false;
}

std::optional<int> LineBook::undo() {
  return take_step(undo_, redo_, false);
}

std::optional<int> LineBook::redo() {
  return take_step(redo_, undo_, true);
}

std::optional<int> LineBook::take_step(std::vector<Step>& from, std::vector<Step>& to,
                                       bool forward) {
  commit();
  if (from.empty() || !apply(from.back(), forward)) return std::nullopt;
  Step step = from.back();
  from.pop_back();
  to.push_back(step);
  // After an added line is taken back, the line it was added below is the one to show.
  if (!forward && step.kind == Step::Kind::insert) return std::max(1, step.line - 1);
  return step.line;
}

}  // namespace platform::record_editor
