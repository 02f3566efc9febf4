/*
 * Runs programs against pipeline caches that always fail or always succeed and compares the exact
 * text they dump. The fixture redirects the process-wide dump stream into memory for the length of
 * a test, and Dumped() returns everything written so far. Together the tests fix the text format,
 * the single attempt per program and the one variable value that enables the dump.
 */
#include "platform/mac/third_party/angle/src/libANGLE/renderer/metal/program_executable_mtl.h"

#include <stdio.h>
#include <stdlib.h>

#include <gtest/gtest.h>

#include "base/test/scoped_environment_variable_override.h"

namespace rx {
namespace {

// Collects what the programs dump.
class ProgramExecutableMtlTest : public testing::Test {
 protected:
  void SetUp() override {
    // The stream allocates and grows the buffer itself; buffer_ and size_ are up to date only
    // after a flush or close.
    stream_ = open_memstream(&buffer_, &size_);
    ProgramExecutableMtl::SetDumpStreamForTesting(stream_);
  }
  void TearDown() override {
    // The redirection ends before the stream is closed, so no later dump can write to a closed
    // stream. The buffer is freed last because fclose may still write to it, and freeing it is
    // left to the caller.
    ProgramExecutableMtl::SetDumpStreamForTesting(nullptr);
    fclose(stream_);
    free(buffer_);
  }
  std::string Dumped() {
    fflush(stream_);
    return std::string(buffer_, size_);
  }

  // Fails and Succeeds take the place of the pipeline cache and ignore the description, so the
  // outcome doesn't depend on its fields.
  static bool Fails(const mtl::RenderPipelineDesc&) { return false; }
  static bool Succeeds(const mtl::RenderPipelineDesc&) { return true; }

  FILE* stream_ = nullptr;
  char* buffer_ = nullptr;
  size_t size_ = 0;
};

TEST_F(ProgramExecutableMtlTest, SerialsRiseFromOneProcessWide) {
  ProgramExecutableMtl a(std::nullopt, std::nullopt);
  ProgramExecutableMtl b(std::nullopt, std::nullopt);
  // Other tests in the same process may have drawn serials already, so just the lower bound and
  // the step between two neighbours are fixed.
  EXPECT_GE(a.serial(), 1u);
  EXPECT_EQ(b.serial(), a.serial() + 1);
}

TEST_F(ProgramExecutableMtlTest, OnlyExactlyOneDumps) {
  // "11" and " 1" would pass a prefix match or a trimmed comparison, so they show that the whole
  // value is compared.
  for (const char* value : {"true", "yes", "11", "", " 1", "0"}) {
    base::ScopedEnvironmentVariableOverride dump(kMetalDumpVariable, value);
    ProgramExecutableMtl program("v", "f");
    EXPECT_FALSE(program.setupDraw({}, &Fails));
    EXPECT_TRUE(program.dumpAttempted()) << '"' << value << '"';
  }
  EXPECT_EQ(Dumped(), "") << "no value but \"1\" dumps";
}

TEST_F(ProgramExecutableMtlTest, DumpsOncePerProgramWithEveryStage) {
  base::ScopedEnvironmentVariableOverride dump(kMetalDumpVariable, "1");
  ProgramExecutableMtl program("vertex body\n", "fragment body");
  EXPECT_TRUE(program.setupDraw({}, &Succeeds));
  // A successful build leaves the attempt unused, so the dump is still available for the first
  // failure below.
  EXPECT_FALSE(program.dumpAttempted());
  // Every field differs from a zero value so that each shows up in the text; EmulatedDiscard is
  // printed as its number, 2.
  mtl::RenderPipelineDesc desc{mtl::RenderPipelineRasterization::EmulatedDiscard,
                               4, 252, 253, true};
  EXPECT_FALSE(program.setupDraw(desc, &Fails));
  EXPECT_FALSE(program.setupDraw(desc, &Fails));
  std::string s = std::to_string(program.serial());
  // One copy of the text after two failures proves the second wrote nothing. The vertex source
  // ends in a newline and gets a blank line before its end marker, while the fragment source does
  // not.
  EXPECT_EQ(Dumped(),
            "TESSAL-MSL-PIPELINE prog=" + s +
                " rasterization=2 samples=4 depthFormat=252 "
                "stencilFormat=253 alphaToCoverage=1\n"
                "TESSAL-MSL-BEGIN prog=" + s + " vert\n"
                "vertex body\n"
                "\nTESSAL-MSL-END prog=" + s + " vert\n"
                "TESSAL-MSL-BEGIN prog=" + s + " frag\n"
                "fragment body"
                "\nTESSAL-MSL-END prog=" + s + " frag\n");
}

TEST_F(ProgramExecutableMtlTest, AStageWithoutSourceIsLeftOut) {
  base::ScopedEnvironmentVariableOverride dump(kMetalDumpVariable, "1");
  ProgramExecutableMtl program(std::nullopt, "f");
  EXPECT_FALSE(program.setupDraw({}, &Fails));
  std::string dumped = Dumped();
  EXPECT_EQ(dumped.find(" vert\n"), std::string::npos) << dumped;
  EXPECT_NE(dumped.find("TESSAL-MSL-BEGIN prog=" +
                        std::to_string(program.serial()) + " frag\nf\n"),
            std::string::npos)
      << dumped;
}

TEST_F(ProgramExecutableMtlTest, AFailureWithTheDumpOffStillCountsAsTheFirst) {
  ProgramExecutableMtl program("v", "f");
  {
    base::ScopedEnvironmentVariableOverride dump(kMetalDumpVariable,
                                                 std::nullopt);
    EXPECT_FALSE(program.setupDraw({}, &Fails));
  }
  // The same program now fails with the dump enabled, but its attempt was spent in the block
  // above, so the output stays empty.
  base::ScopedEnvironmentVariableOverride dump(kMetalDumpVariable, "1");
  EXPECT_FALSE(program.setupDraw({}, &Fails));
  EXPECT_EQ(Dumped(), "");
}

}  // namespace
}  // namespace rx
