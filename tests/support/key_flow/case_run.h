#pragma once

#include <filesystem>
#include <string>
#include <vector>

// A key-flow case is a folder: the files before, the keys, the screens that matter and the
// files after. tests/programs/cases/README.md tells how to write one.
namespace key_flow {

// Every case folder under the cases folder, as PROGRAM/CASE, sorted.
std::vector<std::filesystem::path> case_folders(const std::filesystem::path& cases);

// The case's name as a test's name: its program and its own name, in letters, digits and
// underscores.
std::string test_name(const std::filesystem::path& case_folder);

// Runs the program of the case's folder on a scripted PC with the case's files and keys, and
// fails the running test at every difference from what the case expects. The test is
// skipped where the machine cannot give the case its real fault.
void run_case(const std::filesystem::path& case_folder);

}  // namespace key_flow
