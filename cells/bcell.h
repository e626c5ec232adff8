// Bcell: the byte cell on which every stage of every pipeline works in place.
// The class is declared here whole; each folder defines its own members.
#pragma once

#include <cstdint>
#include <cstdio>
#include <list>
#include <string>
#include <utility>

#include "cells/gcell.h"
#include "cells/mcell.h"
#include "cells/utils.h"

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
    explicit Bcell(Unsigned64 auto value) : Bcell(std::uint64_t{value}) {}
    explicit Bcell(const Mcell<bool>& bits);
    explicit Bcell(const char* filename);
    ~Bcell() override = default;

    Bcell& operator=(std::uint64_t value);
    Bcell& operator=(const Mcell<unsigned char>& other);
    Bcell& operator=(Mcell<unsigned char>&& other) noexcept;
    Bcell& operator=(const Bcell& other) = default;
    Bcell& operator=(Bcell&& other) noexcept = default;
    Bcell& operator=(const std::list<unsigned char>& bytes);
    Bcell& operator=(const Mcell<bool>& bits);

    void setBit(std::uint32_t position, bool bit);
    bool getBit(std::uint32_t position) const;
    std::uint32_t getUL(std::uint32_t position) const;
    std::uint64_t getULL(std::uint32_t position) const;
    Mcell<std::uint32_t> getFrequencies() const;
    Gcell<unsigned char> getGcell() const;
    void print() const;

    // cells/: whole files.
    Bcell& readFile(FILE* stream);
    Bcell& writeFile(const char* filename);
    Bcell& writeFile(FILE* stream);

    // engine/: the stree container; verbose prints the time each stage took.
    Bcell& compressStree(bool verbose);
    Bcell& decompressStree(bool verbose);

    // engine/: Burrows-Wheeler transform by suffix tree.
    Bcell& bwtStree();
    Bcell& unbwtStree();

    // engine/: move-to-front and MTF-2.
    Bcell& mtf();
    Bcell& unmtf();
    Bcell& mtf2();
    Bcell& unmtf2();

    // engine/: zero-length codes, and the writers of one run's digit string.
    Bcell& zleWheeler();
    Bcell& unzleWheeler();
    Bcell& zle();
    Bcell& unzle();
    Bcell& zle1();
    Bcell& unzle1();
    Bcell& zleWheelerN(int base);
    Bcell& unzleWheelerN(int base);
    static void encodeLength(Gcell<unsigned char>& out, std::uint32_t length);
    static void encodeLength1(Gcell<unsigned char>& out, std::uint32_t length);
    static void encodeLengthWheeler(std::list<unsigned char>& out, std::uint32_t length);
    static void encodeLengthWheelerN(Gcell<unsigned char>& out, std::uint32_t length,
                                     std::uint32_t base);

    // engine/: arithmetic coding. A few inputs have no code: tryArith then returns false and
    // leaves the cell as it was, while arith is fatal.
    Bcell& arith();
    [[nodiscard]] bool tryArith();
    Bcell& unarith();

    // sarray/: the sarray container and its stages.
    Bcell& compressSarray(bool verbose);
    Bcell& decompressSarray(bool verbose);
    Bcell& bwtSarray();
    Bcell& unbwtSarray();
    Bcell& srle();
    Bcell& unsrle();
    Bcell& srle0();
    Bcell& unsrle0();
    Bcell& srle0a();
    Bcell& unsrle0a();

    // codecs/: static Huffman coder.
    struct Tree;
    Bcell& huff();
    Bcell& puff();
    void treefill(const Tree* node, unsigned char depth);

    // codecs/: CRC-32 and PNG pixel formats.
    std::uint32_t crc32() const;
    static unsigned char samplesPerPixel(unsigned char colortype);
    static void checkBitdepthAndColortype(unsigned char bitdepth, unsigned char colortype);
    static std::uint32_t bytesPerScanline(std::uint32_t width, unsigned char bitdepth,
                                          unsigned char colortype);
    static std::uint32_t bytesPerFilteredScanline(std::uint32_t width, unsigned char bitdepth,
                                                  unsigned char colortype);
    static std::uint32_t bytesPerFilteredImage(std::uint32_t width, std::uint32_t height,
                                               unsigned char bitdepth, unsigned char colortype);
    static unsigned char bytesPerPixel(unsigned char bitdepth, unsigned char colortype);
    static unsigned char paethPredictor(unsigned char a, unsigned char b, unsigned char c);
    Bcell& refilter(std::uint32_t width, std::uint32_t height, unsigned char bitdepth,
                    unsigned char colortype, int filter);
};
