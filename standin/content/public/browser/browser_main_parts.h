// Stages of the browser process's start-up and shutdown, in the order the
// browser main runner calls them, all on the UI thread. A stage returning a
// non-zero code ends start-up with that exit code.
#ifndef STANDIN_CONTENT_PUBLIC_BROWSER_BROWSER_MAIN_PARTS_H_
#define STANDIN_CONTENT_PUBLIC_BROWSER_BROWSER_MAIN_PARTS_H_

namespace content {

class BrowserMainParts {
 public:
  virtual ~BrowserMainParts() = default;

  virtual int PreEarlyInitialization() { return 0; }
  virtual void PostEarlyInitialization() {}
  virtual void PreCreateMainMessageLoop() {}
  virtual void PostCreateMainMessageLoop() {}
  virtual int PreCreateThreads() { return 0; }
  virtual void PostCreateThreads() {}
  virtual int PreMainMessageLoopRun() { return 0; }
  // Runs the UI loop; the default runs it until it has nothing left to do.
  virtual void RunMainMessageLoop();
  // The process's exit code once the main loop has run.
  virtual int GetResultCode() const { return 0; }
  // The main loop has ended; the browser threads still run.
  virtual void PreShutdown() {}
  virtual void PostMainMessageLoopRun() {}
  virtual void PostDestroyThreads() {}
};

}  // namespace content

#endif  // STANDIN_CONTENT_PUBLIC_BROWSER_BROWSER_MAIN_PARTS_H_
