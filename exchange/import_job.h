#pragma once

#include <filesystem>

#include "common/launch_block.h"
#include "exchange/exchange_result.h"

namespace exchange {

// Reads the job's CSV files from exchange_folder back into its data files: the nodes and
// members into the mesh file, the load cases and their loads into the load file, the property
// records into the property file. A data file none of whose CSV files is there is left as it
// was. Every file is checked first, and nothing is written unless all of them are sound; the
// cells go into fields by the rules of the programs' readers, with their notice of a value
// changed to fit, and the data files are written by the programs' own writers, together or
// not at all. Then the job check's list.
ExchangeResult import_job(const std::filesystem::path& job_folder, const common::LaunchBlock& block,
                          const std::filesystem::path& exchange_folder);

}  // namespace exchange
