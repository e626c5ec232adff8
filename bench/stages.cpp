// Micro-benchmarks of the stages: `stages [Google Benchmark options] FILE`. Each stage gets what
// the stages before it make of the file; rates are per byte of the file.
#include <benchmark/benchmark.h>

#include <initializer_list>
#include <iostream>

#include "cells/bcell.h"

namespace {
struct Stage {
    const char* name;
    Bcell& (Bcell::*run)();
};

// The suffix tree prints diagnostics, which would break up the table.
void runSilently(Bcell& cell, Stage stage) {
    // While failbit is set, the stream operators drop their output, so the stage itself needs no
    // quiet mode.
    std::cout.setstate(std::ios::failbit);
    (cell.*stage.run)();
    // The benchmark's result table goes to the same stream, so it has to work again before the
    // stage's figures are printed.
    std::cout.clear();
}

// The cell is taken by value because the loop turns it into the output of one stage after another,
// while the caller's file stays as it was for the next chain.
void registerChain(Bcell cell, std::initializer_list<Stage> stages) {
    // Must be read before the first stage changes the cell.
    const std::int64_t fileSize = cell.getSize();
    for (const Stage stage : stages) {
        // The benchmarks run after this function has returned, so the lambda must hold copies; its
        // cell is the input of this stage as it stands now.
        benchmark::RegisterBenchmark(stage.name, [=](benchmark::State& state) {
            for (auto _ : state) {
                state.PauseTiming();
                // A stage works in place, so a second iteration on the same cell would be fed the
                // first one's output.
                Bcell copy = cell;
                state.ResumeTiming();
                runSilently(copy, stage);
            }
            state.SetBytesProcessed(state.iterations() * fileSize);
        })->Unit(benchmark::kMillisecond);
        // Runs the stage once, unmeasured, to make the input of the next: codecs/puff captures
        // what huff wrote.
        runSilently(cell, stage);
    }
}
}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Initialize has removed the options it knows, which leaves the program name and FILE.
    if (argc != 2) {
        std::cout << "USAGE: stages [Google Benchmark options] FILE" << std::endl;
        return 2;
    }
    const Bcell file(argv[1]);
    registerChain(file, {{"stree/bwtStree", &Bcell::bwtStree},
                         {"stree/mtf2", &Bcell::mtf2},
                         {"stree/zleWheeler", &Bcell::zleWheeler},
                         {"stree/arith", &Bcell::arith},
                         {"stree/unarith", &Bcell::unarith},
                         {"stree/unzleWheeler", &Bcell::unzleWheeler},
                         {"stree/unmtf2", &Bcell::unmtf2},
                         {"stree/unbwtStree", &Bcell::unbwtStree}});
    registerChain(file, {{"sarray/bwtSarray", &Bcell::bwtSarray},
                         {"sarray/mtf2", &Bcell::mtf2},
                         {"sarray/srle0a", &Bcell::srle0a},
                         {"sarray/unsrle0a", &Bcell::unsrle0a},
                         {"sarray/unmtf2", &Bcell::unmtf2},
                         {"sarray/unbwtSarray", &Bcell::unbwtSarray}});
    registerChain(file, {{"codecs/huff", &Bcell::huff}, {"codecs/puff", &Bcell::puff}});
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
