#pragma once

#include <optional>
#include <vector>

#include "briskan/load_cases.h"
#include "common/launch_block.h"
#include "common/program_frame.h"
#include "common/record_kind.h"
#include "picture/viewer_mode.h"

namespace briskan {

// What makes BRISKAN itself in the frame the programs share: its name, banner, data file
// letters, messages and the texts of its error handler.
const common::ProgramTraits& briskan_traits();

// BRISKAN: the load cases of a job.
class Briskan : public common::Program {
 public:
  explicit Briskan(platform::Pc& pc);

  common::ProgramFrame& frame() override { return frame_; }
  void set_up_record_kinds() override;
  void read_data_file() override;
  void start_new_job() override;
  void main_menu() override;

  const LoadCaseSet& cases() const { return cases_; }

 private:
  void draw_main_menu();
  void show_weight_word();
  void toggle_weight();
  void edit_node_loads();
  void edit_member_loads();
  // The number of a case, asked under the dialog's text until a digit names one.
  int ask_case(std::string_view text);
  void modify_case();
  void delete_case();
  std::string case_digit() const;

  common::ProgramFrame frame_;
  LoadCaseSet cases_;
  common::ServiceTables node_tables_;
  common::ServiceTables member_tables_;
  // The cases the last save dropped, by the numbers they had before it: the next main menu
  // tells the renumbering, once, however the write itself ended.
  std::vector<int> dropped_cases_;
  // The graphics mode of the picture of the loads, chosen when first asked for.
  std::optional<picture::ViewerMode> viewer_mode_;
};

}  // namespace briskan
