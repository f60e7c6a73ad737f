#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/record_kind.h"
#include "jobcheck/job_files.h"

namespace exchange {

// Columns that are no field of the record: the number of a load case, and its members'
// weight.
inline constexpr int kCaseColumn = -1;
inline constexpr int kWeightColumn = -2;

struct Column {
  std::string_view name;  // in the header row
  int field;              // the field of the record kind it holds, or one of the above
};

// One record list of a job, as a CSV file of its own.
struct ExchangeList {
  std::string_view suffix;         // "nodes": BRIDGE-nodes.csv
  std::string_view word;           // "node": "10 nodes", "node 3"
  std::string_view program_word;   // as the program's reader names the records: "Node"
  const common::RecordKind* kind;  // none for the load cases themselves
  int limit;                       // the most records of the list, or of one case's list
  std::string_view holder;         // what holds that many: "a mesh"
  bool by_case;                    // a list of loads, each row with its case's number first
  std::vector<Column> columns;
};

const ExchangeList& node_list();
const ExchangeList& member_list();
const ExchangeList& load_case_list();
const ExchangeList& node_load_list();
const ExchangeList& member_load_list();
const ExchangeList& property_list();

// "BRIDGE-nodes.csv" for the base name "BRIDGE.".
std::string csv_name(std::string_view base_name, const ExchangeList& list);

// Where a record stands, with the kind its program's reader names it by: "node 3", "load
// case 2, node load 1", "load case 2".
jobcheck::RecordPlace record_place(const ExchangeList& list, int load_case, int number, int line);

}  // namespace exchange
