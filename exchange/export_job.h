#pragma once

#include <filesystem>

#include "common/launch_block.h"
#include "exchange/exchange_result.h"

namespace exchange {

// Writes each record list of the job as a CSV file into exchange_folder: the nodes and the
// members of its mesh file, its load cases with their node and member loads, its property
// records. Each file is read by its program's own reader, and each cell holds a field's text
// as the record holds it. A file the job does not have gives no CSV files, and one that
// cannot be read refuses the export; the files are written together or not at all, each by
// the safe save.
ExchangeResult export_job(const std::filesystem::path& job_folder, const common::LaunchBlock& block,
                          const std::filesystem::path& exchange_folder);

}  // namespace exchange
