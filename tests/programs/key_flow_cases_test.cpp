// Every case folder under cases/ as a test of its own: a new case is a new folder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/key_flow/case_run.h"

namespace {

const std::filesystem::path kCases = SUITE_KEY_FLOW_CASES;

// The cases as PROGRAM/CASE, which a failing test names.
std::vector<std::string> case_names() {
  std::vector<std::string> names;
  for (const std::filesystem::path& folder : key_flow::case_folders(kCases)) {
    names.push_back(folder.lexically_relative(kCases).string());
  }
  return names;
}

class KeyFlowCase : public ::testing::TestWithParam<std::string> {};

TEST_P(KeyFlowCase, Runs) {
  key_flow::run_case(kCases / GetParam());
}

INSTANTIATE_TEST_SUITE_P(Folder, KeyFlowCase, ::testing::ValuesIn(case_names()),
                         [](const ::testing::TestParamInfo<std::string>& param) {
                           return key_flow::test_name(kCases / param.param);
                         });

}  // namespace
