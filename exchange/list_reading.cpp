/*
 * Turns the bytes of one CSV file into list records and a refusal for what is wrong. read_list
 * finds the header row and drives a ListReader: read_header first, since it settles which cell
 * belongs to which column, then read_row for the rows below, and check_case_numbers last for the
 * load cases' own file. A faulty row gives no record but the reading goes on, so one pass can tell
 * of many rows. A damaged quote or an unsound header ends it at once.
 */
#include "exchange/list_reading.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "briskan/load_records.h"
#include "exchange/cells.h"
#include "exchange/csv_table.h"
#include "jobcheck/check_report.h"

namespace exchange {
namespace {

// Stands both for a header cell that names no column and for a column that has no cell yet. Being
// negative, it can never be a real index.
constexpr int kNoCell = -1;

// A column's name as the header row is matched against it: in any letter case, and with the
// typographic apostrophe that a spreadsheet's autocorrection puts in for the straight one.
std::string matched_name(std::string_view name) {
  std::string text;
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (name.substr(i).starts_with("\u2019")) {
      text.push_back('\'');
      // The typographic apostrophe is three bytes in UTF-8: two are stepped over here and the
      // third by the loop's own step.
      i += 2;
      continue;
    }
    // The cast to unsigned char is needed because tolower is undefined for the negative values a
    // plain char can have.
    text.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(name[i]))));
  }
  return text;
}

class ListReader {
 public:
  ListReader(const ExchangeList& list, const std::string& file, bool decimal_comma)
      : list_(list), file_(file), decimal_comma_(decimal_comma) {
    cell_of_column_.assign(list.columns.size(), kNoCell);
  }

  // Moves the reading out, so it is the last call on a reader.
  ListReading take() { return std::move(reading_); }

  void refuse(int line, const std::string& message) {
    reading_.refusals.push_back(jobcheck::Finding{jobcheck::Severity::fault, file_, line, message});
  }

  // False when the header row does not name the list's columns, each once.
  bool read_header(const CsvRow& row) {
    // A first row that names no column at all gets one refusal for the row, instead of one for
    // every cell and every missing column.
    bool names_any = std::any_of(row.cells.begin(), row.cells.end(), [&](const std::string& cell) {
      return find_column(cell) != kNoCell;
    });
    if (!names_any) {
      refuse(row.line,
             "the first row is no header row: it names none of the columns " + column_names());
      return false;
    }
    // The count before the checks; the header is sound when no refusal was added by the end.
    std::size_t refused = reading_.refusals.size();
    named_.assign(row.cells.size(), false);
    for (std::size_t i = 0; i < row.cells.size(); ++i) {
      const std::string& cell = row.cells[i];
      // An empty header cell is allowed but leaves its column unnamed, and read_row then refuses
      // any value below it.
      if (cell.empty()) continue;
      named_[i] = true;
      int column = find_column(cell);
      int place = static_cast<int>(i) + 1;
      if (column == kNoCell) {
        refuse(row.line, "column " + std::to_string(place) + ", " + in_quotes(cell) +
                             ", is none of this file's: " + column_names());
        continue;
      }
      int& cell_index = cell_of_column_[static_cast<std::size_t>(column)];
      // The first of two equal names keeps the column. Cells 0 and 3 with the same name are told
      // as columns 1 and 4, counted as the user sees them.
      if (cell_index != kNoCell) {
        refuse(row.line, "column " + in_quotes(cell) + " stands twice: in columns " +
                             std::to_string(cell_index + 1) + " and " + std::to_string(place));
        continue;
      }
      cell_index = static_cast<int>(i);
    }
    for (std::size_t c = 0; c < list_.columns.size(); ++c) {
      if (cell_of_column_[c] == kNoCell) {
        refuse(row.line, "the header row has no column " + in_quotes(list_.columns[c].name));
      }
    }
    return reading_.refusals.size() == refused;
  }

  void read_row(const CsvRow& row) {
    ListRecord record;
    record.line = row.line;
    // Comes first because the label in later messages needs the record's case and number, and
    // because the row then counts in its list even if a cell of it is refused.
    if (!place_record(row, record)) return;
    std::string label = record_place(list_, record.load_case, record.number, row.line).label();
    // One item for each field of the record kind, not for each CSV column: a value goes to its
    // field's index, so the columns may stand in any order in the file.
    if (list_.kind) record.items.resize(list_.kind->fields.size());
    bool sound = true;
    for (std::size_t c = 0; c < list_.columns.size(); ++c) {
      const Column& column = list_.columns[c];
      const std::string& cell = cell_at(row, cell_of_column_[c]);
      // A column with a field number holds a value of the record. The load case column is neither
      // this nor the weight column and is passed over, as place_record has read it.
      if (column.field >= 0) {
        const common::FieldTriple& field =
            list_.kind->fields[static_cast<std::size_t>(column.field)];
        CellItem read = field_item(cell, column.name, field, decimal_comma_);
        if (!read.problem.empty()) {
          refuse(row.line, label + ": " + read.problem);
          // The row is read to its end all the same, so that each faulty cell is told; the record
          // is dropped at the end.
          sound = false;
        }
        record.items[static_cast<std::size_t>(column.field)] = std::move(read.value);
      } else if (column.field == kWeightColumn) {
        std::optional<int> weight = members_weight(cell);
        if (!weight) {
          refuse(row.line, label + ": " + std::string(column.name) + " " + in_quotes(cell) +
                               " is neither INCLUDED nor IGNORED");
          sound = false;
        }
        record.members_weight = weight.value_or(0);
      }
    }
    for (std::size_t i = 0; i < row.cells.size(); ++i) {
      // A row can be longer than the header row, so the index is checked before named_ is asked.
      // Only the first such value of a row is told.
      if (row.cells[i].empty() || (i < named_.size() && named_[i])) continue;
      refuse(row.line, label + ": a value in column " + std::to_string(i + 1) +
                           ", which the header row does not name");
      sound = false;
      break;
    }
    if (sound) reading_.records.push_back(std::move(record));
  }

  // The load cases are numbered 1 to their number, one row each.
  void check_case_numbers() {
    int cases = static_cast<int>(reading_.records.size());
    // Told only when nothing else was refused: if every row was refused, those refusals already
    // say why no case is left.
    if (cases == 0 && reading_.refusals.empty()) {
      refuse(0, "no load case: a load file holds 1 to " + std::to_string(briskan::kCaseLimit));
    }
    for (const ListRecord& record : reading_.records) {
      // The rows kept have different numbers of at least 1, so if none is above their count they
      // are exactly 1 to that count. Rows for cases 1, 2 and 4 make three cases, and case 4 is
      // refused.
      if (record.load_case <= cases) continue;
      refuse(record.line, "load case " + std::to_string(record.load_case) + ": with " +
                              jobcheck::counted(cases, "load case") +
                              " the cases are numbered 1 to " + std::to_string(cases));
    }
  }

 private:
  int find_column(const std::string& cell) const {
    for (std::size_t c = 0; c < list_.columns.size(); ++c) {
      if (matched_name(list_.columns[c].name) == matched_name(cell)) return static_cast<int>(c);
    }
    return kNoCell;
  }

  std::string column_names() const {
    std::string names;
    for (const Column& column : list_.columns) {
      if (!names.empty()) names += ", ";
      names += column.name;
    }
    return names;
  }

  const std::string& cell_at(const CsvRow& row, int index) const {
    // Static because the function returns a reference, which must outlive the call. A row shorter
    // than the header row reads as empty in its last columns.
    static const std::string kEmpty;
    if (index < 0 || static_cast<std::size_t>(index) >= row.cells.size()) return kEmpty;
    return row.cells[static_cast<std::size_t>(index)];
  }

  // The record's case and its number in the list; false, and refused, when it has no place.
  bool place_record(const CsvRow& row, ListRecord& record) {
    // The list of the load cases themselves is the one without a record kind.
    bool of_cases = list_.kind == nullptr;
    if (of_cases || list_.by_case) {
      // Column 0 of the list's own columns is the case number; the header row decides which cell
      // of the row that is.
      const std::string& cell = cell_at(row, cell_of_column_[0]);
      std::optional<int> load_case = case_number(cell);
      if (!load_case) {
        refuse(row.line, cell.empty() ? "the load case's number is missing"
                                      : "case " + in_quotes(cell) + " is not a load case number " +
                                            "from 1 to " + std::to_string(briskan::kCaseLimit));
        return false;
      }
      record.load_case = *load_case;
    }
    // A list without cases uses slot 0 throughout. The arrays have one slot more than the case
    // limit, so case numbers up to the limit fit.
    std::size_t slot = static_cast<std::size_t>(record.load_case);
    if (of_cases) {
      record.number = record.load_case;
      // Holds the line of the case's first row, with 0 for none yet.
      if (int first = case_rows_[slot]) {
        refuse(row.line, "load case " + std::to_string(record.load_case) +
                             ": a second row for it; the first is on line " +
                             std::to_string(first));
        return false;
      }
      case_rows_[slot] = row.line;
      return true;
    }
    // Records are numbered within their case in the order of the rows: rows for cases 1, 2 and 1
    // get the numbers 1, 1 and 2.
    record.number = ++counts_[slot];
    if (record.number <= list_.limit) return true;
    // The overflow is told once for each case. With a limit of 10, the eleventh row is refused
    // with a message and the twelfth is left out without one.
    if (!limit_told_[slot]) {
      std::string label = record_place(list_, record.load_case, record.number, row.line).label();
      refuse(row.line, label + ": more " + std::string(list_.word) + "s than the " +
                           std::to_string(list_.limit) + " " + std::string(list_.holder) +
                           " holds");
      limit_told_[slot] = true;
    }
    return false;
  }

  const ExchangeList& list_;
  const std::string& file_;
  bool decimal_comma_;
  std::vector<int> cell_of_column_;
  std::vector<bool> named_;
  // By load case, 0 for a list of no cases.
  std::array<int, briskan::kCaseLimit + 1> counts_{};
  std::array<bool, briskan::kCaseLimit + 1> limit_told_{};
  std::array<int, briskan::kCaseLimit + 1> case_rows_{};
  ListReading reading_;
};

std::string damage_words(DamagedQuote damage) {
  if (damage == DamagedQuote::not_closed) {
    return "a damaged quote: the quoted cell that begins here is not closed";
  }
  return "a damaged quote: a quote inside a cell must be doubled, and the cell quoted";
}

}  // namespace

ListReading read_list(std::string_view bytes, const ExchangeList& list, const std::string& file) {
  CsvTable table = read_csv(bytes);
  // Cells separated by semicolons are taken to mean that numbers are written with a decimal comma.
  ListReader reader(list, file, table.separator == ';');
  if (table.damage != DamagedQuote::none) {
    reader.refuse(table.damaged_line, damage_words(table.damage));
    return reader.take();
  }
  std::vector<CsvRow>& rows = table.rows;
  // Blank rows above the header row are passed over; a file with nothing but blank rows counts as
  // empty.
  std::size_t header = 0;
  while (header < rows.size() && rows[header].blank()) ++header;
  if (header == rows.size()) {
    reader.refuse(0, "no header row: the file is empty");
    return reader.take();
  }
  if (!reader.read_header(rows[header])) return reader.take();
  // Blank rows at the end are cut off for every list, even where a blank row in the middle counts
  // as a record.
  std::size_t end = rows.size();
  while (end > header + 1 && rows[end - 1].blank()) --end;
  // Loads and load cases always have a case number: a blank row of them is no record.
  bool blank_is_record = list.kind != nullptr && !list.by_case;
  for (std::size_t r = header + 1; r < end; ++r) {
    // In a list without cases a blank row between two others must be kept: leaving it out would
    // give each record after it a number one lower.
    if (rows[r].blank() && !blank_is_record) continue;
    reader.read_row(rows[r]);
  }
  // Waits for the last row, since the check compares the case numbers with the count of all the
  // rows kept.
  if (list.kind == nullptr) reader.check_case_numbers();
  return reader.take();
}

}  // namespace exchange
