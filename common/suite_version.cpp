/*
 * Joins a program's name with the build's package name and version, as "name (package) version".
 */
#include "common/suite_version.h"

#include "common/build_version.h"

namespace common {

std::string version_line(std::string_view program) {
  return std::string(program)
      .append(" (")
      .append(build::kPackageName)
      .append(") ")
      .append(build::kVersion);
}

}  // namespace common
