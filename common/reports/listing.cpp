#include "common/reports/listing.h"

#include <algorithm>
#include <functional>
#include <string_view>

#include "common/control.h"
#include "common/error_handler.h"
#include "common/screens/messages.h"
#include "common/screens/word_rows.h"

namespace common {
namespace {

constexpr std::size_t kLineWidth = 80;
constexpr std::string_view kContinuation = "    ";

// A listing's lines are records of one text as wide as the line.
const RecordKind& listing_kind() {
  static const RecordKind kind{{{FieldKind::text, static_cast<int>(kLineWidth), 1}}, {}};
  return kind;
}

// The listing as a report of one section, under its heading and a blank line.
SectionedListing one_section(const Listing& listing) {
  return {listing.letters,
          listing.name,
          {{std::string(listing.title), {listing.heading, " "}, listing.texts}},
          listing.steps};
}

// Runs a report of listings with an error handler of its own, as a program's report runs;
// false when the report ended at a failure or the user left it at one for the menu.
bool run_listing(platform::Pc& pc, const SectionedListing& listing,
                 const std::function<void(ErrorHandler&, const Report&)>& run) {
  static const MessageTable kNoMessages{"", {}};
  MessageRoutine messages(pc, kNoMessages);
  ErrorHandler errors(pc, messages, {"", 0, 0});
  std::vector<RecordList> lines;
  lines.reserve(listing.sections.size());
  Report report{std::string(listing.letters), listing.name, {}, listing.steps};
  for (const ListingSection& section : listing.sections) {
    lines.push_back(listing_lines(section.texts));
    report.sections.push_back({section.title, section.header_lines, lines.back()});
  }
  try {
    run(errors, report);
  } catch (const GoToFinishDialog&) {
    return false;
  } catch (const BackToMainMenu&) {
    return false;
  } catch (const UnattendedFailure&) {
    return false;
  }
  return true;
}

}  // namespace

RecordList listing_lines(const std::vector<std::string>& texts) {
  std::vector<RecordLine> lines;
  for (const std::string& text : texts) {
    std::string_view rest = text;
    std::size_t width = kLineWidth;
    std::string_view indent;
    while (!rest.empty()) {
      std::size_t length = row_length(rest, width);
      lines.push_back(line_from(std::string(indent) + std::string(rest.substr(0, length))));
      rest.remove_prefix(length);
      while (rest.starts_with(' ')) rest.remove_prefix(1);
      indent = kContinuation;
      width = kLineWidth - kContinuation.size();
    }
  }
  RecordList listing(listing_kind(), static_cast<int>(lines.size()));
  std::ranges::copy(lines, listing.line_array().begin() + 1);
  listing.set_count(listing.limit());
  return listing;
}

bool report_listing(platform::Pc& pc, const std::string& base_path, const Listing& listing) {
  return report_listing(pc, base_path, one_section(listing));
}

void show_listing(platform::Pc& pc, const Listing& listing) {
  run_listing(pc, one_section(listing), [&](ErrorHandler& errors, const Report& report) {
    write_report(pc, errors, screen_output(), report);
  });
}

bool report_listing(platform::Pc& pc, const std::string& base_path,
                    const SectionedListing& listing) {
  return run_listing(pc, listing, [&](ErrorHandler& errors, const Report& report) {
    run_report(pc, errors, base_path, report);
  });
}

bool write_listing(platform::Pc& pc, const ReportOutput& output, const SectionedListing& listing) {
  return run_listing(pc, listing, [&](ErrorHandler& errors, const Report& report) {
    errors.run_unattended();
    write_report(pc, errors, output, report);
  });
}

}  // namespace common
