#include "jobcheck/finding.h"

#include <cstdio>
#include <filesystem>

namespace jobcheck {
namespace {

// Control characters as C writes them in a string, "\n" or "\x1b", so that a name with a
// line break in it cannot split a finding, nor an escape sequence reach the terminal.
std::string one_line(std::string_view text) {
  std::string shown;
  for (char c : text) {
    unsigned char code = static_cast<unsigned char>(c);
    if (code >= 0x20 && code != 0x7F) {
      shown.push_back(c);
      continue;
    }
    switch (c) {
      case '\n':
        shown += "\\n";
        break;
      case '\r':
        shown += "\\r";
        break;
      case '\t':
        shown += "\\t";
        break;
      default: {
        char escape[5];
        std::snprintf(escape, sizeof escape, "\\x%02x", code);
        shown += escape;
      }
    }
  }
  return shown;
}

}  // namespace

std::string finding_text(const Finding& finding, std::string_view folder) {
  std::string text = (std::filesystem::path(folder) / finding.file).string();
  if (finding.line > 0) text.append(":").append(std::to_string(finding.line));
  text += ": ";
  if (finding.severity == Severity::note) text += "note: ";
  return one_line(text + finding.message);
}

}  // namespace jobcheck
