// Every case folder under cases/ as a test of its own: a new case is a new folder.
#include <gtest/gtest.h>

#include "tests/support/key_flow/case_run.h"

namespace {

class KeyFlowCase : public ::testing::TestWithParam<std::filesystem::path> {};

TEST_P(KeyFlowCase, Runs) {
  key_flow::run_case(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Folder, KeyFlowCase,
                         ::testing::ValuesIn(key_flow::case_folders(SUITE_KEY_FLOW_CASES)),
                         [](const ::testing::TestParamInfo<std::filesystem::path>& param) {
                           return key_flow::test_name(param.param);
                         });

}  // namespace
