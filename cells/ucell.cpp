#include "cells/ucell.h"

#include "cells/crc32.h"
#include "cells/fatal.h"
#include "cells/files.h"
#include "cells/utils.h"

Ucell::Ucell(const Gcell<unsigned char>& other) { *this += other; }

Ucell::Ucell(const char* filename) {
    FILE* stream = openInputFile(filename);
    const std::uint32_t n = fileSize(stream);
    for (std::uint32_t i = 0; i < n; ++i) {
        const int byte = std::fgetc(stream);
        // A file that shrank or failed under us must not pass as complete.
        if (byte == EOF) {
            std::fclose(stream);
            fatal({cat("ERROR: Problem reading file ", filename, ".")});
        }
        pushBack(static_cast<unsigned char>(byte));
    }
    closeFile(stream);
}

Ucell::Ucell(std::uint32_t value) {
    for (std::uint32_t i = 0; i < 4; ++i) pushBack(decomposeUL(value, i));
}

Ucell::Ucell(std::uint64_t value) {
    for (std::uint32_t i = 0; i < 8; ++i) pushBack(decomposeULL(value, i));
}

Ucell& Ucell::operator=(const Gcell<unsigned char>& other) {
    Gcell<unsigned char>::operator=(other);
    return *this;
}

Ucell& Ucell::operator=(const Ucell& other) {
    Gcell<unsigned char>::operator=(other);
    return *this;
}

std::uint32_t Ucell::consumeUL() {
    if (count < 4) fatal({"ERROR: consumeUL() given a Ucell of size less than 4."});
    std::uint32_t result = 0;
    for (int i = 0; i < 4; ++i) result = (result << 8) | popFrontData();
    return result;
}

std::uint64_t Ucell::consumeULL() {
    if (count < 8) fatal({"ERROR: consumeULL() given a Ucell of size less than 8."});
    const std::uint64_t high = consumeUL();
    return (high << 32) | consumeUL();
}

std::uint32_t Ucell::readUL() const {
    if (count < 4) fatal({"ERROR: readUL() given a Ucell of size less than 4."});
    std::uint32_t result = 0;
    const Node* node = head;
    for (int i = 0; i < 4; ++i, node = node->next) result = (result << 8) | node->value;
    return result;
}

std::uint32_t Ucell::crc32() const {
    std::uint32_t reg = 0xFFFFFFFFu;
    for (const Node* node = head; node != nullptr; node = node->next)
        reg = crc32Step(reg, node->value);
    return reg ^ 0xFFFFFFFFu;
}

Ucell& Ucell::writeFile(const char* filename) {
    FILE* stream = openOutputFile(filename);
    for (const Node* node = head; node != nullptr; node = node->next)
        if (std::fputc(node->value, stream) == EOF)
            abandonCreatedFile(stream, filename,
                               cat("ERROR: Problem writing file ", filename, "."));
    closeCreatedFile(stream, filename);
    return *this;
}
