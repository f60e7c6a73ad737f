// Records as the record editor lets the user make them, in each program: every cell of a
// field a character that the editor's own rule for its kind takes, the field then justified
// as the editor leaves it. Filed and read back, they are records in number texts: texts and
// codes as they were, each number field the number text of what it reads as (a blank field,
// or one that holds no number, 0), so a whole number rounded half to even and a real that
// value in single precision to seven digits. Read from the file with every line's trailing
// blanks cut, as an editor saves it, they are the same records again. Filed again, those
// records read back as themselves and give the same bytes. No value may change to fit, since
// every one came from a field of its width, but one beyond single precision's range.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "briskan/briskan.h"
#include "briskan/load_file.h"
#include "common/record_line.h"
#include "common/record_list.h"
#include "common/text/number_reading.h"
#include "platform/record_editor/fields.h"
#include "quendol/property_file.h"
#include "quendol/quendol.h"
#include "tarvelo/mesh/mesh_file.h"
#include "tarvelo/mesh/tarvelo_traits.h"
#include "tests/support/mesh_in_list_order.h"
#include "tests/support/round_trip.h"

namespace {

using common::FieldTriple;
using common::RecordLine;
using platform::record_editor::kind_rule;

// The characters the editor takes in a field of the kind, a blank first.
const std::vector<char>& typeable(common::FieldKind kind) {
  static const std::vector<std::vector<char>> by_kind = [] {
    std::vector<std::vector<char>> all(6);
    for (int k = 1; k <= 5; ++k) {
      all[static_cast<std::size_t>(k)].push_back(' ');
      for (int code = 0; code < 256; ++code) {
        if (code != ' ' && kind_rule(k).accepts(static_cast<std::uint8_t>(code))) {
          all[static_cast<std::size_t>(k)].push_back(static_cast<char>(code));
        }
      }
    }
    return all;
  }();
  return by_kind[static_cast<std::size_t>(kind)];
}

// A record line the editor could have left: each field typed into, then justified.
RecordLine typed_record(FuzzedDataProvider& input, const std::vector<FieldTriple>& fields) {
  RecordLine line = common::blank_line();
  if (input.ConsumeIntegralInRange(0, 7) == 0) return line;
  for (const FieldTriple& field : fields) {
    const std::vector<char>& characters = typeable(field.kind);
    int typed = input.ConsumeIntegralInRange(0, field.width);
    for (int i = 0; i < typed; ++i) {
      std::size_t pick = input.ConsumeIntegralInRange<std::size_t>(0, characters.size() - 1);
      line[static_cast<std::size_t>(field.column - 1 + i)] = characters[pick];
    }
    platform::record_editor::justify(line,
                                     {static_cast<int>(field.kind), field.column, field.width});
  }
  return line;
}

void type_records(FuzzedDataProvider& input, common::RecordList& records, int most) {
  int count = input.ConsumeIntegralInRange(0, most);
  for (int n = 1; n <= count; ++n) records.record(n) = typed_record(input, records.kind().fields);
  records.set_count(count);
}

// A number as the records keep it, read from a field typed so: a whole number rounded half to
// even, a real in single precision; and whether the number read back from its field is that
// value, a real to seven digits. A real beyond single precision's range is noted as changed
// to fit, and is not looked at.
bool read_as_kept(const FieldTriple& field, std::string_view typed, std::string_view read) {
  double value = common::read_number(typed);
  double back = common::read_number(read);
  if (field.kind != common::FieldKind::real) return back == common::round_half_even(value);
  if (std::fabs(value) > std::numeric_limits<float>::max()) return true;
  auto single = static_cast<double>(static_cast<float>(value));
  return static_cast<float>(back) == static_cast<float>(single) ||
         std::fabs(back - single) <= 5.000001e-7 * std::fabs(single);
}

// The lists hold the records typed as they read back: texts and codes alike, numbers as kept.
bool read_as_typed(const common::RecordList& typed, const common::RecordList& read) {
  if (typed.count() != read.count()) return false;
  for (int n = 1; n <= typed.count(); ++n) {
    for (const FieldTriple& field : typed.kind().fields) {
      std::string_view one = common::field_get(typed.record(n), field);
      std::string_view other = common::field_get(read.record(n), field);
      if (field.numeric() ? !read_as_kept(field, one, other) : one != other) return false;
    }
  }
  return true;
}

// The lists hold the same records, line for line.
bool exactly_alike(const common::RecordList& a, const common::RecordList& b) {
  return a == b;
}

using SameLists = bool (*)(const common::RecordList&, const common::RecordList&);

// Each value noted as changed to fit lies beyond single precision's range.
bool only_beyond_single_precision(const common::FitNotices& notices) {
  return std::all_of(notices.notes().begin(), notices.notes().end(), [](const auto& note) {
    return std::fabs(common::read_number(note.value)) > std::numeric_limits<float>::max();
  });
}

// Reads the file of that name into records, whole.
template <class Records, class Read>
void read_whole(common::ProgramFrame& frame, Records& records, Read read) {
  if (test_support::read_as_the_program_does([&] { read(frame, records); }) !=
      test_support::Reading::whole) {
    test_support::fault("the filed records do not read back");
  }
}

// Files the records and reads them back from the file as written and as cut; then files the
// records read, which read back as themselves. alike(a, b, same) compares two sets of records
// list by list with same.
template <class Records, class Read, class Write, class Alike>
void check(Records& typed, const common::ProgramTraits& traits, Read read, Write write,
           Alike alike) {
  test_support::StartedFrame started(traits);
  test_support::MemoryPc& machine = started.machine();
  common::ProgramFrame& frame = started.frame();
  const std::string& file_name = frame.data_file_name();
  static const Records kUnread{};
  static Records first, cut, again;
  first = kUnread;
  cut = kUnread;
  again = kUnread;

  write(frame, typed);
  const std::string filed = machine.disk().file(file_name);
  read_whole(frame, first, read);
  if (!alike(typed, first, read_as_typed)) test_support::fault("the records read back differ");
  if (!only_beyond_single_precision(frame.messages().fit_notices)) {
    test_support::fault("a value changed to fit");
  }

  machine.disk().put(file_name, test_support::without_trailing_blanks(filed));
  read_whole(frame, cut, read);
  if (!alike(cut, first, exactly_alike)) {
    test_support::fault("cut at their trailing blanks, the records differ");
  }

  test_support::file_and_read_back(
      started, first, again, read, write,
      [&](const Records& a, const Records& b) { return alike(a, b, exactly_alike); });
}

void check_mesh(FuzzedDataProvider& input) {
  using tarvelo::MeshRecords;
  static MeshRecords typed;
  typed = MeshRecords{};
  type_records(input, typed.nodes, 12);
  type_records(input, typed.members, 12);
  check(
      typed, tarvelo::tarvelo_traits(),
      [](common::ProgramFrame& frame, MeshRecords& mesh) { tarvelo::read_mesh_file(frame, mesh); },
      test_support::write_mesh_in_list_order,
      [](const MeshRecords& a, const MeshRecords& b, SameLists same) {
        return same(a.nodes, b.nodes) && same(a.members, b.members);
      });
}

void check_loads(FuzzedDataProvider& input) {
  using briskan::LoadCaseSet;
  static LoadCaseSet typed;
  typed.clear();
  typed.set_case_count(input.ConsumeIntegralInRange(1, briskan::kCaseLimit));
  for (int c = 1; c <= typed.case_count(); ++c) {
    briskan::LoadCase& load_case = typed.slot(c);
    type_records(input, load_case.node_loads, 6);
    type_records(input, load_case.member_loads, 6);
    load_case.members_weight = input.ConsumeIntegralInRange(-32768, 32767);
  }
  // The writer drops the cases without loads from the set it is given, before it files them:
  // those are the records that must come back.
  check(
      typed, briskan::briskan_traits(),
      [](common::ProgramFrame& frame, LoadCaseSet& cases) {
        briskan::read_load_file(frame, cases);
      },
      [](common::ProgramFrame& frame, LoadCaseSet& cases) {
        briskan::write_load_file(frame, cases);
      },
      [](const LoadCaseSet& a, const LoadCaseSet& b, SameLists same) {
        if (a.case_count() != b.case_count()) return false;
        for (int c = 1; c <= a.case_count(); ++c) {
          const briskan::LoadCase& one = a.slot(c);
          const briskan::LoadCase& other = b.slot(c);
          if (one.members_weight != other.members_weight ||
              !same(one.node_loads, other.node_loads) ||
              !same(one.member_loads, other.member_loads)) {
            return false;
          }
        }
        return true;
      });
}

void check_properties(FuzzedDataProvider& input) {
  using quendol::PropertyRecords;
  static PropertyRecords typed;
  typed = PropertyRecords{};
  type_records(input, typed, 12);
  check(
      typed, quendol::quendol_traits(),
      [](common::ProgramFrame& frame, PropertyRecords& records) {
        quendol::read_property_file(frame, records);
      },
      quendol::write_property_file,
      [](const PropertyRecords& a, const PropertyRecords& b, SameLists same) {
        return same(a, b);
      });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  switch (input.ConsumeIntegralInRange(0, 2)) {
    case 0:
      check_mesh(input);
      break;
    case 1:
      check_loads(input);
      break;
    default:
      check_properties(input);
      break;
  }
  return 0;
}
