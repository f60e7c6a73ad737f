#pragma once

#include "common/launch_block.h"
#include "common/program_frame.h"
#include "common/record_kind.h"
#include "quendol/property_file.h"

namespace quendol {

// What makes QUENDOL itself in the frame the programs share: its name, banner, data file
// letters, messages and the texts of its error handler.
const common::ProgramTraits& quendol_traits();

// QUENDOL: the member-type properties of a job.
class Quendol : public common::Program {
 public:
  explicit Quendol(platform::Pc& pc);

  common::ProgramFrame& frame() override { return frame_; }
  void set_up_record_kinds() override;
  void read_data_file() override;
  void start_new_job() override;
  void main_menu() override;

  const PropertyRecords& records() const { return records_; }

 private:
  void draw_main_menu();
  void edit_properties();
  void print_properties();

  common::ProgramFrame frame_;
  PropertyRecords records_;
  common::ServiceTables tables_;
};

}  // namespace quendol
