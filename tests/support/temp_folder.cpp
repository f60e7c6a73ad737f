/*
 * Makes a folder with a fresh name under the system's temporary directory and removes it with the
 * object.
 */
#include "tests/support/temp_folder.h"

#include <cstdlib>
#include <stdexcept>

namespace test_support {

TempFolder::TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "suite-test-XXXXXX").string();
  // mkdtemp writes the chosen name over the X's, so the pattern then holds the path.
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder");
  path_ = pattern;
}

TempFolder::~TempFolder() {
  // Taking an error code keeps a failed removal from throwing in a destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace test_support
