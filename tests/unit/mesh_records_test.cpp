#include "tarvelo/mesh/mesh_records.h"

#include <gtest/gtest.h>

#include "common/screens/editing_pass.h"
#include "common/text/number_reading.h"
#include "tests/support/program_run.h"

namespace tarvelo {
namespace {

// "kind,width,column" as the field tables are given.
std::vector<common::FieldTriple> triples(const std::vector<std::string>& texts) {
  std::vector<common::FieldTriple> fields;
  for (const std::string& text : texts) {
    std::size_t first = text.find(','), second = text.find(',', first + 1);
    fields.push_back({static_cast<common::FieldKind>(common::read_number(text.substr(0, first))),
                      static_cast<int>(common::read_number(text.substr(first + 1, second))),
                      static_cast<int>(common::read_number(text.substr(second + 1)))});
  }
  return fields;
}

bool same(const std::vector<common::FieldTriple>& a, const std::vector<common::FieldTriple>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].kind != b[i].kind || a[i].width != b[i].width || a[i].column != b[i].column) {
      return false;
    }
  }
  return true;
}

TEST(MeshRecords, TheFieldsAreTheTriplesOfTheTwoRecordKinds) {
  EXPECT_TRUE(
      same(node_kind().fields, triples({" 3,3, 7", " 2,8,12", " 2,8,21", " 2,8,30", " 5,1,40",
                                        " 5,1,42", " 5,1,44", " 5,1,48", " 5,1,50", " 5,1,52"})));
  EXPECT_TRUE(same(member_kind().fields,
                   triples({" 3,3, 7", " 3,3,11", " 3,1,18", " 3,1,23", " 2,6,28", " 1,9,37"})));
  common::ServiceTables tables = common::make_service_tables(member_kind().fields);
  EXPECT_EQ(tables.format_table, (std::vector<std::uint16_t>{3 + 768, 3 + 768, 3 + 256, 3 + 256,
                                                             2 + 1536, 1 + 2304, 0}));
  EXPECT_EQ(tables.position_table,
            (std::vector<std::uint16_t>{7 + 3072, 11 + 3072, 18 + 3072, 23 + 3072, 28 + 3072,
                                        37 + 3072, 0}));
}

// The picture line's marks stand over the fields' columns and nowhere else, but for the
// dash that joins a member's two nodes.
TEST(MeshRecords, ThePictureLineMarksTheFieldsColumns) {
  struct Case {
    const common::RecordKind& kind;
    std::string between;
  };
  for (const Case& c : {Case{node_kind(), ""}, Case{member_kind(), "-"}}) {
    std::string picture = c.kind.header_lines[3];
    picture.resize(80, ' ');
    std::string outside;
    std::vector<bool> in_field(80, false);
    for (const common::FieldTriple& field : c.kind.fields) {
      for (int i = 0; i < field.width; ++i) {
        in_field[static_cast<std::size_t>(field.column - 1 + i)] = true;
        EXPECT_NE(picture[static_cast<std::size_t>(field.column - 1 + i)], ' ') << field.column;
      }
    }
    for (std::size_t i = 0; i < 80; ++i) {
      if (!in_field[i] && picture[i] != ' ') outside.push_back(picture[i]);
    }
    EXPECT_EQ(outside, c.between);
  }
}

TEST(MeshRecords, TheNodeEditingScreenHasItsBarsOverTheFields) {
  test_support::ProgramRun run;
  common::draw_editing_screen(run.machine.pc(), node_kind());
  EXPECT_EQ(run.trimmed_row(2), "      Node             node            node Movement");
  EXPECT_EQ(run.trimmed_row(5), "      ###  +####.## +####.## +####.##  # # #   # # #");
  std::string bars;
  for (int column = 1; column <= 54; ++column) {
    bars.push_back(run.machine.screen().cell(12, column).attribute == platform::kReverse ? '#'
                                                                                         : '.');
  }
  EXPECT_EQ(bars, "......###..########.########.########..#.#.#...#.#.#..");
}

TEST(MeshRecords, AFileLineIsTheFieldsJoinedBySingleBlanks) {
  common::RecordLine node = common::blank_line();
  common::field_put(node, " 128", 7, 3, true);
  common::field_put(node, " 10.5", 12, 8, true);
  common::field_put(node, " 7", 40, 1, true);
  EXPECT_EQ(mesh_file_line(node, node_kind()), "128     10.5                   7          ");
  common::RecordLine member = common::blank_line();
  common::field_put(member, "  BEAM", 37, 9, false);
  EXPECT_EQ(mesh_file_line(member, member_kind()), std::string(19, ' ') + "BEAM     ");
  EXPECT_EQ(node_file_layout().fields.back().column, 42);
  EXPECT_EQ(member_file_layout().fields.back().column, 20);
}

}  // namespace
}  // namespace tarvelo
