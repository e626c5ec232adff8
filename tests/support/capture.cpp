/*
 * Runs code in a forked child and collects its exit status, standard output and standard error, so
 * that a test survives code that ends the process. runInChild does the work, runProgram uses it to
 * start another executable, and ended compares the result with what was expected. The remaining
 * functions build the expected reports and make printed lines comparable.
 */
#include "support/capture.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "cells/fatal.h"

namespace {
// Text after the last newline is marked, so a missing line end fails a comparison: "a\nb" gives
// "a" and "b (no line end)". Empty text gives no lines.
Lines split(const std::string& text) {
    Lines lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(in.eof() ? line + " (no line end)" : line);
    return lines;
}

std::string drain(int fd) {
    std::string text;
    char buffer[4096];
    for (ssize_t got; (got = read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, got);
    return text;
}
}  // namespace

ChildResult runInChild(const std::function<void()>& body) {
    // Output still buffered here would be copied by the fork and printed twice.
    std::fflush(nullptr);
    int out[2];
    // Standard error goes to a file because the parent reads the pipe to its end first; a child
    // blocked on a second, full pipe would never finish.
    FILE* err = std::tmpfile();
    if (err == nullptr || pipe(out) != 0) std::abort();
    const pid_t pid = fork();
    if (pid < 0) std::abort();
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        dup2(fileno(err), STDERR_FILENO);
        // An exception must not unwind into the child's copy of the test runner.
        [&]() noexcept { body(); }();
        // _exit skips the flushing of stdio, as well as the exit handlers and static destructors
        // inherited from the test runner.
        std::fflush(nullptr);
        _exit(0);
    }
    // While the parent holds a write end open, the pipe never reports its end and drain would
    // hang.
    close(out[1]);
    ChildResult result;
    // Drained before waiting: a child with more output than the pipe holds would otherwise block
    // forever.
    result.out = split(drain(out[0]));
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    // The child shares this file's offset, which its writes have moved to the end.
    lseek(fileno(err), 0, SEEK_SET);
    result.err = drain(fileno(err));
    std::fclose(err);
    return result;
}

ChildResult runProgram(const std::string& path, const std::vector<std::string>& args,
                       const std::function<void()>& prepare) {
    return runInChild([&] {
        std::vector<char*> argv{const_cast<char*>(path.c_str())};
        for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        if (prepare) prepare();
        execv(path.c_str(), argv.data());
        // execv returns only on failure; 127 is the shell's status for a command not found.
        _exit(127);
    });
}

testing::AssertionResult ended(const ChildResult& result, int status, const Lines& expected) {
    if (result.status == status && result.out == expected && result.err.empty())
        return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << "\nexpected status " << status << " after " << testing::PrintToString(expected)
           << "\n     got status " << result.status << " after "
           << testing::PrintToString(result.out) << "\n"
           << result.err;
}

Lines freedReport(const std::string& cell) {
    return {"ERROR: Cell already freed.", "       Cell: " + cell + "; Size: 0."};
}

Lines accessReport(std::uint32_t location, const std::string& cell, std::uint32_t size) {
    return {"ERROR: []: Invalid access attempt.",
            cat("       Can not access location ", location, "."),
            cat("       Cell: ", cell, "; Size: ", size, ".")};
}

Lines withoutSeconds(Lines lines) {
    for (std::string& line : lines) {
        if (line.starts_with("TransitionList") || line.starts_with("Number of") ||
            line.starts_with("v.size()"))
            continue;
        // Without a blank rfind gives npos, and adding 1 wraps to 0, so the whole line is tried as
        // a number.
        const std::size_t last = line.rfind(' ') + 1;
        char* end = nullptr;
        const double seconds = std::strtod(line.c_str() + last, &end);
        // The last word must be a number to its very end: "Sort: 0.25" becomes "Sort: #", while
        // "0.25s" stays. The size check keeps lines that end in a blank, where strtod gets an
        // empty string.
        if (last < line.size() && *end == '\0' && seconds >= 0) line = line.substr(0, last) + "#";
    }
    return lines;
}

Lines CapturedOutput::lines() const { return split(text.str()); }
