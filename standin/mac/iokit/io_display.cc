/*
 * Models display services as numbers over a list of connections that a test sets. A lookup hands
 * out an iterator, the iterator hands out services, and a service number leads back to its
 * connection's dictionary. Iterators and services each add a reference that IOObjectRelease takes
 * away, so what is left at the end shows a missed release. All of this lives in one locked state.
 */
#include "mac/iokit/io_display.h"

#include <map>
#include <mutex>
#include <string>

#include "base/no_destructor.h"
#include "mac/os_version.h"

namespace {

// Service numbers encode the connection's index: the first is 100, the second 101.
constexpr io_object_t kFirstService = 100;

struct State {
  std::mutex lock;
  std::vector<CFDictionary> connections;
  bool fail = false;
  io_object_t next_iterator = 1;
  // Iterator to the index of its next service.
  std::map<io_iterator_t, size_t> iterators;
  // Outstanding objects and their references.
  std::map<io_object_t, int> live;
};

State& Get() {
  static base::NoDestructor<State> state;
  return *state;
}

}  // namespace

CFDictionary IOServiceMatching(const char* class_name) {
  mac::RecordCall(std::string("IOServiceMatching(") + class_name + ")");
  return {{"IOProviderClass", CFValue(std::string(class_name))}};
}

kern_return_t IOServiceGetMatchingServices(mach_port_t main_port,
                                           CFDictionary matching,
                                           io_iterator_t* existing) {
  mac::RecordCall("IOServiceGetMatchingServices()");
  State& state = Get();
  std::lock_guard guard(state.lock);
  // A failure leaves the caller's iterator unwritten and adds no reference, so there is nothing to
  // release.
  if (state.fail) {
    return KERN_FAILURE;
  }
  io_iterator_t iterator = state.next_iterator++;
  state.iterators[iterator] = 0;
  ++state.live[iterator];
  *existing = iterator;
  return KERN_SUCCESS;
}

io_object_t IOIteratorNext(io_iterator_t iterator) {
  State& state = Get();
  std::lock_guard guard(state.lock);
  auto it = state.iterators.find(iterator);
  // An unknown or finished iterator gives 0 and adds no reference.
  if (it == state.iterators.end() || it->second >= state.connections.size()) {
    return 0;
  }
  io_object_t service = kFirstService + static_cast<io_object_t>(it->second++);
  // Two iterators over the same list give out the same service number, so references are counted,
  // not just noted.
  ++state.live[service];
  return service;
}

std::optional<CFDictionary> IODisplayCreateInfoDictionary(io_service_t service,
                                                          uint32_t options) {
  mac::RecordCall("IODisplayCreateInfoDictionary(" + std::to_string(service) +
                  "," + std::to_string(options) + ")");
  State& state = Get();
  std::lock_guard guard(state.lock);
  size_t index = service - kFirstService;
  // The subtraction is unsigned: service 5 wraps to 4294967201, so the index has meaning only when
  // the first test passes.
  if (service < kFirstService || index >= state.connections.size()) {
    return std::nullopt;
  }
  return state.connections[index];
}

kern_return_t IOObjectRelease(io_object_t object) {
  mac::RecordCall("IOObjectRelease(" + std::to_string(object) + ")");
  State& state = Get();
  std::lock_guard guard(state.lock);
  auto it = state.live.find(object);
  if (it == state.live.end()) {
    return KERN_FAILURE;
  }
  // The entry goes with its last reference, so one release too many finds nothing and returns
  // KERN_FAILURE.
  if (--it->second == 0) {
    state.live.erase(it);
  }
  return KERN_SUCCESS;
}

namespace mac {

void SetDisplayConnectionsForTesting(std::vector<CFDictionary> connections,
                                     bool fail) {
  State& state = Get();
  std::lock_guard guard(state.lock);
  state.connections = std::move(connections);
  state.fail = fail;
  // Clearing both maps starts the count afresh, while next_iterator keeps running so that an
  // iterator from before the reset is not mistaken for a new one.
  state.iterators.clear();
  state.live.clear();
}

size_t UnreleasedIOObjectCountForTesting() {
  State& state = Get();
  std::lock_guard guard(state.lock);
  // Counts distinct objects, not references: a service held twice counts once.
  return state.live.size();
}

}  // namespace mac
