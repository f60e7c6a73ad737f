/*
 * Copies an example job file by file, swapping the job name and keeping each type.
 */
#include "tests/support/example_jobs.h"

namespace test_support {

void copy_example_job(const std::filesystem::path& folder, const std::string& from,
                      const std::string& as) {
  for (const char* type : {".MSH", ".LDS", ".PRP"}) {
    // Throws when the source is missing or the target already exists.
    std::filesystem::copy_file(std::filesystem::path(SUITE_EXAMPLES) / (from + type),
                               folder / (as + type));
  }
}

}  // namespace test_support
