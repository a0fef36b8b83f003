// Reading the level tables: every start checks all three (career, race, rescue) before anything
// runs, so their parse is part of every start-up. The whole read per table, the general JSON
// library alone, and the tables' own reader alone.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "content/levels/JsonDocument.h"
#include "content/levels/LevelTableLoader.h"

namespace {

const char* const kTables[] = {"career.json", "race.json", "rescue.json"};

std::string text(int i) {
    std::ifstream in(std::string(SKYHOP_DATA_DIR) + "/" + kTables[i], std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void BM_ParseLevelTable(benchmark::State& state) {
    const std::string t = text(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        content::LevelTableResult r = content::parseLevelTable(t, kTables[state.range(0)]);
        if (!r.ok()) state.SkipWithError(r.error.text().c_str());
        benchmark::DoNotOptimize(r);
    }
    state.SetLabel(kTables[state.range(0)]);
}
BENCHMARK(BM_ParseLevelTable)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

void BM_JsonOnly(benchmark::State& state) {
    const std::string t = text(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(nlohmann::json::parse(t));
    state.SetLabel(kTables[state.range(0)]);
}
BENCHMARK(BM_JsonOnly)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// The tables' own reader, which the loader uses (the library above only explains refusals).
void BM_TableReaderOnly(benchmark::State& state) {
    const std::string t = text(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(content::JsonDocument::parse(t));
    state.SetLabel(kTables[state.range(0)]);
}
BENCHMARK(BM_TableReaderOnly)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
