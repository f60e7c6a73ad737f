#include "exchange/list_reading.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <limits>
#include <optional>

#include "briskan/load_records.h"
#include "exchange/cells.h"
#include "exchange/csv_table.h"
#include "jobcheck/check_report.h"

namespace exchange {
namespace {

constexpr std::size_t kNoCell = std::numeric_limits<std::size_t>::max();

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

// Where the rows that matter stand, counted from 0: the header row, the first that is not
// blank, and the last that is not blank, after which the blank rows at the end go.
class RowSpan : public CsvRows {
 public:
  void begin_row(int) override {}
  void take_cell(std::size_t, std::string_view) override {}
  void end_row(bool blank) override {
    if (!blank) {
      if (!header) header = rows;
      last = rows;
    }
    ++rows;
  }

  std::optional<std::size_t> header;
  std::size_t last = 0;

 private:
  std::size_t rows = 0;
};

class ListReader : public CsvRows {
 public:
  ListReader(const ExchangeList& list, const std::string& file, bool decimal_comma,
             std::size_t header, std::size_t last)
      : list_(list),
        file_(file),
        decimal_comma_(decimal_comma),
        header_(header),
        last_(last),
        // Loads and load cases always have a case number: a blank row of them is no record.
        blank_is_record_(list.kind != nullptr && !list.by_case) {
    cell_of_column_.assign(list.columns.size(), kNoCell);
    values_.resize(list.columns.size());
    for (const Column& column : list.columns) {
      matched_names_.push_back(matched_name(column.name));
      if (!column_names_.empty()) column_names_ += ", ";
      column_names_ += column.name;
    }
  }

  // Moves the reading out, so it is the last call on a reader.
  ListReading take() { return std::move(reading_); }

  void refuse(int line, const std::string& message) {
    reading_.refusals.push_back(jobcheck::Finding{jobcheck::Severity::fault, file_, line, message});
  }

  void begin_row(int line) override {
    row_ = rows_begun_++;
    row_line_ = line;
    if (!in_data()) return;
    std::fill(values_.begin(), values_.end(), std::string());
    stray_ = kNoCell;
  }

  void take_cell(std::size_t place, std::string_view cell) override {
    if (row_ == header_) {
      header_cell(place, cell);
    } else if (in_data()) {
      data_cell(place, cell);
    }
  }

  void end_row(bool blank) override {
    if (row_ == header_) {
      end_header();
    } else if (in_data() && (blank_is_record_ || !blank)) {
      read_row();
    }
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
  // The rows after a header row that names the list's columns, each once, up to the last that
  // is not blank.
  bool in_data() const { return header_sound_ && row_ > header_ && row_ <= last_; }

  void header_cell(std::size_t place, std::string_view cell) {
    if (cell.empty()) return;
    std::size_t column = find_column(cell);
    std::string column_place = std::to_string(place + 1);
    if (column == kNoCell) {
      header_refusals_.push_back(finding("column " + column_place + ", " + in_quotes(cell) +
                                         ", is none of this file's: " + column_names_));
      return;
    }
    names_any_ = true;
    std::size_t& cell_index = cell_of_column_[column];
    if (cell_index != kNoCell) {
      header_refusals_.push_back(finding("column " + in_quotes(cell) +
                                         " stands twice: in columns " +
                                         std::to_string(cell_index + 1) + " and " + column_place));
      return;
    }
    cell_index = place;
  }

  void end_header() {
    if (!names_any_) {
      refuse(row_line_,
             "the first row is no header row: it names none of the columns " + column_names_);
      return;
    }
    reading_.refusals.append(header_refusals_);
    for (std::size_t c = 0; c < list_.columns.size(); ++c) {
      if (cell_of_column_[c] == kNoCell) {
        refuse(row_line_, "the header row has no column " + in_quotes(list_.columns[c].name));
      }
    }
    header_sound_ = reading_.refusals.empty();
  }

  // A sound header row names every cell it has: the cells of the list's columns are kept, and
  // of the others the first that holds a value.
  void data_cell(std::size_t place, std::string_view cell) {
    auto column = std::find(cell_of_column_.begin(), cell_of_column_.end(), place);
    if (column != cell_of_column_.end()) {
      values_[static_cast<std::size_t>(column - cell_of_column_.begin())] = cell;
    } else if (!cell.empty() && stray_ == kNoCell) {
      stray_ = place;
    }
  }

  void read_row() {
    ListRecord record;
    record.line = row_line_;
    if (!place_record(record)) return;
    std::string label = record_place(list_, record.load_case, record.number, row_line_).label();
    if (list_.kind) record.items.resize(list_.kind->fields.size());
    bool sound = true;
    for (std::size_t c = 0; c < list_.columns.size(); ++c) {
      const Column& column = list_.columns[c];
      const std::string& cell = values_[c];
      if (column.field >= 0) {
        const common::FieldTriple& field =
            list_.kind->fields[static_cast<std::size_t>(column.field)];
        CellItem read = field_item(cell, column.name, field, decimal_comma_);
        if (!read.problem.empty()) {
          refuse(row_line_, label + ": " + read.problem);
          sound = false;
        }
        record.items[static_cast<std::size_t>(column.field)] = std::move(read.value);
      } else if (column.field == kWeightColumn) {
        std::optional<int> weight = members_weight(cell);
        if (!weight) {
          refuse(row_line_, label + ": " + std::string(column.name) + " " + in_quotes(cell) +
                                " is neither INCLUDED nor IGNORED");
          sound = false;
        }
        record.members_weight = weight.value_or(0);
      }
    }
    if (stray_ != kNoCell) {
      refuse(row_line_, label + ": a value in column " + std::to_string(stray_ + 1) +
                            ", which the header row does not name");
      sound = false;
    }
    if (sound) reading_.records.push_back(std::move(record));
  }

  jobcheck::Finding finding(std::string message) const {
    return jobcheck::Finding{jobcheck::Severity::fault, file_, row_line_, std::move(message)};
  }

  std::size_t find_column(std::string_view cell) const {
    std::string name = matched_name(cell);
    auto found = std::find(matched_names_.begin(), matched_names_.end(), name);
    return found == matched_names_.end() ? kNoCell
                                         : static_cast<std::size_t>(found - matched_names_.begin());
  }

  // The record's case and its number in the list; false, and refused, when it has no place.
  bool place_record(ListRecord& record) {
    bool of_cases = list_.kind == nullptr;
    if (of_cases || list_.by_case) {
      const std::string& cell = values_[0];
      std::optional<int> load_case = case_number(cell);
      if (!load_case) {
        refuse(row_line_, cell.empty() ? "the load case's number is missing"
                                       : "case " + in_quotes(cell) + " is not a load case number " +
                                             "from 1 to " + std::to_string(briskan::kCaseLimit));
        return false;
      }
      record.load_case = *load_case;
    }
    std::size_t slot = static_cast<std::size_t>(record.load_case);
    if (of_cases) {
      record.number = record.load_case;
      if (int first = case_rows_[slot]) {
        refuse(row_line_, "load case " + std::to_string(record.load_case) +
                              ": a second row for it; the first is on line " +
                              std::to_string(first));
        return false;
      }
      case_rows_[slot] = row_line_;
      return true;
    }
    record.number = ++counts_[slot];
    if (record.number <= list_.limit) return true;
    if (!limit_told_[slot]) {
      std::string label = record_place(list_, record.load_case, record.number, row_line_).label();
      refuse(row_line_, label + ": more " + std::string(list_.word) + "s than the " +
                            std::to_string(list_.limit) + " " + std::string(list_.holder) +
                            " holds");
      limit_told_[slot] = true;
    }
    return false;
  }

  const ExchangeList& list_;
  const std::string& file_;
  bool decimal_comma_;
  std::size_t header_;
  std::size_t last_;
  bool blank_is_record_;
  std::vector<std::string> matched_names_;
  std::string column_names_;
  std::vector<std::size_t> cell_of_column_;  // for each column, its cell in the rows
  jobcheck::FindingList header_refusals_;
  bool names_any_ = false;
  bool header_sound_ = false;
  // The row going on: its place among the rows, its line, its cells of the list's columns and
  // the first other cell with a value.
  std::size_t rows_begun_ = 0;
  std::size_t row_ = kNoCell;
  int row_line_ = 0;
  std::vector<std::string> values_;
  std::size_t stray_ = kNoCell;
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
  // Once to find the damage and the rows that matter, once to read them.
  RowSpan span;
  CsvReading csv = read_csv(bytes, span);
  ListReading refused;
  auto refuse = [&](int line, std::string message) {
    refused.refusals.push_back({jobcheck::Severity::fault, file, line, std::move(message)});
    return std::move(refused);
  };
  if (csv.damage != DamagedQuote::none) return refuse(csv.damaged_line, damage_words(csv.damage));
  if (!span.header) return refuse(0, "no header row: the file is empty");
  ListReader reader(list, file, csv.separator == ';', *span.header, span.last);
  read_csv(bytes, reader);
  if (list.kind == nullptr) reader.check_case_numbers();
  return reader.take();
}

}  // namespace exchange
