#include "common/reading/line_fit.h"

#include <cctype>

#include "common/reading/data_file_lines.h"

namespace common {
namespace {

std::string line_notice(int line, std::string_view words, std::string_view file_name) {
  std::string notice = "Line " + std::to_string(line) + " ";
  return notice.append(words).append(": ").append(file_name);
}

}  // namespace

void LineFit::took_empty_line(int line, std::string_view kind_name, int number) {
  if (empty_line_ != 0) return;
  empty_line_ = line;
  empty_words_ = "is empty where " + record_words(kind_name, number) + " belongs";
}

void LineFit::refuse(int line, std::string_view words) {
  if (empty_line_ != 0) {
    line = empty_line_;
    words = empty_words_;
  }
  refuse_data_file(messages_, line_notice(line, words, messages_.data_file_name()), line);
}

void LineFit::past_the_records(int line) {
  constexpr std::string_view kWords = "and what follows lie past the last record the counts give";
  if (empty_line_ != 0) refuse(line, kWords);
  messages_.held_notice(line_notice(line, kWords, messages_.data_file_name()));
}

std::string record_words(std::string_view kind_name, int number) {
  std::string words(kind_name);
  if (!words.empty()) {
    words[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(words[0])));
  }
  return words + " record " + std::to_string(number);
}

}  // namespace common
