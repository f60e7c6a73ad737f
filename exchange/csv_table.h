#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace exchange {

// What the rows of a CSV file are handed to, a cell at a time: no row and no table is ever
// held whole, so that a file as wide or as long as it may be costs no more than its longest
// cell.
class CsvRows {
 public:
  virtual ~CsvRows() = default;
  // The row that begins on this line of the file, counted from 1.
  virtual void begin_row(int line) = 0;
  // Its cells in their order, counted from 0, each without the blanks and tabs around it.
  virtual void take_cell(std::size_t place, std::string_view cell) = 0;
  // blank: no cell holds anything but blanks and control characters, as in the blank rows
  // spreadsheets leave, and in one that gives a blank record.
  virtual void end_row(bool blank) = 0;
};

// Why the rows stopped early: a quote that is not doubled inside a quoted cell, text after a
// closing quote, or a quoted cell that runs to the end of the file.
enum class DamagedQuote { none, inside_a_cell, not_closed };

struct CsvReading {
  char separator = ',';
  DamagedQuote damage = DamagedQuote::none;
  int damaged_line = 0;
};

// Hands over the rows of a CSV file as spreadsheets write it (RFC 4180): a UTF-8 byte-order
// mark, CR LF, LF or CR line ends, quoted cells with separators, quotes and line breaks
// inside. The separator is the one that the header row, the first line that is not blank,
// holds more of: the semicolon of the locales that write a decimal comma, or the comma.
// Lines of nothing but blanks give no row. At a damaged quote the rows stop, the row it is
// in without its end.
CsvReading read_csv(std::string_view bytes, CsvRows& rows);

// A row as a line of a CSV file: the cells between commas, each quoted only where it must be,
// and a CR LF after them.
std::string csv_line(const std::vector<std::string>& cells);

}  // namespace exchange
