// Cost of making a landscape: generating its layout from the seed, and building its scene
// (meshes, colliders, effects) as a level's additive load does; one ground chunk's mesh at each
// level of its distance detail, as the first frame that draws it at that distance makes it.
// Also the level-table loader.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include "content/landscape/LandscapeBuilder.h"
#include "content/landscape/LandscapeCatalog.h"
#include "content/landscape/LandscapeGenerator.h"
#include "content/landscape/LandscapeLibrary.h"
#include "content/landscape/TerrainGeometry.h"
#include "content/levels/LevelTableLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace {

void BM_GenerateLayout(benchmark::State& state) {
    const content::LandscapeParams& p = content::LandscapeCatalog::all()[static_cast<size_t>(state.range(0))];
    state.SetLabel(p.name);
    for (auto _ : state)
        benchmark::DoNotOptimize(content::LandscapeGenerator::generate(p));
}
BENCHMARK(BM_GenerateLayout)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

void BM_BuildLandscapeScene(benchmark::State& state) {
    const content::LandscapeParams& p = content::LandscapeCatalog::all()[static_cast<size_t>(state.range(0))];
    state.SetLabel(p.name);
    engine::Runtime rt;
    auto layout = content::LandscapeLibrary::layout(p.name);
    for (auto _ : state) {
        engine::GameObject& root = content::LandscapeBuilder::build(layout);
        state.PauseTiming();
        engine::GameObject::destroy(&root);
        rt.advanceFrames(1);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildLandscapeScene)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

// Every chunk of the landscape made at one level (range(1)); the time is per chunk.
void BM_GroundChunkMesh(benchmark::State& state) {
    const content::LandscapeParams& p = content::LandscapeCatalog::all()[static_cast<size_t>(state.range(0))];
    auto layout = content::LandscapeLibrary::layout(p.name);
    const auto details = content::TerrainGeometry::details(layout->look);
    const size_t level = std::min(static_cast<size_t>(state.range(1)), details.size() - 1);
    const content::TerrainGeometry::Detail d = details[level];
    state.SetLabel(p.name + " step " + std::to_string(d.step) + " from " + std::to_string(int(d.from)) +
                   " m");
    const int n = content::TerrainGeometry::chunksPerSide(layout->terrain);
    long triangles = 0;
    for (auto _ : state)
        for (int cz = 0; cz < n; ++cz)
            for (int cx = 0; cx < n; ++cx) {
                const content::MeshData m =
                    content::TerrainGeometry::chunk(*layout, cx, cz, d.step, d.maxError);
                triangles += m.triangleCount();
                benchmark::DoNotOptimize(m.indices.data());
            }
    state.SetItemsProcessed(int64_t(state.iterations()) * n * n);
    state.counters["triangles"] = double(triangles) / double(state.iterations());
}
BENCHMARK(BM_GroundChunkMesh)
    ->ArgsProduct({benchmark::CreateDenseRange(0, 4, 1), benchmark::CreateDenseRange(0, 4, 1)})
    ->Unit(benchmark::kMillisecond);

void BM_ParseCareerTable(benchmark::State& state) {
    std::ifstream in(std::string(SKYHOP_DATA_DIR) + "/career.json");
    std::ostringstream s;
    s << in.rdbuf();
    std::string text = s.str();
    for (auto _ : state)
        benchmark::DoNotOptimize(content::parseLevelTable(text, "career.json"));
}
BENCHMARK(BM_ParseCareerTable)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
