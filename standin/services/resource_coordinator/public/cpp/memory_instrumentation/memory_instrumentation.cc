/*
 * Gathers a dump synchronously on the calling sequence and posts only the reply.
 * PrivateFootprintKbFromStatus adds up the two status lines that matter, reading each through
 * KbOfLine, and its result decides success: without a footprint no dump is made. Allocator values
 * are stored under "dump/metric" keys, which GetMetric rebuilds for its lookup.
 */
#include "services/resource_coordinator/public/cpp/memory_instrumentation/memory_instrumentation.h"

#include <malloc.h>

#include <algorithm>
#include <utility>

#include "base/files/file_path.h"
#include "base/files/file_util.h"
#include "base/functional/bind.h"
#include "base/location.h"
#include "base/strings/string_number_conversions.h"
#include "base/strings/string_split.h"
#include "base/strings/string_util.h"
#include "base/task/sequenced_task_runner.h"

namespace memory_instrumentation {

namespace {

constexpr char kMallocDump[] = "malloc";
constexpr char kSizeMetric[] = "size";

// The kilobytes of a status line "Name:   123 kB", or nullopt.
std::optional<uint64_t> KbOfLine(std::string_view line, std::string_view name) {
  if (!base::StartsWith(line, name)) {
    return std::nullopt;
  }
  std::string_view rest = line.substr(name.size());
  if (base::EndsWith(rest, "kB")) {
    rest.remove_suffix(2);
  }
  uint64_t kb = 0;
  // The number parser rejects surrounding whitespace, hence the trim: "RssAnon:\t   1200 kB" is
  // down to "\t   1200 " here and gives 1200.
  if (!base::StringToUint64(
          base::TrimWhitespaceASCII(rest, base::TRIM_ALL), &kb)) {
    return std::nullopt;
  }
  return kb;
}

}  // namespace

std::optional<uint64_t> GlobalMemoryDump::ProcessDump::GetMetric(
    std::string_view dump_name,
    std::string_view metric_name) const {
  std::string key = std::string(dump_name) + "/" + std::string(metric_name);
  auto it = metrics_.find(key);
  if (it == metrics_.end()) {
    return std::nullopt;
  }
  return it->second;
}

std::optional<uint32_t> PrivateFootprintKbFromStatus(std::string_view status) {
  std::optional<uint64_t> rss_anon;
  // Stays 0 when "VmSwap:" is missing or unreadable, so swap is optional while "RssAnon:" is not.
  uint64_t swap = 0;
  for (const std::string& line : base::SplitString(
           status, "\n", base::TRIM_WHITESPACE, base::SPLIT_WANT_NONEMPTY)) {
    if (auto kb = KbOfLine(line, "RssAnon:")) {
      rss_anon = kb;
    } else if (auto swap_kb = KbOfLine(line, "VmSwap:")) {
      swap = *swap_kb;
    }
  }
  if (!rss_anon) {
    return std::nullopt;
  }
  // Added in 64 bits and then capped, so a sum too large for the result becomes UINT32_MAX instead
  // of wrapping.
  return static_cast<uint32_t>(
      std::min<uint64_t>(*rss_anon + swap, UINT32_MAX));
}

// static
MemoryInstrumentation* MemoryInstrumentation::GetInstance() {
  static base::NoDestructor<MemoryInstrumentation> instance;
  return instance.get();
}

void MemoryInstrumentation::RequestGlobalDumpForPid(
    base::ProcessId pid,
    const std::vector<std::string>& allocator_dump_names,
    RequestGlobalMemoryDumpForPidCallback callback) {
  std::unique_ptr<GlobalMemoryDump> dump;
  std::string status;
  std::optional<uint32_t> footprint;
  // The pid check matters because the path below names the calling process whatever `pid` is.
  if (fault_ != FaultForTesting::kFail && pid == base::GetCurrentProcId() &&
      base::ReadFileToString(base::FilePath("/proc/self/status"), &status)) {
    footprint = PrivateFootprintKbFromStatus(status);
  }
  if (footprint) {
    dump = std::make_unique<GlobalMemoryDump>();
    GlobalMemoryDump::ProcessDump process;
    process.pid_ = pid;
    process.os_dump_.private_footprint_kb = *footprint;
    // Other allocator names are ignored and do not fail the request.
    const bool wants_malloc =
        std::find(allocator_dump_names.begin(), allocator_dump_names.end(),
                  kMallocDump) != allocator_dump_names.end();
    if (wants_malloc && fault_ != FaultForTesting::kOmitMallocSize) {
      struct mallinfo2 info = mallinfo2();
      // Bytes in use from the heap plus bytes in blocks that were mapped separately, which the
      // first figure leaves out.
      process.metrics_[std::string(kMallocDump) + "/" + kSizeMetric] =
          info.uordblks + info.hblkhd;
    }
    dump->process_dumps_.push_back(std::move(process));
  }
  // Taken before the call below, where the test could otherwise be evaluated after `dump` has been
  // moved from.
  const bool success = !!dump;
  // Posted even on failure, so the callback never runs before this method returns.
  base::SequencedTaskRunner::GetCurrentDefault()->PostTask(
      FROM_HERE, base::BindOnce(std::move(callback), success, std::move(dump)));
}

}  // namespace memory_instrumentation
