/*
 * Builds the programs' record lists from CSV rows, and leads notices about those records back to
 * their rows. The three record builders go through fill_list, which adds each record with
 * common::add_record and the program's message routine, where changed values are noted.
 * fit_findings runs afterwards on those notes: places_of sets out on which line each record
 * stands, so that a note's kind and record number can be turned into a place in a CSV file.
 */
#include "exchange/job_records.h"

#include <algorithm>

#include "common/reading/records_from_items.h"
#include "jobcheck/job_files.h"

namespace exchange {
namespace {

// Where each record of the list stands in its CSV file, kind by kind: a list of loads holds
// one kind for each load case.
jobcheck::FileReading places_of(const ReadList& read) {
  jobcheck::FileReading file;
  file.name = read.file;
  for (const ListRecord& record : read.reading.records) {
    jobcheck::RecordPlace place =
        record_place(*read.list, record.load_case, record.number, record.line);
    auto run = std::find_if(file.runs.begin(), file.runs.end(),
                            [&](const jobcheck::RecordRun& r) { return r.kind == place.kind; });
    if (run == file.runs.end()) {
      // Inserts at the end and takes the iterator that insert returns, since growing the vector
      // can make the old one invalid.
      run = file.runs.insert(run, jobcheck::RecordRun{place.kind, place.program_kind, {}});
    }
    std::size_t slot = static_cast<std::size_t>(place.number - 1);
    if (run->lines.size() <= slot) run->lines.resize(slot + 1, 0);
    run->lines[slot] = place.line;
  }
  return file;
}

}  // namespace

void fill_list(common::RecordList& records, const ReadList& read, int load_case,
               common::MessageRoutine& messages) {
  const ExchangeList& list = *read.list;
  // A case's records come in the order of their numbers, 1 and up.
  std::vector<common::FileItem> items;
  for (const ListRecord& record : read.reading.records) {
    // Lists without load cases are filled with load_case 0, the number their records carry.
    if (record.load_case != load_case) continue;
    std::string kind = record_place(list, load_case, record.number, record.line).program_kind;
    // The vector is used again for each record; without the clearing, one record's items would run
    // on into the next.
    items.clear();
    for (const CellValue& cell : record.items) items.push_back(cell.item());
    common::add_record(records, items, kind, messages);
  }
}

tarvelo::MeshRecords mesh_records(const ReadList& nodes, const ReadList& members,
                                  common::MessageRoutine& messages) {
  tarvelo::MeshRecords mesh;
  fill_list(mesh.nodes, nodes, 0, messages);
  fill_list(mesh.members, members, 0, messages);
  return mesh;
}

quendol::PropertyRecords property_records(const ReadList& properties,
                                          common::MessageRoutine& messages) {
  quendol::PropertyRecords records;
  fill_list(records, properties, 0, messages);
  return records;
}

briskan::LoadCaseSet load_records(const ReadList& cases, const ReadList& node_loads,
                                  const ReadList& member_loads, common::MessageRoutine& messages,
                                  std::vector<jobcheck::Finding>& refusals) {
  briskan::LoadCaseSet set;
  int case_count = static_cast<int>(cases.reading.records.size());
  // Comes before the slots are used. The rows are taken to be numbered 1 to their count, once
  // each, which the list reading has checked; slot relies on it here.
  set.set_case_count(case_count);
  for (const ListRecord& record : cases.reading.records) {
    set.slot(record.load_case).members_weight = record.members_weight;
  }
  for (const ReadList* loads : {&node_loads, &member_loads}) {
    for (const ListRecord& record : loads->reading.records) {
      // As the cases run from 1 without gaps, comparing with the count is enough. With two rows in
      // the cases' file, a load on case 3 is refused, and the loop below never reaches it.
      if (record.load_case <= case_count) continue;
      std::string label =
          record_place(*loads->list, record.load_case, record.number, record.line).label();
      refusals.push_back(jobcheck::Finding{jobcheck::Severity::fault, loads->file, record.line,
                                           label + ": " + cases.file +
                                               " has no row for load case " +
                                               std::to_string(record.load_case)});
    }
  }
  // Each call goes over all the rows of its list and picks out those of case c, so rows of
  // different cases may be mixed in the file.
  for (int c = 1; c <= case_count; ++c) {
    briskan::LoadCase& load_case = set.slot(c);
    fill_list(load_case.node_loads, node_loads, c, messages);
    fill_list(load_case.member_loads, member_loads, c, messages);
  }
  return set;
}

std::vector<jobcheck::Finding> fit_findings(const std::vector<const ReadList*>& lists,
                                            const common::FitNotices& notices) {
  std::vector<jobcheck::FileReading> files;
  for (const ReadList* list : lists) files.push_back(places_of(*list));
  std::vector<jobcheck::Finding> findings;
  for (const common::FitNotices::Note& note : notices.notes()) {
    // The first list stands in when none of them knows the record, so lists must not be empty.
    const jobcheck::FileReading* file = &files.front();
    for (const jobcheck::FileReading& candidate : files) {
      if (candidate.program_place(note.kind, note.record_number)) file = &candidate;
    }
    findings.push_back(jobcheck::fit_finding(*file, note));
  }
  return findings;
}

}  // namespace exchange
