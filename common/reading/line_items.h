#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/file_layout.h"

namespace common {

// One item of a record: a view into the line it was read from.
struct FileItem {
  std::string_view text;
};

// The items of one record, one per field of its layout, kept from one record to the next so
// that no record is read into storage of its own.
struct RecordItems {
  std::vector<FileItem> items;
  std::string padded;  // a line shorter than its layout with blanks after it, for its items
};

// The items of a record from a line in the fixed columns that the programs write, cut at
// those columns so that a blank field stays in its place and a name with a comma reads back
// as it was written; false when the line is not laid out so. A number field there holds one
// item as the free-format reader takes it (no blank, tab or comma inside), so that a field
// that reads as no number (".", "--5") is cut as every reader of the file takes it.
bool fixed_column_items(std::string_view line, const FileLayout& layout, RecordItems& record);

// Whether such a line also stands as the program writes it: numbers right-justified in
// their fields, texts left-justified. Only such a line is taken by its columns when an
// editor has cut its trailing blanks.
bool justified_in_columns(std::string_view line, const FileLayout& layout);

// The items of one record, from its own line. A line in the fixed columns that the programs
// write is cut at those columns, so a blank field keeps its place and a name with a comma
// reads back as it was written. Any other line is read free-format: a number item ends at a
// blank, a tab, a comma or the line end; a text item ends at a comma or the line end, or runs
// between double quotes. Items the line does not have read as empty (a number then reads as
// 0).
void line_items(std::string_view line, const FileLayout& layout, RecordItems& record);

// Whether a line holds nothing but blanks and tabs.
bool is_blank_line(std::string_view line);

// Whether a line holds counts as the programs write them, one plain print after another
// (" 2  1  0 "), its last blank perhaps cut by an editor.
bool is_count_line(std::string_view line);

}  // namespace common
