// Memory dumps of processes. Only the calling process can be dumped here: its
// private footprint (anonymous resident plus swapped memory, from the
// kernel's process status file) and, when asked for, the "malloc" allocator
// dump with its "size" (the bytes glibc's allocator holds, from mallinfo2;
// small where another allocator replaces it).
//
//   memory_instrumentation::MemoryInstrumentation::GetInstance()
//       ->RequestGlobalDumpForPid(base::GetCurrentProcId(), {"malloc"},
//                                 std::move(callback));
//
// Threading: the reply is posted to the calling sequence.

#ifndef STANDIN_SERVICES_RESOURCE_COORDINATOR_PUBLIC_CPP_MEMORY_INSTRUMENTATION_MEMORY_INSTRUMENTATION_H_
#define STANDIN_SERVICES_RESOURCE_COORDINATOR_PUBLIC_CPP_MEMORY_INSTRUMENTATION_MEMORY_INSTRUMENTATION_H_

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/functional/callback.h"
#include "base/no_destructor.h"
#include "base/process/process_handle.h"

namespace memory_instrumentation {

class GlobalMemoryDump {
 public:
  class ProcessDump {
   public:
    struct OsDump {
      uint32_t private_footprint_kb = 0;
    };

    base::ProcessId pid() const { return pid_; }
    const OsDump& os_dump() const { return os_dump_; }
    // The metric of the allocator dump, or nullopt when either is absent.
    std::optional<uint64_t> GetMetric(std::string_view dump_name,
                                      std::string_view metric_name) const;

   private:
    friend class MemoryInstrumentation;
    base::ProcessId pid_ = 0;
    OsDump os_dump_;
    // "dump/metric" to value.
    std::map<std::string, uint64_t, std::less<>> metrics_;
  };

  const std::vector<ProcessDump>& process_dumps() const {
    return process_dumps_;
  }

 private:
  friend class MemoryInstrumentation;
  std::vector<ProcessDump> process_dumps_;
};

class MemoryInstrumentation {
 public:
  using RequestGlobalMemoryDumpForPidCallback =
      base::OnceCallback<void(bool success,
                              std::unique_ptr<GlobalMemoryDump> dump)>;

  static MemoryInstrumentation* GetInstance();

  MemoryInstrumentation(const MemoryInstrumentation&) = delete;
  MemoryInstrumentation& operator=(const MemoryInstrumentation&) = delete;

  // A dump of `pid` with the named allocator dumps; fails (false, null) for
  // any process but the calling one, or when its status cannot be read.
  void RequestGlobalDumpForPid(
      base::ProcessId pid,
      const std::vector<std::string>& allocator_dump_names,
      RequestGlobalMemoryDumpForPidCallback callback);

  // A seam for tests: the next dumps fail, or carry no "malloc" "size".
  enum class FaultForTesting { kNone, kFail, kOmitMallocSize };
  void SetFaultForTesting(FaultForTesting fault) { fault_ = fault; }

 private:
  friend class base::NoDestructor<MemoryInstrumentation>;
  MemoryInstrumentation() = default;
  ~MemoryInstrumentation() = default;

  FaultForTesting fault_ = FaultForTesting::kNone;
};

// The private footprint in kilobytes from the text of a process status
// file (its "RssAnon:" plus "VmSwap:" lines), or nullopt without "RssAnon:".
std::optional<uint32_t> PrivateFootprintKbFromStatus(std::string_view status);

}  // namespace memory_instrumentation

#endif  // STANDIN_SERVICES_RESOURCE_COORDINATOR_PUBLIC_CPP_MEMORY_INSTRUMENTATION_MEMORY_INSTRUMENTATION_H_
