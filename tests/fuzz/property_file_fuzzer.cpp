// The property file's reader and writer on any bytes (see check_round_trip).
#include <cstdint>
#include <string_view>

#include "quendol/property_file.h"
#include "quendol/quendol.h"
#include "tests/support/round_trip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using quendol::PropertyRecords;
  test_support::check_round_trip<PropertyRecords>(
      std::string_view(reinterpret_cast<const char*>(data), size), quendol::quendol_traits(),
      [](common::ProgramFrame& frame, PropertyRecords& records) {
        quendol::read_property_file(frame, records);
      },
      quendol::write_property_file,
      [](const PropertyRecords& a, const PropertyRecords& b) { return a == b; });
  return 0;
}
