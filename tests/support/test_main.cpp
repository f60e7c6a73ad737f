// The tests' main. Each test gets a state folder of its own ($XDG_STATE_HOME), which the
// saves keep their journals in: no test sees another's journals, and none writes the user's.
#include <gtest/gtest.h>

#include <memory>

#include "tests/support/environment_variable.h"
#include "tests/support/temp_folder.h"

namespace {

class OwnStateFolder : public ::testing::EmptyTestEventListener {
 public:
  void OnTestStart(const ::testing::TestInfo&) override {
    folder_ = std::make_unique<test_support::TempFolder>();
    state_ = std::make_unique<test_support::EnvironmentVariable>("XDG_STATE_HOME",
                                                                 folder_->path().string());
  }
  void OnTestEnd(const ::testing::TestInfo&) override {
    state_.reset();
    folder_.reset();
  }

 private:
  std::unique_ptr<test_support::TempFolder> folder_;
  std::unique_ptr<test_support::EnvironmentVariable> state_;
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new OwnStateFolder);
  return RUN_ALL_TESTS();
}
