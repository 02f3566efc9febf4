/*
 * Implements the posting shortcuts shared by the task runners and the per-thread record of which
 * runner is current. An immediate post is a delayed post with a zero delay, so a concrete runner
 * gets PostTask from its own PostDelayedTask. Two thread-local pointers hold the sequenced and the
 * single-thread default. A handle sets its pointer when built and puts the former value back when
 * destroyed, so nested handles must go in reverse order of creation. PostTaskAndReply reads the
 * sequenced default to learn where the reply goes.
 */
#include "base/task/task_runner.h"

#include "base/check.h"
#include "base/task/sequenced_task_runner.h"
#include "base/task/single_thread_task_runner.h"

namespace base {

namespace {

// Points at the task_runner_ member of the innermost live handle and holds no reference itself, so
// a reference from GetCurrentDefault() must not outlive that handle; copy the scoped_refptr to
// keep the runner.
thread_local const scoped_refptr<SequencedTaskRunner>* t_sequenced_default =
    nullptr;
thread_local const scoped_refptr<SingleThreadTaskRunner>*
    t_single_thread_default = nullptr;

}  // namespace

TaskRunner::TaskRunner() = default;
TaskRunner::~TaskRunner() = default;

bool TaskRunner::PostTask(const Location& from_here, OnceClosure task) {
  return PostDelayedTask(from_here, std::move(task), TimeDelta());
}

bool TaskRunner::PostTaskAndReply(const Location& from_here,
                                  OnceClosure task,
                                  OnceClosure reply) {
  CHECK(task) << "PostTaskAndReply needs a task";
  CHECK(reply) << "PostTaskAndReply needs a reply";
  CHECK(SequencedTaskRunner::HasCurrentDefault())
      << "PostTaskAndReply needs a current sequence for the reply";
  // Read now, on the calling thread: inside the lambda the current default would be that of the
  // sequence running the task.
  scoped_refptr<SequencedTaskRunner> origin =
      SequencedTaskRunner::GetCurrentDefault();
  return PostTask(
      from_here,
      BindOnce(
          [](const Location& from_here, OnceClosure task, OnceClosure reply,
             scoped_refptr<SequencedTaskRunner> origin) {
            // The task finishes before the reply is posted, so the reply sees its effects. The
            // bool given to the caller covers the task's post, not this second one.
            std::move(task).Run();
            origin->PostTask(from_here, std::move(reply));
          },
          from_here, std::move(task), std::move(reply), std::move(origin)));
}

bool SequencedTaskRunner::PostNonNestableTask(const Location& from_here,
                                              OnceClosure task) {
  return PostTask(from_here, std::move(task));
}

bool SequencedTaskRunner::PostNonNestableDelayedTask(const Location& from_here,
                                                     OnceClosure task,
                                                     TimeDelta delay) {
  return PostDelayedTask(from_here, std::move(task), delay);
}

// static
const scoped_refptr<SequencedTaskRunner>&
SequencedTaskRunner::GetCurrentDefault() {
  CHECK(t_sequenced_default)
      << "No current SequencedTaskRunner: run in a task, or create a "
         "SingleThreadTaskExecutor or TaskEnvironment on this thread";
  return *t_sequenced_default;
}

// static
bool SequencedTaskRunner::HasCurrentDefault() {
  return t_sequenced_default != nullptr;
}

SequencedTaskRunner::CurrentDefaultHandle::CurrentDefaultHandle(
    scoped_refptr<SequencedTaskRunner> task_runner)
    : task_runner_(std::move(task_runner)), previous_(t_sequenced_default) {
  t_sequenced_default = &task_runner_;
}

SequencedTaskRunner::CurrentDefaultHandle::~CurrentDefaultHandle() {
  // Fails in builds with DCHECKs when handles are destroyed out of order or on another thread.
  DCHECK_EQ(t_sequenced_default, &task_runner_);
  t_sequenced_default = previous_;
}

// static
const scoped_refptr<SingleThreadTaskRunner>&
SingleThreadTaskRunner::GetCurrentDefault() {
  CHECK(t_single_thread_default)
      << "No current SingleThreadTaskRunner: create a "
         "SingleThreadTaskExecutor or TaskEnvironment on this thread";
  return *t_single_thread_default;
}

// static
bool SingleThreadTaskRunner::HasCurrentDefault() {
  return t_single_thread_default != nullptr;
}

// The sequenced handle is built from the member because the parameter has already been moved from.
// Both defaults then name the same runner.
SingleThreadTaskRunner::CurrentDefaultHandle::CurrentDefaultHandle(
    scoped_refptr<SingleThreadTaskRunner> task_runner)
    : task_runner_(std::move(task_runner)),
      previous_(t_single_thread_default),
      sequenced_handle_(task_runner_) {
  t_single_thread_default = &task_runner_;
}

SingleThreadTaskRunner::CurrentDefaultHandle::~CurrentDefaultHandle() {
  DCHECK_EQ(t_single_thread_default, &task_runner_);
  t_single_thread_default = previous_;
}

OnTaskRunnerDeleter::OnTaskRunnerDeleter(
    scoped_refptr<SequencedTaskRunner> task_runner)
    : task_runner_(std::move(task_runner)) {}
OnTaskRunnerDeleter::OnTaskRunnerDeleter(OnTaskRunnerDeleter&&) = default;
OnTaskRunnerDeleter& OnTaskRunnerDeleter::operator=(OnTaskRunnerDeleter&&) =
    default;
OnTaskRunnerDeleter::~OnTaskRunnerDeleter() = default;

}  // namespace base
