// Frame cost of the object model: stepping many updating components and building a template.
#include <benchmark/benchmark.h>

#include "engine/core/Runtime.h"
#include "engine/testing/Harness.h"

namespace {

// Update does a single multiply and add, so the measured time is mostly the engine's cost of
// reaching each component.
class Spinner : public engine::Component {
public:
    float angle = 0;
    void Update() override { angle += engine::Time::deltaTime() * 90.0f; }
};

void BM_StepTenThousandObjects(benchmark::State& state) {
    engine::testing::Harness h;
    for (int i = 0; i < 10000; ++i) engine::GameObject::Create("o")->AddComponent<Spinner>();
    // One untimed step takes the new objects' first-frame work out of the measurement.
    h.Step();
    for (auto _ : state) h.runtime().Step(1.0f / 60.0f);
}
BENCHMARK(BM_StepTenThousandObjects)->Unit(benchmark::kMicrosecond);

// Makes 200 nodes, 199 of them with a Spinner. Every tenth node becomes the parent of the next
// ones: n1 to n10 hang under Root, n11 to n20 under n10, and so on to n191 to n199 under n190, 20
// levels below the root.
engine::GameObject* Build200() {
    auto* root = engine::GameObject::Create("Root");
    engine::Transform* parent = root->transform();
    for (int i = 1; i < 200; ++i) {
        auto* go = engine::GameObject::Create("n" + std::to_string(i), parent);
        go->AddComponent<Spinner>();
        if (i % 10 == 0) parent = go->transform();
    }
    return root;
}

void BM_Instantiate200NodeTemplate(benchmark::State& state) {
    engine::testing::Harness h;
    engine::Template tpl(Build200);
    for (auto _ : state) {
        auto* go = engine::Instantiate(&tpl);
        engine::Destroy(go);
        // This step is timed as well, so the figure covers building the tree, destroying it and
        // one frame.
        h.runtime().Step(1.0f / 60.0f);
    }
}
BENCHMARK(BM_Instantiate200NodeTemplate)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
