#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/error_handler.h"
#include "common/reading/free_format_items.h"
#include "common/reading/line_items.h"
#include "platform/disk.h"

namespace common {

// A data file read as one stream of items across its lines, under the error handler: an
// item is taken from the next line when the current one has no more. Reading past the end
// of the file goes to the handler (failure 62) at the step given. An item read holds until
// the next one is read; a record's items until the next record is.
class ItemStream {
 public:
  ItemStream(ErrorHandler& errors, platform::InputChannel& file) : errors_(errors), file_(file) {}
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
  // it (or with the layout's comma), the line is cut at those columns, so that blank fields
  // stay blank; otherwise the items come from the stream. While the file is, line for line,
  // as the program writes it, a shorter line laid out so (an editor cut its trailing blanks)
  // is cut at the columns too, and a blank line is a record of blank fields.
  const std::vector<FileItem>& next_record(const FileLayout& layout, int step);

  // The file line, counted from 1, on which the last item or record read began.
  int line_number() const { return begun_on_; }

 private:
  void next_line(int step);
  void to_next_item(int step);
  std::string_view take(bool numeric, int step);
  bool own_record(const FileLayout& layout);
  // The record's items taken so far, copied before the line they stand in goes.
  void keep_items();

  ErrorHandler& errors_;
  platform::InputChannel& file_;
  std::string_view line_;
  FreeFormatItems cursor_;
  RecordItems record_;
  std::vector<std::string> kept_;  // the texts of keep_items, one for each item
  std::size_t items_kept_ = 0;
  int line_number_ = 0;
  int begun_on_ = 0;
  // Every line so far as the program writes it: counts plain-printed, records in columns.
  bool own_form_ = true;
};

}  // namespace common
