// The number text of single-precision values, and a value brought into its field: where its
// number text fits, and where a shorter text must be found.
#include <benchmark/benchmark.h>

#include <bit>
#include <cstdint>
#include <vector>

#include "common/text/fit_number.h"
#include "common/text/number_text.h"

namespace {

// A spread of values over the whole range, from the subnormal to the largest.
std::vector<float> spread_values() {
  std::vector<float> values;
  for (std::uint32_t bits = 1; bits < 0x7F800000; bits += 0x7F800000 / 4096) {
    values.push_back(std::bit_cast<float>(bits));
  }
  return values;
}

void BM_NumberTextSpread(benchmark::State& state) {
  std::vector<float> values = spread_values();
  for (auto _ : state) {
    for (float value : values) benchmark::DoNotOptimize(common::number_text(value));
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * values.size()));
}

// Values as a data file holds them.
void BM_NumberTextFileValues(benchmark::State& state) {
  const float values[] = {1.5f,     78.5f,      2.1e8f,      8.1e7f, .00781f,   5.696e-5f,
                          120,      -12.25f,    1234567,     0.1f,   2.003e-5f, 5.93e-7f,
                          1.0f / 3, 9999999.5f, 12345685.0f, 1e-8f};
  for (auto _ : state) {
    for (float value : values) benchmark::DoNotOptimize(common::number_text(value));
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * std::size(values)));
}

struct Fit {
  double value;
  int width;
};

void fit_each(benchmark::State& state, const std::vector<Fit>& fits) {
  for (auto _ : state) {
    for (const Fit& fit : fits) benchmark::DoNotOptimize(common::fit_real(fit.value, fit.width));
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * fits.size()));
}

void BM_FitRealThatFits(benchmark::State& state) {
  fit_each(state, {{10.5, 8}, {123456.7, 8}, {2.1e11, 8}, {1.5e-10, 7}, {78.5, 7}, {0.00781, 10}});
}

// Values changed to fit, or kept in a text without the sign blank or with fewer digits.
void BM_FitRealChangedToFit(benchmark::State& state) {
  fit_each(state, {{12345678, 7},
                   {1.23456789e11, 8},
                   {-12345.67, 8},
                   {123.456, 6},
                   {1e10, 3},
                   {1e-10, 3},
                   {1e39, 10},
                   {8.35696e-05, 10}});
}

BENCHMARK(BM_NumberTextSpread);
BENCHMARK(BM_NumberTextFileValues);
BENCHMARK(BM_FitRealThatFits);
BENCHMARK(BM_FitRealChangedToFit);

}  // namespace

BENCHMARK_MAIN();
