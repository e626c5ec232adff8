#include <gtest/gtest.h>

#include <filesystem>

#include "fuzz/targets.h"
#include "support/data.h"
#include "support/temp_dir.h"

namespace {
// Every committed input runs without a finding; those named valid-* must be accepted too, and
// those named damaged-* refused.
TEST(FuzzCorpus, Replays) {
    for (const FuzzTarget& target : fuzzTargets()) {
        const std::filesystem::path folder = fuzzCorpusPath(std::string(target.name));
        ASSERT_FALSE(std::filesystem::is_empty(folder)) << folder;
        for (const auto& file : std::filesystem::directory_iterator(folder)) {
            const bool accepted = runFuzzTarget(target, readBytes(file.path()));
            EXPECT_FALSE(
                file.path().filename().string().starts_with(accepted ? "damaged-" : "valid-"))
                << file.path() << (accepted ? " was accepted" : " was refused");
        }
    }
}
}  // namespace
