/*
 * Gives each test a directory of its own and moves whole files to and from byte vectors. The
 * constructor creates the directory and the destructor removes it with its contents. Failures to
 * create, read or write throw, while those during removal are ignored.
 */
#include "support/temp_dir.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tolvek-test-XXXXXX").string();
    // mkdtemp writes the chosen name over the six X's, so it needs a writable string, and root is
    // taken only afterwards.
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    root = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    // A test may have taken away rights to the directory; without them its entries could not be
    // removed. The error_code overloads keep the destructor from throwing.
    std::filesystem::permissions(root, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(root, ignored);
}

std::vector<unsigned char> readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    // Stream buffer iterators skip no white space, so every byte arrives.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const std::string& path, const std::vector<unsigned char>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // One check covers both steps: a stream that failed to open is still failed after the write.
    if (!out) throw std::runtime_error("cannot write " + path);
}
