// Statements per second of the dispatcher.

#include "assembler.h"

#include <benchmark/benchmark.h>

using namespace kiv;
using namespace kiv::test;

namespace {

// Must stay a multiple of 4: the bodies are built in passes of two and of four statements, and a
// remainder lost in the division would make the reported rate too high.
constexpr int StatementsPerProcedure = 1000;

void reportRate(benchmark::State& state, std::int64_t statementsPerRun)
{
    // kIsRate makes the library divide this total by the measured time, so the value given is the
    // count over all iterations: 200 iterations of 1000 statements pass 200,000.
    state.counters["statements/s"] = benchmark::Counter(static_cast<double>(statementsPerRun * state.iterations()), benchmark::Counter::kIsRate);
}

void NumericAssignments(benchmark::State& state)
{
    Machine m;
    const int x = m.numberVariable("x");
    const int y = m.numberVariable("y");
    Code body;
    for (int i = 0; i < StatementsPerProcedure / 2; ++i) {
        body += NumAssign(V(x), { V(x), Add, N(1), Mul, N(2) });
        body += NumAssign(V(y), { Open, V(x), Sub, L(0), Close, Div, N(3) });
    }
    // Building and installing the body before the state loop keeps both out of the measured time.
    m.install({ { 10, body } });
    for (auto _ : state) {
        m.engine.RunProcedure(10, 1);
        benchmark::DoNotOptimize(m.number(y));
    }
    reportRate(state, StatementsPerProcedure);
}
BENCHMARK(NumericAssignments);

void TextOperations(benchmark::State& state)
{
    Machine m;
    const int s = m.textVariable("s$");
    const int n = m.numberVariable("n");
    Code body;
    // Four statements a pass, so 250 passes give the 1000 that reportRate is told.
    for (int i = 0; i < StatementsPerProcedure / 4; ++i) {
        body += TextAssign(V(s), 'X', T("bonjour ") + T("le monde"));
        body += TextAssign(V(s), 'M', {});
        body += TextAssign(V(s), 'H', T("MONDE") + T("soleil"));
        body += TextAssign(V(s), 'R', N(1) + T("sol") + N(1) + V(n));
    }
    m.install({ { 10, body } });
    for (auto _ : state) {
        m.engine.RunProcedure(10, 1);
        benchmark::DoNotOptimize(m.number(n));
    }
    reportRate(state, StatementsPerProcedure);
}
BENCHMARK(TextOperations);

} // namespace
