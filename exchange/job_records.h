#pragma once

#include <string>
#include <vector>

#include "briskan/load_cases.h"
#include "common/screens/messages.h"
#include "exchange/exchange_lists.h"
#include "exchange/list_reading.h"
#include "jobcheck/finding.h"
#include "quendol/property_file.h"
#include "tarvelo/mesh/mesh_records.h"

namespace exchange {

// A list as its CSV file gave it.
struct ReadList {
  const ExchangeList* list;
  std::string file;  // the CSV file's name
  ListReading reading;
};

// The records of the list (of one case's list, for loads) into an empty record list, each
// record line built from its items as the program's reader builds it from a data file's; a
// value changed to fit is noted in the program's messages.
void fill_list(common::RecordList& records, const ReadList& read, int load_case,
               common::MessageRoutine& messages);

// The records as the programs hold them, each record line built from its items as the
// program's reader builds it from a data file's; a value changed to fit is noted in the
// program's messages.
tarvelo::MeshRecords mesh_records(const ReadList& nodes, const ReadList& members,
                                  common::MessageRoutine& messages);
quendol::PropertyRecords property_records(const ReadList& properties,
                                          common::MessageRoutine& messages);
// A load on a case that the cases' file has no row for is refused.
briskan::LoadCaseSet load_records(const ReadList& cases, const ReadList& node_loads,
                                  const ReadList& member_loads, common::MessageRoutine& messages,
                                  std::vector<jobcheck::Finding>& refusals);

// The values changed to fit, each at the line of its record's row.
std::vector<jobcheck::Finding> fit_findings(const std::vector<const ReadList*>& lists,
                                            const common::FitNotices& notices);

}  // namespace exchange
