// Runs code in a child process and captures what it prints and how it ends,
// so fatal reports can be checked line for line with their exit status.
#pragma once

#include <functional>
#include <string>
#include <vector>

struct ChildResult {
    int exitStatus = -1;  // -1 when the child did not exit normally
    int signal = 0;       // the terminating signal, if any
    std::string out;      // everything written to standard output
};

ChildResult runInChild(const std::function<void()>& body);

// Runs a program with arguments; standard output is captured.
ChildResult runProgram(const std::string& path, const std::vector<std::string>& args);

// The lines of a text, each without its line end.
std::vector<std::string> lines(const std::string& text);

// Expects the child to exit with status 1 after printing exactly these lines.
#define EXPECT_FATAL(statement, ...)                                                 \
    do {                                                                             \
        const ChildResult fatalResult_ = runInChild([&] { statement; });             \
        EXPECT_EQ(fatalResult_.exitStatus, 1) << "signal " << fatalResult_.signal;   \
        EXPECT_EQ(lines(fatalResult_.out), (std::vector<std::string>{__VA_ARGS__})); \
    } while (0)
