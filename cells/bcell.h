// Bcell: the byte cell on which every stage of every pipeline works in place.
// The class is declared here whole; each folder defines its own members.
#pragma once

#include <cstdint>
#include <cstdio>
#include <list>
#include <string>

#include "cells/gcell.h"
#include "cells/mcell.h"

class Bcell : public Mcell<unsigned char> {
public:
    // cells/: construction, conversions, bit and integer access.
    Bcell() = default;
    Bcell(const std::string& name, std::uint32_t size);
    Bcell(const Mcell<unsigned char>& other);
    Bcell(Mcell<unsigned char>&& other) noexcept : Mcell<unsigned char>(std::move(other)) {}
    Bcell(const Bcell& other) = default;
    Bcell(Bcell&& other) noexcept = default;
    explicit Bcell(std::uint64_t value);
    explicit Bcell(const Mcell<bool>& bits);
    explicit Bcell(const char* filename);
    ~Bcell() override = default;

    Bcell& operator=(std::uint64_t value);
    Bcell& operator=(const Mcell<unsigned char>& other);
    Bcell& operator=(Mcell<unsigned char>&& other) noexcept;
    Bcell& operator=(const Bcell& other);
    Bcell& operator=(Bcell&& other) noexcept;
    Bcell& operator=(const std::list<unsigned char>& bytes);
    Bcell& operator=(const Mcell<bool>& bits);

    void setBit(std::uint32_t position, bool bit);
    bool getBit(std::uint32_t position);
    std::uint32_t getUL(std::uint32_t position);
    std::uint64_t getULL(std::uint32_t position);
    Mcell<std::uint32_t> getFrequencies();
    Gcell<unsigned char> getGcell();
    void print();

    // cells/: whole files.
    Bcell& readFile(FILE* stream);
    Bcell& writeFile(const char* filename);
    Bcell& writeFile(FILE* stream);

    // engine/: Burrows-Wheeler transform by suffix tree.

    // engine/: move-to-front and MTF-2.

    // engine/: zero-length codes.

    // engine/: arithmetic coding.

    // engine/: the stree container.

    // sarray/: suffix-array pipeline and its stages.

    // codecs/: static Huffman coder.
    struct Tree;

    // codecs/: CRC-32 and PNG pixel formats.
};
