/*
 * Wraps a cell in a signed container and unwraps it, with the stages supplied by a pipeline table.
 * Compression runs the transforms in order and then the arithmetic coder, all in place on one
 * cell; decompression checks the signature, then undoes the same stages backwards. A method byte
 * tells whether the payload went through them.
 */
#include "engine/container.h"

#include <iostream>

#include "cells/fatal.h"
#include "cells/utils.h"
#include "engine/bwt.h"

namespace {
constexpr std::uint32_t signatureSize = 8;
constexpr std::uint32_t headerSize = signatureSize + 1;
constexpr std::uint32_t largestStoredInput = 256;

enum Method : unsigned char { stored = 0, compressed = 1 };

class StageTimer {
public:
    explicit StageTimer(bool verbose) : verbose(verbose) { startTimer(verbose); }

    void lap(const char* label) {
        laps[taken] = lapTimer();
        labels[taken++] = label;
    }

    void report() const {
        if (!verbose) return;
        for (std::uint32_t i = 0; i < taken; ++i) std::cout << labels[i] << laps[i] << std::endl;
    }

private:
    // One lap for each of the three transforms and one for arithmetic coding.
    static constexpr std::uint32_t stageCount = 4;

    bool verbose;
    Mcell<long double> laps{"Timing Information", stageCount};
    std::array<const char*, stageCount> labels{};
    std::uint32_t taken = 0;
};

Method encodePayload(Bcell& cell, const Pipeline& pipeline, bool verbose) {
    // An input of 256 bytes is stored and leaves as 265, header included; one of 257 goes through
    // the stages.
    if (cell.getSize() <= largestStoredInput) return stored;

    StageTimer timer(verbose);
    for (const Pipeline::Transform& transform : pipeline.transforms) {
        (cell.*transform.forward)();
        timer.lap(transform.label);
    }
    if (!cell.tryArith()) {
        // So rare that undoing the transforms beats keeping a copy of every input.
        for (auto undo = pipeline.transforms.rbegin(); undo != pipeline.transforms.rend(); ++undo)
            (cell.*undo->inverse)();
        // The cell holds the input again, and no timings are printed.
        return stored;
    }
    timer.lap(pipeline.arithLabel);
    timer.report();
    return compressed;
}
}  // namespace

Bcell& compressContainer(Bcell& cell, const Pipeline& pipeline, bool verbose) {
    checkInputSize(cell, pipeline.maxInputSize);
    Bcell method("Compression Method ID", 1);
    // This rewrites the cell, so it has to finish before the parts are joined.
    method[0] = encodePayload(cell, pipeline, verbose);
    return cell = Bcell(pipeline.signature) + method + cell;
}

Bcell& decompressContainer(Bcell& cell, const Pipeline& pipeline, bool verbose) {
    if (cell.getSize() < signatureSize || cell.getULL(0) != pipeline.signature)
        fatal({pipeline.rejection});
    const unsigned char method = cell[signatureSize];
    // The method byte sits in the header, so it is read before this drops all nine bytes.
    cell.truncate(cell.getSize() - headerSize, headerSize);
    if (method == stored) return cell;

    StageTimer timer(verbose);
    cell.unarith();
    timer.lap(pipeline.unarithLabel);
    for (auto undo = pipeline.transforms.rbegin(); undo != pipeline.transforms.rend(); ++undo) {
        (cell.*undo->inverse)();
        timer.lap(undo->inverseLabel);
    }
    timer.report();
    return cell;
}
