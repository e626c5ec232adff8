// Ucell: a byte stream with big-endian integer access, files and CRC-32.
#pragma once

#include <cstdint>

#include "cells/gcell.h"
#include "cells/utils.h"

// Stream built on the list of Gcell: values are appended at the back and consumed from the front.
class Ucell : public Gcell<unsigned char> {
public:
    Ucell() = default;
    Ucell(const Gcell<unsigned char>& other);
    Ucell(const Ucell& other) = default;
    Ucell(Ucell&& other) noexcept = default;
    explicit Ucell(const char* filename);
    explicit Ucell(std::uint32_t value);
    explicit Ucell(std::uint64_t value);
    // Catches the 64-bit unsigned type that std::uint64_t is not; for std::uint64_t itself the
    // non-template constructor wins.
    explicit Ucell(Unsigned64 auto value) : Ucell(std::uint64_t{value}) {}
    ~Ucell() override = default;

    Ucell& operator=(const Gcell<unsigned char>& other);
    Ucell& operator=(const Ucell& other);
    Ucell& operator=(Ucell&& other) noexcept = default;
    // Replaces the content with the eight bytes of value; nothing is appended.
    Ucell& operator=(Unsigned64 auto value) { return *this = Ucell(value); }

    std::uint32_t consumeUL();
    std::uint64_t consumeULL();
    std::uint32_t readUL() const;
    std::uint32_t crc32() const;
    Ucell& writeFile(const char* filename);
};
