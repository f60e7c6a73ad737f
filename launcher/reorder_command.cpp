#include "launcher/reorder_command.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>

#include "common/error_handler.h"
#include "common/program_frame.h"
#include "jobcheck/job_files.h"
#include "jobcheck/unattended_pc.h"
#include "launcher/launch_request.h"
#include "launcher/list_output.h"
#include "platform/failure.h"
#include "platform/files/file_disk.h"
#include "tarvelo/mesh/mesh_file.h"
#include "tarvelo/mesh/tarvelo_traits.h"
#include "tarvelo/reorder/reorder_search.h"

namespace launcher {
namespace {

constexpr int kFailed = 2;
constexpr std::string_view kLine = "the reorder's line";

// What keeps the mesh from being reordered, in words; empty when nothing does.
std::string fault_text(const tarvelo::ReorderFault& fault) {
  switch (fault.kind) {
    case tarvelo::ReorderFault::Kind::absent_node:
      return "member " + std::to_string(fault.member) + " names node " +
             std::to_string(fault.number) + ", which no node record has";
    case tarvelo::ReorderFault::Kind::number_twice:
      return "node number " + std::to_string(fault.number) + " is on more than one node record";
    case tarvelo::ReorderFault::Kind::none:
      break;
  }
  return "";
}

// What the line claims: "proven minimum", or the lower bound, and the clock when it stopped
// the search before its work was done.
std::string claim(const tarvelo::ReorderSearch& search, tarvelo::SearchEnd end, double seconds) {
  std::string text = search.proof_text();
  if (end == tarvelo::SearchEnd::clock) {
    char after[32];
    std::snprintf(after, sizeof after, "%.1f", seconds);
    text += std::string("; the clock stopped the search after ") + after + " s";
  }
  return text;
}

// The mesh file in the new node order, as TARVELO's resequencing writes it, on a PC that
// writes the job's folder and gives up at the first failure.
std::string write_in_order(const LaunchRequest& launch, const tarvelo::MeshRecords& mesh,
                           const tarvelo::NodeList& order) {
  platform::FileDisk folder(launch.folder);
  jobcheck::UnattendedPc machine(launch.folder, &folder);
  common::ProgramFrame frame(machine.pc(), tarvelo::tarvelo_traits());
  frame.start_up(launch.block);
  // Set before the write, whose failure the handler below turns into words with its code and step.
  frame.errors().run_unattended();
  try {
    tarvelo::write_mesh_file(frame, mesh, order);
  } catch (const common::UnattendedFailure& failed) {
    return std::string(platform::written_failure_words(failed.code)) + " (failure " +
           std::to_string(failed.code) + " at step " + std::to_string(failed.step) + ")";
  }
  return "";
}

// Whether the file now holds the node records in the order and the members as they were.
bool reads_back(const LaunchRequest& launch, const tarvelo::MeshRecords& mesh,
                const tarvelo::NodeList& order) {
  jobcheck::MeshReading reread = jobcheck::read_mesh(launch.folder, launch.block);
  const tarvelo::MeshRecords& read = reread.mesh;
  // The counts are compared first, so that the loop asks for no place that one of the lists lacks.
  if (!reread.file.usable() || read.nodes.count() != mesh.nodes.count()) return false;
  // Places count from 1, and order.at(place) is the old place of the record that now stands at
  // place. With the order 3, 1, 2 the file's first record must equal the old third one.
  for (int place = 1; place <= mesh.nodes.count(); ++place) {
    if (read.nodes.record(place) != mesh.nodes.record(order.at(place))) return false;
  }
  return read.members == mesh.members;
}

}  // namespace

int reorder_command(const std::string& job_path, double seconds, bool write, std::ostream& output,
                    std::ostream& errors) {
  if (!list_output_open(output, errors, kLine)) return kFailed;
  PreparedLaunch launch = prepare_launch(job_path, 0);
  if (!launch.request) {
    errors << "volmerik: " << launch.refusal << "\n";
    return kFailed;
  }
  const std::string folder = std::filesystem::path(job_path).parent_path().string();
  jobcheck::MeshReading reading;
  try {
    reading = jobcheck::read_mesh(launch.request->folder, launch.request->block);
  } catch (const std::exception& error) {
    errors << "volmerik: the mesh file could not be read: " << error.what() << "\n";
    return kFailed;
  }
  const std::string name = (std::filesystem::path(folder) / reading.file.name).string();
  for (const jobcheck::Finding& problem : reading.file.problems) {
    errors << "volmerik: " << jobcheck::finding_text(problem, folder) << "\n";
  }
  if (!reading.file.usable()) return kFailed;

  const tarvelo::MeshRecords& mesh = reading.mesh;
  tarvelo::BandwidthLists lists;
  if (tarvelo::fill_lists(lists, mesh.nodes, mesh.members) != tarvelo::FillResult::filled) {
    errno = 0;
    output << name << ": bandwidth 0 -> 0 (proven minimum)\n";
    return list_written(output, errors, kLine) ? 0 : kFailed;
  }
  if (std::string fault = fault_text(tarvelo::reorder_fault(lists)); !fault.empty()) {
    errors << "volmerik: " << name << ": cannot be reordered: " << fault << "\n";
    return kFailed;
  }

  tarvelo::ReorderSearch search(lists, tarvelo::search_work(seconds));
  const auto start = std::chrono::steady_clock::now();
  tarvelo::SearchEnd end = tarvelo::search_to_the_end(search, tarvelo::clock_limit(seconds));
  const double searched =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  errno = 0;
  output << name << ": bandwidth " << search.current_bandwidth() << " -> "
         << search.best().bandwidth << " (" << claim(search, end, searched) << ")\n";
  // An order the user was not told of is not filed either.
  if (!list_written(output, errors, kLine)) return kFailed;
  if (!write || !search.improves()) return 0;

  // What the reader had to change as it read would be filed for good.
  if (!reading.file.problems.empty()) {
    errors << "volmerik: " << name << " is not written: it was not read as it stands\n";
    return kFailed;
  }
  tarvelo::NodeList order{};
  search.write_order(order);
  if (std::string failed = write_in_order(*launch.request, mesh, order); !failed.empty()) {
    errors << "volmerik: " << name << " cannot be written: " << failed << "\n";
    return kFailed;
  }
  if (!reads_back(*launch.request, mesh, order)) {
    errors << "volmerik: " << name << " does not read back in the new order\n";
    return kFailed;
  }
  return 0;
}

}  // namespace launcher
