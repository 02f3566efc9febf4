// The content layer's main routine, shared by every process type. The process
// type switch ("type") selects the browser process (absent) or a child process.
//
//   content::ContentMainParams params(&delegate);
//   params.argc = argc; params.argv = argv;
//   return content::ContentMain(std::move(params));
#ifndef STANDIN_CONTENT_PUBLIC_APP_CONTENT_MAIN_H_
#define STANDIN_CONTENT_PUBLIC_APP_CONTENT_MAIN_H_

namespace content {

class ContentMainDelegate;

struct ContentMainParams {
  explicit ContentMainParams(ContentMainDelegate* delegate)
      : delegate(delegate) {}

  // Not owned; outlives ContentMain.
  ContentMainDelegate* delegate;
  int argc = 0;
  const char** argv = nullptr;
  // Whether this executable's own main is the one calling ContentMain, so
  // that started again with "--type=utility" it comes back here. Only the
  // browser's main says so: a test binary calling ContentMain would run its
  // tests again instead.
  bool serves_utilities = false;
};

// Runs the process to its end and returns its exit code. The process-wide
// command line must already be initialised from argc and argv.
int ContentMain(ContentMainParams params);

}  // namespace content

#endif  // STANDIN_CONTENT_PUBLIC_APP_CONTENT_MAIN_H_
