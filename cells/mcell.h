// Mcell<DataType>: a named array of fixed size that owns its storage, copies
// deeply and checks every element access.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <list>
#include <string>
#include <type_traits>
#include <utility>

// Cold paths of the checked access, shared by every instance.
[[noreturn]] void reportFreed(const std::string& name, std::uint32_t size);
[[noreturn]] void reportAccess(std::uint64_t index, const std::string& name, std::uint32_t size);
[[noreturn]] void reportTranscopy(const std::string& destName, std::uint32_t destSize,
                                  const std::string& srcName, std::uint32_t srcSize,
                                  std::uint32_t n, std::uint32_t srcStart, std::uint32_t destStart);
[[noreturn]] void reportShiftdown(const std::string& name, std::uint32_t size, std::uint32_t n,
                                  std::uint32_t start);
[[noreturn]] void reportFind();

// Bytes that one cell may hold at most; larger cells take the out-of-memory
// path. Unlimited unless a build (the fuzzers) lowers it.
extern std::uint64_t cellByteLimit;
[[noreturn]] void reportOutOfMemory();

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
            if (std::uint64_t(n) * sizeof(DataType) > cellByteLimit) reportOutOfMemory();
            data = new DataType[n];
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
        if constexpr (std::is_trivially_copyable_v<DataType>) {
            std::memmove(data + destStart, source.data + srcStart,
                         std::size_t(n) * sizeof(DataType));
        } else if (data + destStart <= source.data + srcStart) {
            std::copy(source.data + srcStart, source.data + srcStart + n, data + destStart);
        } else {
            std::copy_backward(source.data + srcStart, source.data + srcStart + n,
                               data + destStart + n);
        }
        return *this;
    }

    // Keeps the n elements that begin at start; the cell keeps its name.
    void truncate(std::uint32_t n, std::uint32_t start) {
        std::string kept = name;
        Mcell temporary("truncate() Temporary Mcell", n);
        temporary.transcopy(n, start, *this, 0);
        *this = std::move(temporary);
        name = std::move(kept);
    }

    DataType& operator[](std::uint32_t index) {
        if (data == nullptr) reportFreed(name, size);
        if (index >= size) reportAccess(index, name, size);
        return data[index];
    }
    const DataType& operator[](std::uint32_t index) const {
        if (data == nullptr) reportFreed(name, size);
        if (index >= size) reportAccess(index, name, size);
        return data[index];
    }

    void checkAllocated() const {
        if (data == nullptr) reportFreed(name, size);
    }
    void checkIndex(std::uint32_t index) const {
        checkAllocated();
        if (index >= size) reportAccess(index, name, size);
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
        reinitialize("STL List", std::uint32_t(values.size()));
        std::uint32_t i = 0;
        for (const DataType& value : values) (*this)[i++] = value;
        return *this;
    }

    // Concatenation, named after the left operand.
    Mcell operator+(const Mcell& other) const {
        if (std::uint64_t(size) + other.size > 0xFFFFFFFFu) reportOutOfMemory();
        Mcell result(name, size + other.size);
        result.transcopy(size, 0, *this, 0);
        result.transcopy(other.size, 0, other, size);
        return result;
    }

    std::uint32_t find(const DataType& value) const {
        for (std::uint32_t i = 0; i < size; ++i)
            if (data[i] == value) return i;
        reportFind();
    }

    // Moves elements start .. start+n-1 one place towards the end.
    Mcell& shiftdown(std::uint32_t n, std::uint32_t start) {
        if (start >= size || std::uint64_t(start) + n >= size)
            reportShiftdown(name, size, n, start);
        if constexpr (std::is_trivially_copyable_v<DataType>) {
            std::memmove(data + start + 1, data + start, std::size_t(n) * sizeof(DataType));
        } else {
            std::copy_backward(data + start, data + start + n, data + start + n + 1);
        }
        return *this;
    }

    Mcell& fill(const DataType& value) {
        std::fill(data, data + size, value);
        return *this;
    }

    std::uint32_t getSize() const { return size; }
    const std::string& getName() const { return name; }

    // Raw storage for the hot loops of the stages, after their own bounds
    // checks; null when the cell has no storage.
    DataType* raw() { return data; }
    const DataType* raw() const { return data; }

protected:
    DataType* data = nullptr;
    std::string name;
    std::uint32_t size = 0;
};
