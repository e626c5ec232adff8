// Mcell<DataType>: a named array of fixed size that owns its storage, copies
// deeply and checks every element access.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <list>
#include <new>
#include <string>
#include <type_traits>
#include <utility>

#include "cells/memory.h"

// Cold paths of the checks, shared by every instance. A bad access gets the freed report when
// the cell has no storage, else the access report.
[[noreturn]] void reportAccess(std::uint32_t index, const std::string& name, std::uint32_t size);
[[noreturn]] void reportTranscopy(const std::string& destName, std::uint32_t destSize,
                                  const std::string& srcName, std::uint32_t srcSize,
                                  std::uint32_t n, std::uint32_t srcStart, std::uint32_t destStart);
[[noreturn]] void reportShiftdown(const std::string& name, std::uint32_t size, std::uint32_t n,
                                  std::uint32_t start);
[[noreturn]] void reportFind();

inline constexpr std::uint32_t maxCellSize = 0xFFFFFFFF;

// Narrows a computed size to a cell size; fatal when no cell is that large.
std::uint32_t checkedCellSize(std::uint64_t size);

template <class DataType>
class Mcell {
public:
    Mcell() : name("Empty Default Mcell") {}
    Mcell(const std::string& cellName, std::uint32_t cellSize) { reinitialize(cellName, cellSize); }
    Mcell(const Mcell& other) {
        reinitialize(other.name, other.size);
        transcopy(other.size, 0, other, 0);
    }
    Mcell(Mcell&& other) noexcept
        : data(std::exchange(other.data, nullptr)),
          name(std::move(other.name)),
          size(std::exchange(other.size, 0)) {}
    virtual ~Mcell() { delete[] data; }

    Mcell& reinitialize(std::string cellName, std::uint32_t n) {
        delete[] data;
        data = nullptr;
        size = 0;
        name = std::move(cellName);
        if (n != 0) {
            const std::uint64_t bytes = std::uint64_t(n) * sizeof(DataType);
            if (bytes <= cellByteLimit) data = new (std::nothrow) DataType[n];
            if (data == nullptr) reportOutOfMemory();
            adviseHugePages(data, bytes);
            size = n;
        }
        return *this;
    }

    // Copies n elements of source from srcStart to destStart; the ranges may
    // overlap (source may be this cell).
    Mcell& transcopy(std::uint32_t n, std::uint32_t srcStart, const Mcell& source,
                     std::uint32_t destStart) {
        if (n == 0) return *this;
        if (srcStart >= source.size || std::uint64_t(srcStart) + n - 1 >= source.size ||
            destStart >= size || std::uint64_t(destStart) + n - 1 >= size)
            reportTranscopy(name, size, source.name, source.size, n, srcStart, destStart);
        const DataType* from = source.data + srcStart;
        if (&source == this && destStart > srcStart) {
            std::copy_backward(from, from + n, data + destStart + n);
        } else if (from != data + destStart) {
            std::copy(from, from + n, data + destStart);
        }
        return *this;
    }

    // Keeps the n elements that begin at start; the cell keeps its name.
    void truncate(std::uint32_t n, std::uint32_t start) {
        if (n > size / 2 && std::uint64_t(start) + n <= size) {
            // Dropping a header is not worth a second copy of a large cell.
            transcopy(n, start, *this, 0);
            size = n;
            return;
        }
        std::string kept = name;
        Mcell temporary("truncate() Temporary Mcell", n);
        temporary.transcopy(n, start, *this, 0);
        *this = std::move(temporary);
        name = std::move(kept);
    }

    DataType& operator[](std::uint32_t index) {
        checkIndex(index);
        return data[index];
    }
    const DataType& operator[](std::uint32_t index) const {
        checkIndex(index);
        return data[index];
    }

    void checkAllocated() const { checkIndex(0); }
    // A cell without storage has size 0, so one comparison makes both tests.
    void checkIndex(std::uint32_t index) const {
        if (index >= size) [[unlikely]]
            reportAccess(index, name, size);
    }

    Mcell& operator=(const Mcell& other) {
        if (&other == this) return *this;
        reinitialize(other.name, other.size);
        return transcopy(other.size, 0, other, 0);
    }
    Mcell& operator=(Mcell&& other) noexcept {
        if (&other == this) return *this;
        delete[] data;
        data = std::exchange(other.data, nullptr);
        name = std::move(other.name);
        size = std::exchange(other.size, 0);
        return *this;
    }
    Mcell& operator=(const std::list<DataType>& values) {
        reinitialize("STL List", checkedCellSize(values.size()));
        std::uint32_t i = 0;
        for (const DataType& value : values) (*this)[i++] = value;
        return *this;
    }

    // Concatenation, named after the left operand.
    Mcell operator+(const Mcell& other) const {
        Mcell result(name, checkedCellSize(std::uint64_t(size) + other.size));
        result.transcopy(size, 0, *this, 0);
        result.transcopy(other.size, 0, other, size);
        return result;
    }

    std::uint32_t find(const DataType& value) const {
        if constexpr (std::is_same_v<DataType, unsigned char>) {
            if (const void* hit = size != 0 ? std::memchr(data, value, size) : nullptr)
                return std::uint32_t(static_cast<const DataType*>(hit) - data);
        } else {
            if (const DataType* hit = std::find(begin(), end(), value); hit != end())
                return std::uint32_t(hit - data);
        }
        reportFind();
    }

    // Moves elements start .. start+n-1 one place towards the end.
    Mcell& shiftdown(std::uint32_t n, std::uint32_t start) {
        if (start >= size || std::uint64_t(start) + n >= size)
            reportShiftdown(name, size, n, start);
        std::copy_backward(data + start, data + start + n, data + start + n + 1);
        return *this;
    }

    Mcell& fill(const DataType& value) {
        std::fill(data, data + size, value);
        return *this;
    }

    std::uint32_t getSize() const { return size; }
    const std::string& getName() const { return name; }
    void setName(std::string cellName) { name = std::move(cellName); }

    // Whole-cell iteration, which cannot leave the bounds.
    DataType* begin() { return data; }
    DataType* end() { return data + size; }
    const DataType* begin() const { return data; }
    const DataType* end() const { return data + size; }

protected:
    DataType* data = nullptr;
    std::string name;
    std::uint32_t size = 0;
};
