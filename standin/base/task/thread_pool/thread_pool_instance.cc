/*
 * Owns the process-wide pool object and forwards its calls to a reference-counted core that does
 * the work. Create() installs an instance without threads, Start() gives it workers, and the
 * destructor shuts it down and joins them. The global is a plain pointer, so the instance lives
 * until Set() replaces or clears it.
 */
#include "base/task/thread_pool/thread_pool_instance.h"

#include <algorithm>
#include <thread>

#include "base/check.h"
#include "base/task/thread_pool/thread_pool_core.h"

namespace base {

namespace {
ThreadPoolInstance* g_instance = nullptr;
}  // namespace

ThreadPoolInstance::InitParams::InitParams(size_t max_num_foreground_threads)
    : max_num_foreground_threads(max_num_foreground_threads) {}

ThreadPoolInstance::ThreadPoolInstance(std::string_view name)
    : core_(MakeRefCounted<internal::ThreadPoolCore>(std::string(name))) {}

// Shutdown() comes first so that BLOCK_SHUTDOWN tasks of a started pool can finish; Join() alone
// would destroy those still queued. Both return early when already done.
ThreadPoolInstance::~ThreadPoolInstance() {
  core_->Shutdown();
  core_->Join();
}

// static
void ThreadPoolInstance::Create(std::string_view name) {
  Set(std::make_unique<ThreadPoolInstance>(name));
}

// static
void ThreadPoolInstance::CreateAndStartWithDefaultParams(std::string_view name) {
  Create(name);
  g_instance->StartWithDefaultParams();
}

// static
void ThreadPoolInstance::Set(std::unique_ptr<ThreadPoolInstance> instance) {
  // Deleting null does nothing, so a first call only stores the pointer. An earlier pool is joined
  // here, so the call can block until its running tasks end.
  delete g_instance;
  g_instance = instance.release();
}

// static
ThreadPoolInstance* ThreadPoolInstance::Get() {
  return g_instance;
}

void ThreadPoolInstance::Start(const InitParams& init_params) {
  core_->Start(std::max<size_t>(1, init_params.max_num_foreground_threads));
}

void ThreadPoolInstance::StartWithDefaultParams() {
  // hardware_concurrency() may answer 0 when the count is unknown, which the clamp turns into 4; 8
  // cores give 8 workers and 64 give 16.
  size_t cores = std::thread::hardware_concurrency();
  Start(InitParams(std::clamp<size_t>(cores, 4, 16)));
}

void ThreadPoolInstance::Shutdown() {
  core_->Shutdown();
}

void ThreadPoolInstance::FlushForTesting() {
  core_->FlushForTesting();
}

void ThreadPoolInstance::JoinForTesting() {
  core_->Join();
}

bool ThreadPoolInstance::IsIdleForTesting() const {
  return core_->IsIdle();
}

TimeTicks ThreadPoolInstance::NextDelayedRunTimeForTesting() const {
  return core_->NextDelayedRunTime();
}

void ThreadPoolInstance::ProcessRipeDelayedTasksForTesting() {
  core_->ProcessRipeDelayedTasks();
}

void ThreadPoolInstance::SetMockTimeForTesting(bool mock_time) {
  core_->SetMockTime(mock_time);
}

void ThreadPoolInstance::SetCanRunForTesting(bool can_run) {
  core_->SetCanRun(can_run);
}

void ThreadPoolInstance::SetIdleCallbackForTesting(
    std::function<void()> callback) {
  core_->SetIdleCallback(std::move(callback));
}

}  // namespace base
