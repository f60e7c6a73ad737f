#include "exchange/csv_table.h"

#include <csv.h>

#include <algorithm>

namespace exchange {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view trimmed(std::string_view text) {
  std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool is_blank(std::string_view line) {
  return line.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

// The file's physical lines one after another, each with its line end: a LF, a CR LF or a
// CR alone.
class PhysicalLines {
 public:
  explicit PhysicalLines(std::string_view bytes) : bytes_(bytes) {}

  // False after the last line.
  bool next(std::string_view& line) {
    if (start_ >= bytes_.size()) return false;
    std::size_t end = bytes_.find_first_of("\r\n", start_);
    if (end == std::string_view::npos) {
      end = bytes_.size();
    } else if (bytes_[end] == '\r' && end + 1 < bytes_.size() && bytes_[end + 1] == '\n') {
      end += 2;
    } else {
      end += 1;
    }
    line = bytes_.substr(start_, end - start_);
    start_ = end;
    return true;
  }

 private:
  std::string_view bytes_;
  std::size_t start_ = 0;
};

char separator_of(std::string_view bytes) {
  PhysicalLines lines(bytes);
  std::string_view line;
  while (lines.next(line)) {
    if (is_blank(line)) continue;
    auto semicolons = std::count(line.begin(), line.end(), ';');
    auto commas = std::count(line.begin(), line.end(), ',');
    return semicolons > commas ? ';' : ',';
  }
  return ',';
}

bool blank_cell(std::string_view cell) {
  return std::all_of(cell.begin(), cell.end(), [](char c) {
    unsigned char byte = static_cast<unsigned char>(c);
    return byte <= ' ' || byte == 127;
  });
}

// Between the parser and the rows: the row now going, its cells counted and its blankness
// taken as they come.
struct Handover {
  CsvRows& rows;
  int row_line = 0;
  bool in_row = false;
  std::size_t cells = 0;
  bool blank = true;
  std::size_t rows_ended = 0;

  void begin() {
    if (in_row) return;
    in_row = true;
    cells = 0;
    blank = true;
    rows.begin_row(row_line);
  }
};

void take_cell(void* text, std::size_t length, void* data) {
  auto* handover = static_cast<Handover*>(data);
  handover->begin();
  std::string_view cell =
      text == nullptr ? std::string_view() : trimmed({static_cast<char*>(text), length});
  handover->blank = handover->blank && blank_cell(cell);
  handover->rows.take_cell(handover->cells++, cell);
}

void take_row(int, void* data) {
  auto* handover = static_cast<Handover*>(data);
  handover->begin();
  handover->in_row = false;
  ++handover->rows_ended;
  handover->rows.end_row(handover->blank);
}

// The parser of one file, fed a physical line at a time, so that each row is known by the
// line it begins on.
class Parser {
 public:
  Parser(char separator, CsvRows& rows) : handover_{rows} {
    csv_init(&parser_, CSV_STRICT | CSV_STRICT_FINI);
    csv_set_delim(&parser_, static_cast<unsigned char>(separator));
  }
  ~Parser() { csv_free(&parser_); }
  Parser(const Parser&) = delete;
  Parser& operator=(const Parser&) = delete;

  // False when the line holds a damaged quote.
  bool feed(std::string_view line, int number) {
    if (between_rows_ && !is_blank(line)) handover_.row_line = number;
    std::size_t ended = handover_.rows_ended;
    if (csv_parse(&parser_, line.data(), line.size(), take_cell, take_row, &handover_) !=
        line.size()) {
      return false;
    }
    // A row ends only at an unquoted line end, which stands at the end of the line.
    if (handover_.rows_ended > ended) {
      between_rows_ = true;
    } else if (!is_blank(line)) {
      between_rows_ = false;
    }
    return true;
  }

  // False when a quoted cell is still open at the end of the file.
  bool finish() { return csv_fini(&parser_, take_cell, take_row, &handover_) == 0; }

  int row_line() const { return handover_.row_line; }

 private:
  csv_parser parser_{};
  Handover handover_;
  bool between_rows_ = true;
};

}  // namespace

CsvReading read_csv(std::string_view bytes, CsvRows& rows) {
  if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
  CsvReading reading;
  reading.separator = separator_of(bytes);
  Parser parser(reading.separator, rows);
  PhysicalLines lines(bytes);
  std::string_view line;
  for (int number = 1; lines.next(line); ++number) {
    if (!parser.feed(line, number)) {
      reading.damage = DamagedQuote::inside_a_cell;
      reading.damaged_line = number;
      return reading;
    }
  }
  if (!parser.finish()) {
    reading.damage = DamagedQuote::not_closed;
    reading.damaged_line = parser.row_line();
  }
  return reading;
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
