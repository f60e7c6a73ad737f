#include "exchange/csv_table.h"

#include <csv.h>

#include <algorithm>

namespace exchange {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string trimmed(std::string_view text) {
  std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return "";
  return std::string(text.substr(first, text.find_last_not_of(" \t") - first + 1));
}

// The file's physical lines, each with its line end: a LF, a CR LF or a CR alone.
std::vector<std::string_view> physical_lines(std::string_view bytes) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    bool end =
        bytes[i] == '\n' || (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n'));
    if (!end) continue;
    lines.push_back(bytes.substr(start, i + 1 - start));
    start = i + 1;
  }
  if (start < bytes.size()) lines.push_back(bytes.substr(start));
  return lines;
}

bool is_blank(std::string_view line) {
  return line.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

char separator_of(const std::vector<std::string_view>& lines) {
  for (std::string_view line : lines) {
    if (is_blank(line)) continue;
    auto semicolons = std::count(line.begin(), line.end(), ';');
    auto commas = std::count(line.begin(), line.end(), ',');
    return semicolons > commas ? ';' : ',';
  }
  return ',';
}

// What the parser hands over, row by row.
struct Collector {
  std::vector<CsvRow> rows;
  std::vector<std::string> cells;
  int row_line = 0;
};

void take_cell(void* text, std::size_t length, void* data) {
  auto* collector = static_cast<Collector*>(data);
  collector->cells.push_back(
      text == nullptr ? "" : trimmed(std::string_view(static_cast<char*>(text), length)));
}

void take_row(int, void* data) {
  auto* collector = static_cast<Collector*>(data);
  collector->rows.push_back(CsvRow{collector->row_line, std::move(collector->cells)});
  collector->cells.clear();
}

// The parser of one file, fed a physical line at a time, so that each row is known by the
// line it begins on.
class Parser {
 public:
  explicit Parser(char separator) {
    csv_init(&parser_, CSV_STRICT | CSV_STRICT_FINI);
    csv_set_delim(&parser_, static_cast<unsigned char>(separator));
  }
  ~Parser() { csv_free(&parser_); }
  Parser(const Parser&) = delete;
  Parser& operator=(const Parser&) = delete;

  // False when the line holds a damaged quote.
  bool feed(std::string_view line, int number) {
    if (between_rows_ && !is_blank(line)) collector_.row_line = number;
    std::size_t rows = collector_.rows.size();
    if (csv_parse(&parser_, line.data(), line.size(), take_cell, take_row, &collector_) !=
        line.size()) {
      return false;
    }
    // A row ends only at an unquoted line end, which stands at the end of the line.
    if (collector_.rows.size() > rows) {
      between_rows_ = true;
    } else if (!is_blank(line)) {
      between_rows_ = false;
    }
    return true;
  }

  // False when a quoted cell is still open at the end of the file.
  bool finish() { return csv_fini(&parser_, take_cell, take_row, &collector_) == 0; }

  int row_line() const { return collector_.row_line; }
  std::vector<CsvRow> take_rows() { return std::move(collector_.rows); }

 private:
  csv_parser parser_{};
  Collector collector_;
  bool between_rows_ = true;
};

}  // namespace

bool CsvRow::blank() const {
  return std::all_of(cells.begin(), cells.end(), [](const std::string& cell) {
    return std::all_of(cell.begin(), cell.end(), [](char c) {
      unsigned char byte = static_cast<unsigned char>(c);
      return byte <= ' ' || byte == 127;
    });
  });
}

CsvTable read_csv(std::string_view bytes) {
  if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
  std::vector<std::string_view> lines = physical_lines(bytes);
  CsvTable table;
  table.separator = separator_of(lines);
  Parser parser(table.separator);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    int number = static_cast<int>(i) + 1;
    if (!parser.feed(lines[i], number)) {
      table.damage = DamagedQuote::inside_a_cell;
      table.damaged_line = number;
      table.rows = parser.take_rows();
      return table;
    }
  }
  if (!parser.finish()) {
    table.damage = DamagedQuote::not_closed;
    table.damaged_line = parser.row_line();
  }
  table.rows = parser.take_rows();
  return table;
}

std::string csv_line(const std::vector<std::string>& cells) {
  std::string line;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i > 0) line.push_back(',');
    const std::string& cell = cells[i];
    if (cell.find_first_of(",\"\r\n") == std::string::npos) {
      line += cell;
      continue;
    }
    std::string quoted(csv_write(nullptr, 0, cell.data(), cell.size()), '\0');
    csv_write(quoted.data(), quoted.size(), cell.data(), cell.size());
    line += quoted;
  }
  return line + "\r\n";
}

}  // namespace exchange
