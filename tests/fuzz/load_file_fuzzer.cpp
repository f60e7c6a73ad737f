// The load file's reader and writer on any bytes (see check_round_trip). The writer drops
// the cases without loads, so the cases compared are those it filed.
#include <cstdint>
#include <string_view>

#include "briskan/briskan.h"
#include "briskan/load_file.h"
#include "tests/support/round_trip.h"

namespace {

using briskan::LoadCase;
using briskan::LoadCaseSet;

bool same_case(const LoadCase& a, const LoadCase& b) {
  return a.node_loads == b.node_loads && a.member_loads == b.member_loads &&
         a.members_weight == b.members_weight;
}

bool same_cases(const LoadCaseSet& a, const LoadCaseSet& b) {
  if (a.case_count() != b.case_count() || a.current() != b.current()) return false;
  for (int number = 1; number <= a.case_count(); ++number) {
    if (!same_case(a.slot(number), b.slot(number))) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  test_support::check_round_trip<LoadCaseSet>(
      std::string_view(reinterpret_cast<const char*>(data), size), briskan::briskan_traits(),
      [](common::ProgramFrame& frame, LoadCaseSet& cases) {
        briskan::read_load_file(frame, cases);
      },
      [](common::ProgramFrame& frame, LoadCaseSet& cases) {
        briskan::write_load_file(frame, cases);
      },
      same_cases);
  return 0;
}
