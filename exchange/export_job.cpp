#include "exchange/export_job.h"

#include <string>
#include <vector>

#include "exchange/cells.h"
#include "exchange/exchange_lists.h"
#include "exchange/list_writing.h"
#include "jobcheck/check_report.h"
#include "jobcheck/job_files.h"
#include "platform/files/file_disk.h"
#include "platform/files/staged_disk.h"

namespace exchange {
namespace {

// A CSV file to write and what it holds: "10 nodes".
struct CsvFile {
  std::string name;
  std::string bytes;
  std::string holds;
};

CsvFile csv_file(std::string_view base, const ExchangeList& list, const ListWriter& writer) {
  return CsvFile{csv_name(base, list), writer.bytes(), jobcheck::counted(writer.rows(), list.word)};
}

std::vector<CsvFile> mesh_files(std::string_view base, const tarvelo::MeshRecords& mesh) {
  ListWriter nodes(node_list());
  nodes.records(mesh.nodes);
  ListWriter members(member_list());
  members.records(mesh.members);
  return {csv_file(base, node_list(), nodes), csv_file(base, member_list(), members)};
}

std::vector<CsvFile> load_files(std::string_view base, const briskan::LoadCaseSet& cases) {
  ListWriter load_cases(load_case_list());
  ListWriter node_loads(node_load_list());
  ListWriter member_loads(member_load_list());
  for (int c = 1; c <= cases.case_count(); ++c) {
    const briskan::LoadCase& load_case = cases.slot(c);
    load_cases.row({std::to_string(c), weight_cell(load_case.members_weight)});
    node_loads.records(load_case.node_loads, c);
    member_loads.records(load_case.member_loads, c);
  }
  return {csv_file(base, load_case_list(), load_cases),
          csv_file(base, node_load_list(), node_loads),
          csv_file(base, member_load_list(), member_loads)};
}

std::vector<CsvFile> property_files(std::string_view base,
                                    const quendol::PropertyRecords& records) {
  ListWriter properties(property_list());
  properties.records(records);
  return {csv_file(base, property_list(), properties)};
}

// Takes down how a data file was read; true when its lists can be exported.
bool take_reading(ExchangeResult& result, const jobcheck::FileReading& file,
                  const std::vector<CsvFile>& files, const std::filesystem::path& exchange_folder) {
  if (file.state == jobcheck::FileState::missing) {
    result.tell(Folder::job, file.name, "no such file: none of its lists is exported");
    // Files of an earlier export would still be imported: the user is to know of them.
    for (const CsvFile& csv : files) {
      std::error_code error;
      if (std::filesystem::exists(exchange_folder / csv.name, error)) {
        result.tell(Folder::exchange, csv.name,
                    "left as it was, from before: the job has no " + file.name);
      }
    }
    return false;
  }
  for (const jobcheck::Finding& problem : file.problems) {
    if (file.usable()) {
      result.say(Folder::job, problem);
    } else {
      result.refuse(Folder::job, problem);
    }
  }
  return file.usable();
}

void write_files(ExchangeResult& result, const std::vector<CsvFile>& files,
                 const std::filesystem::path& exchange_folder) {
  platform::FileDisk folder(exchange_folder);
  platform::StagedDisk disk(folder);
  for (const CsvFile& file : files) {
    if (platform::Failure failed = disk.write_whole(file.name, file.bytes))
      result.refuse(Folder::exchange, {jobcheck::Severity::fault, file.name, 0,
                                       write_failure(failed, 0, disk.take_failure_detail())});
  }
  if (result.refused) return;
  platform::StagedDisk::Commit commit = disk.commit();
  std::vector<WrittenFile> written;
  for (const CsvFile& file : files) written.push_back({file.name, file.holds});
  tell_commit(result, Folder::exchange, written, commit);
}

}  // namespace

ExchangeResult export_job(const std::filesystem::path& job_folder, const common::LaunchBlock& block,
                          const std::filesystem::path& exchange_folder) {
  std::string base(block.base_name());
  jobcheck::MeshReading mesh = jobcheck::read_mesh(job_folder, block);
  jobcheck::LoadReading loads = jobcheck::read_loads(job_folder, block);
  jobcheck::PropertyReading properties = jobcheck::read_properties(job_folder, block);

  ExchangeResult result;
  std::vector<CsvFile> files;
  auto take = [&](const jobcheck::FileReading& file, std::vector<CsvFile> lists) {
    if (take_reading(result, file, lists, exchange_folder)) {
      files.insert(files.end(), lists.begin(), lists.end());
    }
  };
  take(mesh.file, mesh_files(base, mesh.mesh));
  take(loads.file, load_files(base, loads.cases));
  take(properties.file, property_files(base, properties.records));
  if (result.refused) return result;
  if (files.empty()) {
    result.refuse(Folder::job,
                  {jobcheck::Severity::fault, "", 0,
                   "nothing to export: the job has none of its files " + mesh.file.name + ", " +
                       loads.file.name + " and " + properties.file.name});
    return result;
  }
  write_files(result, files, exchange_folder);
  return result;
}

}  // namespace exchange
