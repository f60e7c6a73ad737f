#pragma once

#include <string>
#include <vector>

#include "common/record_list.h"
#include "common/reports/report.h"
#include "platform/pc.h"

namespace common {

// Texts of any length as the records of a report: each text in lines of 80 characters,
// broken at a blank where it can be, a long one going on in indented lines.
RecordList listing_lines(const std::vector<std::string>& texts);

// Texts as a report of the report frame, outside any program: the job check's list, say.
struct Listing {
  std::string_view letters;  // of the disk file: "CHK"
  std::string_view title;    // before the name in the title block
  std::string name;          // after it: "BRIDGE.JOB"
  std::string heading;       // the header line that sums the listing up
  std::vector<std::string> texts;
  ReportSteps steps;
};

// The destination chooser, then the listing under its heading and a blank line: on the disk
// as base_path + letters. False when a failure stopped it before its end.
bool report_listing(platform::Pc& pc, const std::string& base_path, const Listing& listing);

// The listing on the screen, a page at a time, without the chooser.
void show_listing(platform::Pc& pc, const Listing& listing);

// Listings as the sections of one report, each under its own title and header lines: the
// results of an analysis, say.
struct ListingSection {
  std::string title;
  std::vector<std::string> header_lines;
  std::vector<std::string> texts;
};
struct SectionedListing {
  std::string_view letters;  // of the disk file: "RES"
  std::string name;          // after each title: "BRIDGE.JOB"
  std::vector<ListingSection> sections;
  ReportSteps steps;
};

// The destination chooser, then the sections; on the disk as base_path + letters. False
// when a failure stopped it before its end.
bool report_listing(platform::Pc& pc, const std::string& base_path,
                    const SectionedListing& listing);

// The sections to an output chosen beforehand, with nobody to answer a failure: false at the
// first.
bool write_listing(platform::Pc& pc, const ReportOutput& output, const SectionedListing& listing);

}  // namespace common
