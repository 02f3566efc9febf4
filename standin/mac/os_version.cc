/*
 * Answers version questions from one process-wide state guarded by a single mutex: the version
 * text, the availability switch, the newer-symbol handler, the recorded calls and the reset hooks.
 * Version checks parse the text afresh on each query and compare packed integers, so a changed
 * version takes effect at once. The handler and the hooks are copied out and run after the lock is
 * released, since they may call back in here and std::mutex is not recursive. The global
 * sysctlbyname() serves the same text, so both routes agree.
 */
#include "mac/os_version.h"

#include <errno.h>
#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <mutex>

#include "base/logging.h"
#include "mac/sys/sysctl.h"

namespace mac {
namespace {

struct State {
  std::mutex lock;
  std::string product_version = kDefaultProductVersion;
  bool availability_check = true;
  NewerSymbolHandler handler = nullptr;
  std::vector<std::string> calls;
  std::vector<internal::VersionCacheResetHook> reset_hooks;
};

State& GetState() {
  // Allocated once and never deleted, so calls made while static objects are being destroyed still
  // find a live mutex.
  static State* state = new State;
  return *state;
}

// Packed values order like versions while minor and patch stay below 256: 10.15.7 gives 0x0A0F07,
// which is less than 0x0B0000 for 11.0.
uint32_t Pack(uint32_t major, uint32_t minor, uint32_t patch) {
  return major << 16 | minor << 8 | patch;
}

bool AvailabilityVersionCheck(uint32_t count,
                              dyld_build_version_t versions[]) {
  OSVersion running = RunningOSVersion();
  uint32_t packed = Pack(running.major, running.minor, running.patch);
  // The first entry that fails decides the answer; a count of 0 reads no entry and yields true.
  for (uint32_t i = 0; i < count; ++i) {
    // Platform 1 is macOS; the stand-in runs no other.
    if (versions[i].platform != 1 || packed < versions[i].version) {
      return false;
    }
  }
  return true;
}

}  // namespace

AvailabilityVersionCheckFunction LookUpAvailabilityVersionCheck() {
  State& state = GetState();
  std::lock_guard guard(state.lock);
  return state.availability_check ? &AvailabilityVersionCheck : nullptr;
}

OSVersion RunningOSVersion() {
  std::string text;
  {
    State& state = GetState();
    std::lock_guard guard(state.lock);
    text = state.product_version;
  }
  OSVersion v;
  // sscanf stops at the first part that is not a number; the rest stay 0.
  sscanf(text.c_str(), "%u.%u.%u", &v.major, &v.minor, &v.patch);
  return v;
}

void TouchNewerSymbol(const NewerSymbol& symbol) {
  OSVersion running = RunningOSVersion();
  // The symbol's patch counts as 0, so a 10.15 symbol is accepted on 10.15 itself (0x0A0F00 on
  // both sides) but reported on 10.14.6 (0x0A0E06).
  if (Pack(running.major, running.minor, running.patch) >=
      Pack(symbol.major, symbol.minor, 0)) {
    return;
  }
  NewerSymbolHandler handler;
  {
    State& state = GetState();
    std::lock_guard guard(state.lock);
    handler = state.handler;
  }
  if (handler) {
    handler(symbol, running);
    return;
  }
  LOG(ERROR) << "macOS " << symbol.major << "." << symbol.minor
             << " symbol " << symbol.name << " touched on " << running.major
             << "." << running.minor << "." << running.patch;
}

void SetNewerSymbolHandler(NewerSymbolHandler handler) {
  State& state = GetState();
  std::lock_guard guard(state.lock);
  state.handler = handler;
}

std::vector<std::string> RecordedCalls() {
  State& state = GetState();
  std::lock_guard guard(state.lock);
  return state.calls;
}

void RecordCall(std::string call) {
  State& state = GetState();
  std::lock_guard guard(state.lock);
  state.calls.push_back(std::move(call));
}

void ClearRecordedCalls() {
  State& state = GetState();
  std::lock_guard guard(state.lock);
  state.calls.clear();
}

size_t CountRecordedCalls(std::string_view name) {
  State& state = GetState();
  std::lock_guard guard(state.lock);
  return std::count_if(
      state.calls.begin(), state.calls.end(), [name](const std::string& c) {
        // The size test must come first because it keeps c[name.size()] inside the string. For
        // "SUUpdater.Driver()", the name "SUUpdater.Driver" matches with '(' at index 16, while
        // "SUUpdater.D" does not.
        return c.size() > name.size() && c.starts_with(name) &&
               c[name.size()] == '(';
      });
}

namespace internal {

void SetOSVersionForTesting(std::string product_version,
                            bool availability_check) {
  std::vector<VersionCacheResetHook> hooks;
  {
    State& state = GetState();
    std::lock_guard guard(state.lock);
    state.product_version = std::move(product_version);
    state.availability_check = availability_check;
    state.calls.clear();
    hooks = state.reset_hooks;
  }
  // Hooks run last, so one that reads the version again gets the new text, and calls it records
  // are not wiped by the clear above.
  for (VersionCacheResetHook hook : hooks) {
    hook();
  }
}

void AddVersionCacheResetHook(VersionCacheResetHook hook) {
  State& state = GetState();
  std::lock_guard guard(state.lock);
  // Registering the same function twice keeps one entry, so it runs once per version change.
  if (std::find(state.reset_hooks.begin(), state.reset_hooks.end(), hook) ==
      state.reset_hooks.end()) {
    state.reset_hooks.push_back(hook);
  }
}

}  // namespace internal
}  // namespace mac

int sysctlbyname(const char* name,
                 void* oldp,
                 size_t* oldlenp,
                 const void* newp,
                 size_t newlen) {
  if (newp) {
    errno = EPERM;
    return -1;
  }
  if (!name || strcmp(name, "kern.osproductversion") != 0 || !oldlenp) {
    errno = ENOENT;
    return -1;
  }
  std::string text;
  {
    mac::State& state = mac::GetState();
    std::lock_guard guard(state.lock);
    text = state.product_version;
  }
  // The size includes the terminating NUL: "10.15.7" needs 8. A null oldp only asks for this size;
  // a buffer that is too small gets nothing copied, but the caller learns the size to retry with.
  size_t needed = text.size() + 1;
  if (oldp && *oldlenp < needed) {
    *oldlenp = needed;
    errno = ENOMEM;
    return -1;
  }
  if (oldp) {
    memcpy(oldp, text.c_str(), needed);
  }
  *oldlenp = needed;
  return 0;
}
