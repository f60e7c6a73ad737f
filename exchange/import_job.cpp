#include "exchange/import_job.h"

#include <algorithm>
#include <string>
#include <vector>

#include "briskan/briskan.h"
#include "briskan/load_file.h"
#include "common/error_handler.h"
#include "exchange/job_records.h"
#include "jobcheck/check_report.h"
#include "jobcheck/job_check.h"
#include "jobcheck/unattended_pc.h"
#include "platform/failure.h"
#include "platform/files/file_disk.h"
#include "platform/files/link_target.h"
#include "platform/files/regular_file.h"
#include "platform/files/staged_disk.h"
#include "platform/files/unfinished_saves.h"
#include "platform/joined_names.h"
#include "quendol/quendol.h"
#include "tarvelo/mesh/mesh_file.h"
#include "tarvelo/mesh/tarvelo_traits.h"

namespace exchange {
namespace {

namespace fs = std::filesystem;
using jobcheck::Finding;
using jobcheck::Severity;

// Far more than the longest list of a job at its limits takes.
constexpr std::size_t kLargestFile = 4 << 20;

// The lists that make up one data file, read from their CSV files.
struct Group {
  std::vector<ReadList> lists;
  std::vector<bool> there;  // for each list, whether its CSV file is there
  bool present = false;     // some CSV file of it is there

  const ReadList& operator[](std::size_t i) const { return lists[i]; }
  std::vector<const ReadList*> all() const {
    std::vector<const ReadList*> pointers;
    for (const ReadList& list : lists) pointers.push_back(&list);
    return pointers;
  }
};

class Importer {
 public:
  Importer(const fs::path& job_folder, const common::LaunchBlock& block,
           const fs::path& exchange_folder)
      : block_(block),
        exchange_folder_(exchange_folder),
        files_(job_folder),
        machine_(job_folder, &disk_) {
    for (common::ProgramFrame* frame : {&mesh_frame_, &briskan_.frame(), &quendol_.frame()}) {
      frame->start_up(block);
      frame->errors().run_unattended();
    }
  }

  ExchangeResult run(const fs::path& job_folder) {
    see_to_job_files();
    Group mesh = found({&node_list(), &member_list()});
    Group loads = found({&load_case_list(), &node_load_list(), &member_load_list()});
    Group properties = found({&property_list()});
    if (!mesh.present && !loads.present && !properties.present) {
      result_.refuse(Folder::exchange,
                     {Severity::fault, mesh[0].file, 0,
                      "no such file, nor any other CSV file of the job: nothing to import"});
      return std::move(result_);
    }
    read(mesh, mesh_frame_.data_file_name());
    read(loads, briskan_.frame().data_file_name());
    read(properties, quendol_.frame().data_file_name());
    if (result_.refused) return std::move(result_);

    tarvelo::MeshRecords mesh_records;
    briskan::LoadCaseSet load_cases;
    quendol::PropertyRecords property_records;
    std::vector<Finding> refusals;
    if (mesh.present) {
      mesh_records = exchange::mesh_records(mesh[0], mesh[1], mesh_frame_.messages());
    }
    if (loads.present) {
      load_cases =
          load_records(loads[0], loads[1], loads[2], briskan_.frame().messages(), refusals);
    }
    if (properties.present) {
      property_records = exchange::property_records(properties[0], quendol_.frame().messages());
    }
    for (const Finding& refusal : refusals) result_.refuse(Folder::exchange, refusal);
    if (result_.refused) return std::move(result_);
    tell_fits(mesh, mesh_frame_);
    tell_fits(loads, briskan_.frame());
    tell_fits(properties, quendol_.frame());
    if (loads.present) tell_dropped_cases(loads[0], load_cases);

    if (!write(mesh, loads, properties, mesh_records, load_cases, property_records)) {
      return std::move(result_);
    }
    jobcheck::FindingList findings = jobcheck::check_job(job_folder, block_);
    result_.say_list(Folder::job, "job check: " + jobcheck::findings_summary(findings), findings);
    return std::move(result_);
  }

 private:
  // The group's lists, not read yet, and which of their CSV files are there.
  Group found(const std::vector<const ExchangeList*>& lists) const {
    Group group;
    for (const ExchangeList* list : lists) {
      std::string name = csv_name(block_.base_name(), *list);
      std::error_code error;
      bool exists = fs::exists(exchange_folder_ / name, error) ||
                    fs::is_symlink(fs::symlink_status(exchange_folder_ / name, error));
      group.lists.push_back({list, name, {}});
      group.there.push_back(exists);
      group.present = group.present || exists;
    }
    return group;
  }

  // The group's lists read from their CSV files; when some of them are there, every one must
  // be, since the data file is written from all of them.
  void read(Group& group, const std::string& data_file) {
    if (!group.present) {
      result_.tell(Folder::job, data_file, "left as it was: none of its CSV files is there");
      return;
    }
    std::vector<std::string> names;
    for (const ReadList& list : group.lists) names.push_back(list.file);
    for (std::size_t i = 0; i < group.lists.size(); ++i) {
      ReadList& list = group.lists[i];
      if (!group.there[i]) {
        result_.refuse(Folder::exchange, {Severity::fault, list.file, 0,
                                          "no such file: " + data_file + " is written from " +
                                              platform::joined(names) + " together"});
      } else {
        list.reading = read_file(list);
      }
    }
  }

  // Before anything is read of them, what a save of the job's files that a kill cut short
  // left is seen to, and told: an import cut short leaves them all old again, or all new.
  void see_to_job_files() {
    for (common::ProgramFrame* frame : {&mesh_frame_, &briskan_.frame(), &quendol_.frame()}) {
      std::unique_ptr<platform::InputChannel> file;
      files_.open_input(frame->data_file_name(), file);
      for (std::string& notice : files_.take_notices()) {
        result_.say(Folder::job, {Severity::note, "", 0, std::move(notice)});
      }
    }
  }

  // The CSV file as the disk opens a file to read: links followed to the file, and what a
  // save of it that did not finish left seen to first.
  platform::Failure read_csv(const std::string& name, std::string& bytes, std::string& detail) {
    fs::path file;
    if (int error = platform::link_target(exchange_folder_ / name, file)) {
      detail = name + " is a link that leads round in a loop";
      return platform::failure_from_errno(error);
    }
    platform::SeenTo seen = platform::see_to_unfinished_saves(file);
    for (std::string& notice : seen.notes) {
      result_.say(Folder::exchange, {Severity::note, "", 0, std::move(notice)});
    }
    if (seen.failure) {
      detail = seen.detail;
      return seen.failure;
    }
    return platform::read_regular_file(file, kLargestFile, bytes, detail);
  }

  ListReading read_file(const ReadList& read) {
    std::string bytes;
    std::string detail;
    platform::Failure failed = read_csv(read.file, bytes, detail);
    std::string problem;
    if (failed) {
      problem = "cannot be read: " +
                (detail.empty() ? std::string(platform::failure_words(failed)) : detail) +
                " (failure " + std::to_string(failed) + ")";
    } else if (bytes.size() > kLargestFile) {
      problem = "cannot be read: larger than any list of a job (" +
                std::to_string(kLargestFile >> 20) + " MB)";
    }
    if (!problem.empty()) {
      result_.refuse(Folder::exchange, {Severity::fault, read.file, 0, problem});
      return {};
    }
    ListReading reading = read_list(bytes, *read.list, read.file);
    result_.refuse_all(Folder::exchange, reading.refusals);
    return reading;
  }

  void tell_fits(const Group& group, common::ProgramFrame& frame) {
    if (!group.present) return;
    for (const Finding& finding : fit_findings(group.all(), frame.messages().fit_notices)) {
      result_.say(Folder::exchange, finding);
    }
  }

  // The cases BRISKAN drops when it files, as it drops them, and the cases after them move
  // down.
  void tell_dropped_cases(const ReadList& cases, const briskan::LoadCaseSet& set) {
    briskan::LoadCaseSet filed = set;
    for (int number : filed.drop_empty_cases()) {
      auto record = std::ranges::find(cases.reading.records, number, &ListRecord::load_case);
      int line = record == cases.reading.records.end() ? 0 : record->line;
      result_.say(Folder::exchange,
                  {Severity::fault, cases.file, line,
                   "load case " + std::to_string(number) +
                       " has no loads: it is dropped as BRISKAN drops it when it files, and "
                       "the cases after it move down a place"});
    }
  }

  // Each data file by its program's writer, all of them saved together; false when one was
  // refused, and then none is written.
  bool write(const Group& mesh, const Group& loads, const Group& properties,
             const tarvelo::MeshRecords& mesh_records, briskan::LoadCaseSet& load_cases,
             const quendol::PropertyRecords& property_records) {
    std::vector<WrittenFile> holds;
    common::ProgramFrame* writing = nullptr;
    try {
      if (mesh.present) {
        writing = &mesh_frame_;
        tarvelo::NodeList order{};
        tarvelo::fill_identity(order, mesh_records.nodes.count());
        tarvelo::write_mesh_file(mesh_frame_, mesh_records, order);
        holds.push_back({writing->data_file_name(),
                         jobcheck::counted(mesh_records.nodes.count(), "node") + " and " +
                             jobcheck::counted(mesh_records.members.count(), "member")});
      }
      if (loads.present) {
        writing = &briskan_.frame();
        briskan::write_load_file(briskan_.frame(), load_cases);
        holds.push_back({writing->data_file_name(), load_summary(load_cases)});
      }
      if (properties.present) {
        writing = &quendol_.frame();
        quendol::write_property_file(quendol_.frame(), property_records);
        holds.push_back({writing->data_file_name(),
                         jobcheck::counted(property_records.count(), "property record")});
      }
    } catch (const common::UnattendedFailure& failed) {
      result_.refuse(Folder::job,
                     {Severity::fault, writing->data_file_name(), 0,
                      write_failure(failed.code, failed.step, disk_.take_failure_detail())});
      return false;
    }
    return tell_commit(result_, Folder::job, holds, disk_.commit());
  }

  static std::string load_summary(const briskan::LoadCaseSet& cases) {
    int node_loads = 0, member_loads = 0;
    for (int c = 1; c <= cases.case_count(); ++c) {
      node_loads += cases.slot(c).node_loads.count();
      member_loads += cases.slot(c).member_loads.count();
    }
    return jobcheck::counted(cases.case_count(), "load case") + ", " +
           jobcheck::counted(node_loads, "node load") + " and " +
           jobcheck::counted(member_loads, "member load");
  }

  const common::LaunchBlock& block_;
  fs::path exchange_folder_;
  platform::FileDisk files_;
  platform::StagedDisk disk_{files_};
  jobcheck::UnattendedPc machine_;
  common::ProgramFrame mesh_frame_{machine_.pc(), tarvelo::tarvelo_traits()};
  briskan::Briskan briskan_{machine_.pc()};
  quendol::Quendol quendol_{machine_.pc()};
  ExchangeResult result_;
};

}  // namespace

ExchangeResult import_job(const fs::path& job_folder, const common::LaunchBlock& block,
                          const fs::path& exchange_folder) {
  return Importer(job_folder, block, exchange_folder).run(job_folder);
}

}  // namespace exchange
