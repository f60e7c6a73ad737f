#include "common/screens/checking_pass.h"

#include <algorithm>
#include <cassert>

#include "common/screens/prompts.h"
#include "common/text/number_text.h"

namespace common {

void CheckingPass::begin(std::string_view progress_picture, std::initializer_list<double> values,
                         bool empty_line) {
  messages_.error_flag = false;
  pc_.screen.clear();
  pc_.screen.print_line(picture_print(progress_picture, values));
  if (empty_line) pc_.screen.line_end();
}

void CheckingPass::record(int number) {
  int row = pc_.screen.cursor_row();
  int column = pc_.screen.cursor_column();
  pc_.screen.locate(1, 16);
  pc_.screen.print(picture_print(number_picture_, {static_cast<double>(number)}));
  pc_.screen.locate(row, column);
}

void CheckingPass::list(const RecordList& records, const std::vector<RecordFinding>& findings) {
  // A finding out of order, or of no record of the list, would be passed over unshown.
  assert(std::ranges::is_sorted(findings, {}, &RecordFinding::record));
  assert(findings.empty() ||
         (findings.front().record >= 1 && findings.back().record <= records.count()));
  auto next = findings.begin();
  for (int i = 1; i <= records.count(); ++i) {
    record(i);
    for (; next != findings.end() && next->record == i; ++next) finding(next->code, i);
  }
}

void CheckingPass::end() {
  if (messages_.error_flag) press_any_key(pc_);
}

}  // namespace common
