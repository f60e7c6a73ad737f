// Each data file's reader and writer, and the launch block's, on a job at every limit, in
// bytes a second beside a floor: the same bytes with every number in them read by
// std::from_chars and nothing else done. The files are in memory; each read opens one and
// reads it through the same channel as a file on disk.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <charconv>
#include <fstream>
#include <string>

#include "briskan/briskan.h"
#include "briskan/load_file.h"
#include "common/launch_block.h"
#include "common/program_frame.h"
#include "quendol/property_file.h"
#include "quendol/quendol.h"
#include "tarvelo/mesh/mesh_file.h"
#include "tarvelo/mesh/tarvelo_traits.h"
#include "tests/benchmarks/job_at_limits.h"
#include "tests/support/disk_files.h"
#include "tests/support/memory_pc.h"
#include "tests/support/mesh_in_list_order.h"
#include "tests/support/program_run.h"
#include "tests/support/round_trip.h"
#include "tests/support/temp_folder.h"

namespace {

std::string file_at_limits(const std::string& extension) {
  test_support::TempFolder folder;
  benchmarks::write_job_at_limits(folder.path());
  return test_support::file_bytes(folder.path() / ("LIMITS." + extension));
}

// The file at the limits put in memory as the data file of the frame: its bytes.
std::string put_file_at_limits(test_support::StartedFrame& job, const std::string& extension) {
  std::string bytes = file_at_limits(extension);
  job.machine().disk().put(job.frame().data_file_name(), bytes);
  return bytes;
}

void count_bytes(benchmark::State& state, std::size_t size) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(size));
}

// The floor: every item that begins like a number read by from_chars, the rest passed over.
void read_numbers_only(benchmark::State& state, const std::string& bytes) {
  for (auto _ : state) {
    double sum = 0;
    const char* at = bytes.data();
    const char* end = at + bytes.size();
    while (at < end) {
      char c = *at;
      if (c == ' ' || c == ',' || c == '\r' || c == '\n') {
        ++at;
        continue;
      }
      const char* item_end = at;
      while (item_end < end && *item_end != ' ' && *item_end != ',' && *item_end != '\r' &&
             *item_end != '\n') {
        ++item_end;
      }
      double value = 0;
      std::from_chars(*at == '-' ? at + 1 : at, item_end, value);
      sum += value;
      at = item_end;
    }
    benchmark::DoNotOptimize(sum);
  }
  count_bytes(state, bytes.size());
}

// A data file of a program: how it is read and written, and the records it fills.
template <class Records>
struct DataFile {
  const char* extension;
  const common::ProgramTraits& (*traits)();
  void (*read)(common::ProgramFrame&, Records&);
  void (*write)(common::ProgramFrame&, Records&);
};

template <class Records>
void read_each_time(benchmark::State& state, const DataFile<Records>& file) {
  test_support::StartedFrame job(file.traits());
  const std::string bytes = put_file_at_limits(job, file.extension);
  Records records;
  for (auto _ : state) file.read(job.frame(), records);
  count_bytes(state, bytes.size());
}

template <class Records>
void write_each_time(benchmark::State& state, const DataFile<Records>& file) {
  test_support::StartedFrame job(file.traits());
  const std::string bytes = put_file_at_limits(job, file.extension);
  Records records;
  file.read(job.frame(), records);
  for (auto _ : state) file.write(job.frame(), records);
  count_bytes(state, bytes.size());
}

const DataFile<tarvelo::MeshRecords> kMeshFile{
    "MSH", tarvelo::tarvelo_traits,
    [](common::ProgramFrame& frame, tarvelo::MeshRecords& mesh) {
      tarvelo::read_mesh_file(frame, mesh);
    },
    [](common::ProgramFrame& frame, tarvelo::MeshRecords& mesh) {
      test_support::write_mesh_in_list_order(frame, mesh);
    }};
const DataFile<briskan::LoadCaseSet> kLoadFile{
    "LDS", briskan::briskan_traits,
    [](common::ProgramFrame& frame, briskan::LoadCaseSet& cases) {
      briskan::read_load_file(frame, cases);
    },
    [](common::ProgramFrame& frame, briskan::LoadCaseSet& cases) {
      briskan::write_load_file(frame, cases);
    }};
const DataFile<quendol::PropertyRecords> kPropertyFile{
    "PRP", quendol::quendol_traits,
    [](common::ProgramFrame& frame, quendol::PropertyRecords& records) {
      quendol::read_property_file(frame, records);
    },
    [](common::ProgramFrame& frame, quendol::PropertyRecords& records) {
      quendol::write_property_file(frame, records);
    }};

void BM_MeshFloor(benchmark::State& state) {
  read_numbers_only(state, file_at_limits("MSH"));
}
void BM_MeshRead(benchmark::State& state) {
  read_each_time(state, kMeshFile);
}
void BM_MeshWrite(benchmark::State& state) {
  write_each_time(state, kMeshFile);
}
void BM_LoadFloor(benchmark::State& state) {
  read_numbers_only(state, file_at_limits("LDS"));
}
void BM_LoadRead(benchmark::State& state) {
  read_each_time(state, kLoadFile);
}
void BM_LoadWrite(benchmark::State& state) {
  write_each_time(state, kLoadFile);
}
void BM_PropertyFloor(benchmark::State& state) {
  read_numbers_only(state, file_at_limits("PRP"));
}
void BM_PropertyRead(benchmark::State& state) {
  read_each_time(state, kPropertyFile);
}
void BM_PropertyWrite(benchmark::State& state) {
  write_each_time(state, kPropertyFile);
}

// A block whose every text fills its field but for the NUL that ends it.
common::LaunchBlock block_at_limits() {
  std::string job_name(common::LaunchBlock::kJobNameSize - 5, 'J');
  return *common::LaunchBlock::build(std::string(common::LaunchBlock::kOptionTextSize - 1, '4'),
                                     job_name.append(".JOB"),
                                     std::string(common::LaunchBlock::kSpareTextSize - 1, 'S'),
                                     std::string(common::LaunchBlock::kSpareTextSize - 1, 'T'));
}

// The block at the limits in a file of the folder; its path.
std::string block_file(const test_support::TempFolder& folder) {
  std::string path = (folder.path() / "BLOCK").string();
  common::LaunchBlock block = block_at_limits();
  const common::LaunchBlock::Bytes& bytes = block.bytes();
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  return path;
}

// The block has no numbers: its floor is the file read in one go.
void BM_LaunchBlockFloor(benchmark::State& state) {
  test_support::TempFolder folder;
  std::string path = block_file(folder);
  for (auto _ : state) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    common::LaunchBlock::Bytes read{};
    benchmark::DoNotOptimize(::read(fd, read.data(), read.size()));
    ::close(fd);
  }
  count_bytes(state, common::LaunchBlock::kSize);
}
void BM_LaunchBlockRead(benchmark::State& state) {
  test_support::TempFolder folder;
  std::string path = block_file(folder);
  for (auto _ : state) {
    common::CommandTail tail = common::read_command_tail(path);
    benchmark::DoNotOptimize(tail.block->option_digit());
    benchmark::DoNotOptimize(tail.block->base_name());
    benchmark::DoNotOptimize(tail.block->spare_text_2());
  }
  count_bytes(state, common::LaunchBlock::kSize);
}
void BM_LaunchBlockWrite(benchmark::State& state) {
  common::LaunchBlock block = block_at_limits();
  std::string option(block.option_text()), spare_1(block.spare_text_1()),
      spare_2(block.spare_text_2());
  std::string job_name(block.job_name_field());
  job_name.resize(job_name.find('\0'));
  for (auto _ : state) {
    benchmark::DoNotOptimize(common::LaunchBlock::build(option, job_name, spare_1, spare_2));
  }
  count_bytes(state, common::LaunchBlock::kSize);
}

BENCHMARK(BM_MeshFloor);
BENCHMARK(BM_MeshRead);
BENCHMARK(BM_MeshWrite);
BENCHMARK(BM_LoadFloor);
BENCHMARK(BM_LoadRead);
BENCHMARK(BM_LoadWrite);
BENCHMARK(BM_PropertyFloor);
BENCHMARK(BM_PropertyRead);
BENCHMARK(BM_PropertyWrite);
BENCHMARK(BM_LaunchBlockFloor);
BENCHMARK(BM_LaunchBlockRead);
BENCHMARK(BM_LaunchBlockWrite);

}  // namespace

BENCHMARK_MAIN();
