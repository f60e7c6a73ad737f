#include "quendol/property_file.h"

#include <algorithm>
#include <memory>

#include "common/reading/data_file_lines.h"
#include "common/reading/item_stream.h"
#include "common/reading/records_from_items.h"
#include "common/text/number_text.h"
#include "common/writing/data_file_output.h"
#include "common/writing/joined_fields.h"
#include "quendol/property_records.h"
#include "quendol/quendol_messages.h"
#include "quendol/steps.h"

namespace quendol {

void read_property_file(common::ProgramFrame& frame, common::RecordList& records,
                        std::vector<int>* record_lines) {
  records.clear();
  std::unique_ptr<platform::InputChannel> file =
      common::open_data_file(frame, step::kOpenPropertyFile);
  common::ItemStream items(frame.errors(), frame.messages(), *file);
  int count = items.count(step::kReadCount);
  if (count < 0) return;
  items.end_group("the count");
  // Records past the limit are dropped after message 9, and nothing after the last one kept is
  // looked at.
  bool too_many = count > records.limit();
  if (too_many) frame.messages().status_line(message::kTooManyTypes);
  common::read_records(items, records, std::min(count, records.limit()), property_file_layout(),
                       step::kReadRecord, "Property", frame.messages(), record_lines);
  if (!too_many) items.end_of_records(step::kReadRecord);
}

void write_property_file(common::ProgramFrame& frame, const common::RecordList& records) {
  common::DataFileSteps steps{step::kCreatePropertyFile, step::kWritePropertyFile,
                              step::kClosePropertyFile};
  common::write_data_file(frame, steps, [&](common::DataFileOutput& file) {
    // The count line and a line of 80 characters for each record.
    file.reserve(4 + 82 * records.records().size());
    file.line(common::picture_print("##", {static_cast<double>(records.count())}));
    for (const common::RecordLine& record : records.records()) {
      common::RecordLine line = common::filed_line(record, records.kind().fields);
      line[kCommaColumn - 1] = ',';
      file.line(common::line_text(line));
    }
  });
}

}  // namespace quendol
