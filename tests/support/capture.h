// Captures what code prints and, in a child process, how it ends, so that fatal reports can be
// checked line for line with their exit status.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

using Lines = std::vector<std::string>;

struct ChildResult {
    int status = 0;  // the exit status, or minus the signal that ended the child
    Lines out;
    std::string err;
};

ChildResult runInChild(const std::function<void()>& body);

// Runs a program; `prepare` runs in the child first, to set its limits.
ChildResult runProgram(const std::string& path, const std::vector<std::string>& args,
                       const std::function<void()>& prepare = {});

// Whether the child ended with this status after printing exactly these lines, and nothing on
// standard error.
testing::AssertionResult ended(const ChildResult& result, int status, const Lines& expected);

// Expects the statement to print exactly these lines and exit with status 1.
#define EXPECT_FATAL(statement, ...) \
    EXPECT_TRUE(ended(runInChild([&] { statement; }), 1, Lines{__VA_ARGS__}))

inline const Lines damageReport{"ERROR: Compressed data is damaged."};
Lines freedReport(const std::string& cell);
Lines accessReport(std::uint32_t location, const std::string& cell, std::uint32_t size);

// The lines with the seconds that end a timing line replaced by "#".
Lines withoutSeconds(Lines lines);

// Collects std::cout for as long as it lives.
class CapturedOutput {
public:
    CapturedOutput() : original(std::cout.rdbuf(text.rdbuf())) {}
    ~CapturedOutput() { std::cout.rdbuf(original); }
    Lines lines() const;

private:
    std::ostringstream text;
    std::streambuf* original;
};
