#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace exchange {

// One row of a CSV file and the line of the file it begins on, counted from 1.
struct CsvRow {
  int line;
  std::vector<std::string> cells;
  // Whether no cell holds anything but blanks and control characters: a blank row, as
  // spreadsheets leave them, and one that gives a blank record.
  bool blank() const;
};

// Why the rows stopped early: a quote that is not doubled inside a quoted cell, text after a
// closing quote, or a quoted cell that runs to the end of the file.
enum class DamagedQuote { none, inside_a_cell, not_closed };

struct CsvTable {
  char separator = ',';
  std::vector<CsvRow> rows;
  DamagedQuote damage = DamagedQuote::none;
  int damaged_line = 0;
};

// The rows of a CSV file as spreadsheets write it (RFC 4180): a UTF-8 byte-order mark, CR LF,
// LF or CR line ends, quoted cells with separators, quotes and line breaks inside. The
// separator is the one that the header row, the first line that is not blank, holds more of:
// the semicolon of the locales that write a decimal comma, or the comma. Lines of nothing
// but blanks give no row; cells keep no blanks or tabs around them.
CsvTable read_csv(std::string_view bytes);

// A row as a line of a CSV file: the cells between commas, each quoted only where it must be,
// and a CR LF after them.
std::string csv_line(const std::vector<std::string>& cells);

}  // namespace exchange
