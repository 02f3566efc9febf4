// A part that the browser main parts run at each of their stages, after
// their own step. The main parts own their extra parts and run them in the
// order they were added.
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_CHROME_BROWSER_MAIN_EXTRA_PARTS_H_
#define STANDIN_CHROME_BROWSER_CHROME_BROWSER_MAIN_EXTRA_PARTS_H_

class Profile;

class ChromeBrowserMainExtraParts {
 public:
  ChromeBrowserMainExtraParts() = default;
  ChromeBrowserMainExtraParts(const ChromeBrowserMainExtraParts&) = delete;
  ChromeBrowserMainExtraParts& operator=(const ChromeBrowserMainExtraParts&) =
      delete;
  virtual ~ChromeBrowserMainExtraParts() = default;

  virtual void PreEarlyInitialization() {}
  virtual void PostEarlyInitialization() {}
  virtual void PreCreateMainMessageLoop() {}
  virtual void PostCreateMainMessageLoop() {}
  virtual void PreCreateThreads() {}
  virtual void PostCreateThreads() {}
  // Before the first profile loads; keyed-service factories must exist by
  // the end of it.
  virtual void PreProfileInit() {}
  virtual void PostProfileInit(Profile* profile, bool is_initial_profile) {}
  virtual void PreBrowserStart() {}
  virtual void PostBrowserStart() {}
  virtual void PreMainMessageLoopRun() {}
  virtual void PostMainMessageLoopRun() {}
};

#endif  // STANDIN_CHROME_BROWSER_CHROME_BROWSER_MAIN_EXTRA_PARTS_H_
