/*
 * Runs one process of the program from start-up to its exit code. ContentMain leads the delegate
 * through its start-up calls, sets up the features and then picks a role from the process type
 * switch, where an empty type means the browser. The browser role drives the main parts through
 * fixed stages around the UI loop and the thread pool; the child roles are chosen by name. A code
 * returned by a delegate's start-up call ends ContentMain at once, without ProcessExiting, while a
 * code from the main parts still passes through it.
 */
#include "content/public/app/content_main.h"

#include <memory>
#include <string>

#include "base/at_exit.h"
#include "base/base_switches.h"
#include "base/command_line.h"
#include "base/feature_list.h"
#include "base/logging.h"
#include "base/no_destructor.h"
#include "base/task/single_thread_task_executor.h"
#include "base/task/thread_pool/thread_pool_instance.h"
#include "content/browser/service_process_host_impl.h"
#include "content/public/app/content_main_delegate.h"
#include "content/public/browser/content_browser_client.h"
#include "content/public/common/content_switches.h"
#include "content/public/common/result_codes.h"
#include "content/public/renderer/content_renderer_client.h"
#include "content/public/renderer/render_thread.h"
#include "content/public/utility/content_utility_client.h"
#include "content/utility/utility_main.h"

namespace content {

// The default clients are function statics that are never destroyed: callers hold the pointer
// without owning it, and delegates that do not override the method share one instance.
ContentBrowserClient* ContentMainDelegate::CreateContentBrowserClient() {
  static base::NoDestructor<ContentBrowserClient> client;
  return client.get();
}

ContentRendererClient* ContentMainDelegate::CreateContentRendererClient() {
  static base::NoDestructor<ContentRendererClient> client;
  return client.get();
}

ContentUtilityClient* ContentMainDelegate::CreateContentUtilityClient() {
  static base::NoDestructor<ContentUtilityClient> client;
  return client.get();
}

namespace {

// The browser process: the main parts' stages around the UI loop.
int RunBrowserProcess(ContentMainDelegate* delegate) {
  ContentBrowserClient* client = delegate->CreateContentBrowserClient();
  std::unique_ptr<BrowserMainParts> parts =
      client->CreateBrowserMainParts(/*is_integration_test=*/false);
  // A nonzero code leaves before there is a UI executor or a thread pool to take down.
  if (int code = parts->PreEarlyInitialization()) {
    return code;
  }
  parts->PostEarlyInitialization();
  parts->PreCreateMainMessageLoop();
  // The main thread becomes the UI thread.
  base::SingleThreadTaskExecutor ui_task_executor;
  parts->PostCreateMainMessageLoop();
  // This is the last point where returning directly is enough: once the pool has started, leaving
  // must go through the shutdown steps below.
  if (int code = parts->PreCreateThreads()) {
    return code;
  }
  base::ThreadPoolInstance::CreateAndStartWithDefaultParams("Browser");
  parts->PostCreateThreads();
  int result = parts->PreMainMessageLoopRun();
  // Any other code skips the loop and becomes the exit code, but the shutdown stages still run,
  // because the pool is already up.
  if (result == RESULT_CODE_NORMAL_EXIT) {
    parts->RunMainMessageLoop();
    result = parts->GetResultCode();
  }
  parts->PreShutdown();
  parts->PostMainMessageLoopRun();
  // The pool stops only after PostMainMessageLoopRun, so that stage can still use it, and it is
  // shut down before the instance is dropped. PostDestroyThreads then runs with no pool at all.
  base::ThreadPoolInstance::Get()->Shutdown();
  base::ThreadPoolInstance::Set(nullptr);
  parts->PostDestroyThreads();
  return result;
}

int RunChildProcess(ContentMainDelegate* delegate,
                    const std::string& process_type) {
  if (process_type == switches::kRendererProcess) {
    RenderThread render_thread(delegate->CreateContentRendererClient());
    return RESULT_CODE_NORMAL_EXIT;
  }
  if (process_type == switches::kUtilityProcess) {
    base::SingleThreadTaskExecutor main_task_executor;
    // The pool starts before the client hears of the utility thread and stops only after
    // RunUtilityServices has returned, so both can post to it.
    base::ThreadPoolInstance::CreateAndStartWithDefaultParams("Utility");
    ContentUtilityClient* client = delegate->CreateContentUtilityClient();
    client->UtilityThreadStarted();
    const int result = RunUtilityServices(client);
    base::ThreadPoolInstance::Get()->Shutdown();
    base::ThreadPoolInstance::Set(nullptr);
    return result;
  }
  if (process_type == switches::kGpuProcess) {
    delegate->CreateContentGpuClient();
    return RESULT_CODE_NORMAL_EXIT;
  }
  LOG(ERROR) << "Unknown process type: " << process_type;
  return RESULT_CODE_KILLED;
}

}  // namespace

int ContentMain(ContentMainParams params) {
  // Singletons registered with the exit manager die when ContentMain returns.
  base::AtExitManager exit_manager;
  ContentMainDelegate* delegate = params.delegate;
  const base::CommandLine& command_line =
      *base::CommandLine::ForCurrentProcess();
  // --v and --vmodule apply to every process type.
  logging::InitLogging();

  if (std::optional<int> code = delegate->BasicStartupComplete()) {
    return *code;
  }
  // Read after BasicStartupComplete and through a reference to the process's own command line, so
  // a switch the delegate changes there still counts.
  const std::string process_type =
      command_line.GetSwitchValueASCII(switches::kProcessType);
  delegate->PreSandboxStartup();
  delegate->SandboxInitialized(process_type);

  // Set up ahead of PostEarlyInitialization, so the delegate can already query features in that
  // call.
  base::FeatureList::InitInstance(
      command_line.GetSwitchValueASCII(switches::kEnableFeatures),
      command_line.GetSwitchValueASCII(switches::kDisableFeatures));

  const bool is_browser = process_type.empty();
  ContentMainDelegate::InvokedIn invoked_in;
  if (is_browser) {
    invoked_in = ContentMainDelegate::InvokedInBrowserProcess();
  } else {
    invoked_in = ContentMainDelegate::InvokedInChildProcess();
  }
  if (std::optional<int> code = delegate->PostEarlyInitialization(invoked_in)) {
    return *code;
  }

  // Started again with "--type=utility", an executable whose main says it
  // serves utilities comes back here and serves one.
  SetRunningExecutableServesUtilities(is_browser && params.serves_utilities);
  const int result = is_browser ? RunBrowserProcess(delegate)
                                : RunChildProcess(delegate, process_type);
  // Cleared so that the setting does not outlast this run, for instance when a test calls
  // ContentMain again in the same process.
  SetRunningExecutableServesUtilities(false);
  delegate->ProcessExiting(process_type);
  return result;
}

}  // namespace content
