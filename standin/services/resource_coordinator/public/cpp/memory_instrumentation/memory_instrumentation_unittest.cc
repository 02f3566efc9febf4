/*
 * Checks the status parser on fixed text, then takes live dumps of the test process through the
 * singleton. Dump turns the asynchronous request into a blocking call by running a loop until the
 * reply arrives. The fault setting lives in the process-wide instance, so the fixture restores it
 * after each test.
 */
#include "services/resource_coordinator/public/cpp/memory_instrumentation/memory_instrumentation.h"

#include <memory>
#include <optional>

#include <gtest/gtest.h>

#include "base/functional/bind.h"
#include "base/run_loop.h"
#include "base/test/task_environment.h"

namespace memory_instrumentation {
namespace {

TEST(MemoryInstrumentationTest, FootprintIsAnonymousPlusSwap) {
  struct Case {
    const char* status;
    std::optional<uint32_t> kb;
  };
  // 1200 + 34 gives 1234. "RssAnon:" alone is enough, "VmSwap:" alone is not, and a value that is
  // not a number counts as a missing line.
  static const Case kCases[] = {
      {"Name:\tx\nRssAnon:\t   1200 kB\nVmSwap:\t      34 kB\n", 1234},
      {"RssAnon:\t7 kB\n", 7},
      {"VmSwap:\t7 kB\n", std::nullopt},
      {"RssAnon:\tlots kB\n", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(PrivateFootprintKbFromStatus(c.status), c.kb) << c.status;
  }
}

class MemoryDumpTest : public testing::Test {
 protected:
  // Done in the destructor so that it also happens when an ASSERT ends a test early; a leftover
  // fault would reach later tests.
  ~MemoryDumpTest() override {
    MemoryInstrumentation::GetInstance()->SetFaultForTesting(
        MemoryInstrumentation::FaultForTesting::kNone);
  }

  struct Reply {
    bool success = false;
    std::unique_ptr<GlobalMemoryDump> dump;
  };
  Reply Dump(base::ProcessId pid) {
    Reply reply;
    base::RunLoop run_loop;
    MemoryInstrumentation::GetInstance()->RequestGlobalDumpForPid(
        pid, {"malloc"},
        base::BindOnce(
            [](Reply* out, base::OnceClosure done, bool success,
               std::unique_ptr<GlobalMemoryDump> dump) {
              out->success = success;
              out->dump = std::move(dump);
              std::move(done).Run();
            },
            &reply, run_loop.QuitClosure()));
    // Returns only after the callback has filled `reply`, which is why the callback can hold a
    // plain pointer to this local.
    run_loop.Run();
    return reply;
  }

  base::test::TaskEnvironment task_environment_;
};

TEST_F(MemoryDumpTest, DumpsTheOwnProcessWithMallocSize) {
  Reply reply = Dump(base::GetCurrentProcId());
  ASSERT_TRUE(reply.success);
  ASSERT_EQ(reply.dump->process_dumps().size(), 1u);
  const auto& process = reply.dump->process_dumps()[0];
  EXPECT_EQ(process.pid(), base::GetCurrentProcId());
  EXPECT_GT(process.os_dump().private_footprint_kb, 0u);
  // Present; its value is what glibc's allocator holds, which is next to
  // nothing where another allocator serves the process.
  EXPECT_TRUE(process.GetMetric("malloc", "size"));
  // A known dump with an unknown metric yields nullopt, not 0.
  EXPECT_FALSE(process.GetMetric("malloc", "other"));
}

TEST_F(MemoryDumpTest, SeamFailsOrOmitsSize) {
  MemoryInstrumentation::GetInstance()->SetFaultForTesting(
      MemoryInstrumentation::FaultForTesting::kOmitMallocSize);
  Reply reply = Dump(base::GetCurrentProcId());
  // Leaving out the size is not a failure: the dump still arrives with its footprint.
  ASSERT_TRUE(reply.success);
  EXPECT_FALSE(reply.dump->process_dumps()[0].GetMetric("malloc", "size"));

  MemoryInstrumentation::GetInstance()->SetFaultForTesting(
      MemoryInstrumentation::FaultForTesting::kFail);
  reply = Dump(base::GetCurrentProcId());
  EXPECT_FALSE(reply.success);
  EXPECT_FALSE(reply.dump);
}

TEST_F(MemoryDumpTest, AnotherProcessCannotBeDumped) {
  // Any pid but the caller's own is refused by comparison, so it does not matter whether this one
  // exists.
  Reply reply = Dump(base::GetCurrentProcId() + 1);
  EXPECT_FALSE(reply.success);
}

}  // namespace
}  // namespace memory_instrumentation
