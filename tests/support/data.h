// Test inputs, and conversions between cells and byte vectors.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cells/bcell.h"

using Bytes = std::vector<unsigned char>;
using Stage = Bcell& (Bcell::*)();

Bytes hex(std::string_view digits);  // blanks are ignored
Bytes ascii(std::string_view text);
Bytes join(std::initializer_list<Bytes> parts);
Bytes bigEndian64(std::uint64_t value);
// The same bytes on every machine, each below `alphabet`.
Bytes randomBytes(std::size_t size, unsigned alphabet = 256, unsigned seed = 1);
// Lines of made-up words, some far commoner than others; the same on every machine.
Bytes generatedText(std::size_t size);
// Text, noise and a long run: the input on which formats are pinned.
Bytes mixedData();
// 0, 1, ..., 255, 0, 1, ...
Bytes allValues(std::size_t size = 256);

Bcell cellOf(const Bytes& bytes);  // named "Test"
Bytes bytesOf(const Mcell<unsigned char>& cell);
Bytes bytesOf(const Gcell<unsigned char>& queue);
Bytes after(Stage stage, const Bytes& input);

struct Sample {
    std::string name;
    Bytes bytes;
};
// Awkward inputs of two bytes or more: runs, periods, extreme values, small and full alphabets,
// text.
std::vector<Sample> generatedSamples();
// The real files, relative to the corpus folder.
std::vector<std::string> corpusNames();
std::string corpusPath(const std::string& name);
// Begins a test on the real files. Only a missing folder skips it; a missing file fails it.
#define SKIP_WITHOUT_CORPUS()                        \
    if (!std::filesystem::exists(TOLVEK_CORPUS_DIR)) \
    GTEST_SKIP() << "there is no folder " TOLVEK_CORPUS_DIR
// A file of the fuzzers' corpus, such as "puff/valid-text".
std::string fuzzCorpusPath(const std::string& name);

// Expects every generated sample, and the empty and one-byte inputs if the stages take them, to
// come back unchanged.
void expectRoundTrips(Stage forward, Stage inverse, std::size_t minSize = 0);

// Expects every proper prefix of a coded cell to be refused: as damaged, once its header is whole.
void expectCutsRefused(const std::function<void(Bcell&)>& decode, const Bytes& coded,
                       std::size_t headerSize);

// For stages whose cell begins with a 64-bit field: expects each first to code to its second and
// back, and the names that the stages leave.
void expectKnownCells(Stage forward, Stage inverse, const std::string& decodedName,
                      std::span<const std::pair<Bytes, Bytes>> cases);
