#include "exchange/exchange_lists.h"

#include "briskan/load_file.h"
#include "briskan/load_records.h"
#include "quendol/property_records.h"
#include "tarvelo/mesh/mesh_records.h"

namespace exchange {

const ExchangeList& node_list() {
  static const ExchangeList list{"nodes",
                                 "node",
                                 "Node",
                                 &tarvelo::node_kind(),
                                 tarvelo::kNodeLimit,
                                 "a mesh",
                                 false,
                                 {{"node", 0},
                                  {"x", 1},
                                  {"y", 2},
                                  {"z", 3},
                                  {"lateral x", 4},
                                  {"lateral y", 5},
                                  {"lateral z", 6},
                                  {"rotation x", 7},
                                  {"rotation y", 8},
                                  {"rotation z", 9}}};
  return list;
}

const ExchangeList& member_list() {
  static const ExchangeList list{"members",
                                 "member",
                                 "Member",
                                 &tarvelo::member_kind(),
                                 tarvelo::kMemberLimit,
                                 "a mesh",
                                 false,
                                 {{"begin node", 0},
                                  {"end node", 1},
                                  {"begin fixity", 2},
                                  {"end fixity", 3},
                                  {"roll angle", 4},
                                  {"member type", 5}}};
  return list;
}

const ExchangeList& load_case_list() {
  static const ExchangeList list{"load-cases",
                                 "load case",
                                 "Case",
                                 nullptr,
                                 briskan::kCaseLimit,
                                 "a load file",
                                 false,
                                 {{"case", kCaseColumn}, {"members' weight", kWeightColumn}}};
  return list;
}

const ExchangeList& node_load_list() {
  static const ExchangeList list{"node-loads",
                                 "node load",
                                 "node load",
                                 &briskan::node_load_kind(),
                                 briskan::kNodeLoadLimit,
                                 "a load case",
                                 true,
                                 {{"case", kCaseColumn},
                                  {"node", 0},
                                  {"force x", 1},
                                  {"force y", 2},
                                  {"force z", 3},
                                  {"moment x", 4},
                                  {"moment y", 5},
                                  {"moment z", 6}}};
  return list;
}

const ExchangeList& member_load_list() {
  static const ExchangeList list{"member-loads",
                                 "member load",
                                 "member load",
                                 &briskan::member_load_kind(),
                                 briskan::kMemberLoadLimit,
                                 "a load case",
                                 true,
                                 {{"case", kCaseColumn},
                                  {"begin node", 0},
                                  {"end node", 1},
                                  {"begin intensity", 2},
                                  {"end intensity", 3},
                                  {"direction", 4}}};
  return list;
}

const ExchangeList& property_list() {
  static const ExchangeList list{"properties",
                                 "property record",
                                 "Property",
                                 &quendol::property_kind(),
                                 quendol::kPropertyLimit,
                                 "a property file",
                                 false,
                                 {{"member type", 0},
                                  {"density", 1},
                                  {"Young's modulus", 2},
                                  {"shear modulus", 3},
                                  {"cross-section area", 4},
                                  {"Iyy", 5},
                                  {"Izz", 6},
                                  {"torsion constant", 7}}};
  return list;
}

std::string csv_name(std::string_view base_name, const ExchangeList& list) {
  std::string stem(base_name);
  if (stem.ends_with('.')) stem.pop_back();
  if (!stem.empty()) stem.push_back('-');
  return stem + std::string(list.suffix) + ".csv";
}

jobcheck::RecordPlace record_place(const ExchangeList& list, int load_case, int number, int line) {
  if (list.by_case) {
    return jobcheck::RecordPlace{&list == &node_load_list() ? jobcheck::node_load_kind(load_case)
                                                            : jobcheck::member_load_kind(load_case),
                                 number, line,
                                 briskan::case_words(load_case) + std::string(list.program_word)};
  }
  return jobcheck::RecordPlace{std::string(list.word), number, line,
                               std::string(list.program_word)};
}

}  // namespace exchange
