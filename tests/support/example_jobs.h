#pragma once

#include <filesystem>
#include <string>

namespace test_support {

// The mesh, load and property files of one of the example jobs copied into the folder under
// the job name given.
void copy_example_job(const std::filesystem::path& folder, const std::string& from = "PORTAL",
                      const std::string& as = "BRIDGE");

}  // namespace test_support
