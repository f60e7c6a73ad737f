#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/error_handler.h"
#include "common/reading/free_format_items.h"
#include "common/reading/line_fit.h"
#include "common/reading/line_items.h"
#include "common/screens/messages.h"
#include "platform/disk.h"

namespace common {

// A data file read as one stream of items across its lines, under the error handler: an
// item is taken from the next line when the current one has no more. Reading past the end
// of the file goes to the handler (failure 62) at the step given. An item read holds until
// the next one is read; a record's items until the next record is. A file whose lines do
// not fit its counts is refused through the message routine.
class ItemStream {
 public:
  ItemStream(ErrorHandler& errors, MessageRoutine& messages, platform::InputChannel& file)
      : errors_(errors), fit_(messages), file_(file) {}
  ItemStream(const ItemStream&) = delete;
  ItemStream& operator=(const ItemStream&) = delete;

  std::string_view number_item(int step);
  std::string_view text_item(int step);

  // A count: the next number item as a whole number, kept within -1 to 32767. An item that
  // holds no number is a damaged file (failure 13): reading on would make a smaller job of
  // it without a word.
  int count(int step);

  // The items of one record, one per field of the layout. When the record begins a line and
  // that whole line stands in the program's own fixed columns, as long as the writer makes
  // it (or with the layout's comma), the line is cut at those columns, so that a blank field
  // keeps its place; otherwise the items come from the stream. While the file is, line for line,
  // as the program writes it, a shorter line laid out so (an editor cut its trailing blanks)
  // is cut at the columns too, and a blank line is a record of blank fields.
  const std::vector<FileItem>& next_record(const FileLayout& layout, int step);

  // The end of a group of items that belong together: a count, a case's header (what names
  // it: "the number of load cases"), or a record (what is its kind's name, and the record's
  // number is given). A group may share its line with others, or run on over several lines
  // as long as it ends with the last of them. One that runs on and ends inside a later line
  // took its items from what belongs to the next group (the blanks of a count line lost), and
  // so did a record that runs on from a line laid out in the program's columns (a record an
  // editor cut short): the lines do not fit the counts. The program says on which line the
  // group began and what it was, and ends before it keeps what that misread would shift.
  void end_group(std::string_view what, int record_number = 0);
  // Where the counts say the records end: a later line that holds anything is told, as "9"
  // would drop it (see LineFit::past_the_records).
  void end_of_records(int step);

  // The file line, counted from 1, on which the last item or record read began.
  int line_number() const { return begun_on_; }

 private:
  void next_line(int step);
  void to_next_item(int step);
  std::string_view take(bool numeric, int step);
  bool own_record(const FileLayout& layout) const;
  // The record's items taken so far, copied before the line they stand in goes.
  void keep_items();

  ErrorHandler& errors_;
  LineFit fit_;
  platform::InputChannel& file_;
  std::string_view line_;
  FreeFormatItems cursor_;
  RecordItems record_;
  std::vector<std::string> kept_;  // the texts of keep_items, one for each item
  std::size_t items_kept_ = 0;
  int line_number_ = 0;
  int begun_on_ = 0;
  bool in_group_ = false;  // an item of the group taken, and its end not yet met
  int group_line_ = 0;     // the line its first item stands on
  // The record read last began a line laid out in the program's columns for its kind.
  bool began_in_columns_ = false;
  // The record read last is a blank line shorter than the program writes one: its line.
  int empty_line_ = 0;
  // Every line so far as the program writes it: counts plain-printed, records in columns.
  bool own_form_ = true;
};

}  // namespace common
