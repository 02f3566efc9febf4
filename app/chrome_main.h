// The framework's entry point, exported for the launcher and the platform's
// helper processes: every process starts here.
#ifndef APP_CHROME_MAIN_H_
#define APP_CHROME_MAIN_H_

extern "C" {
// Takes the process arguments as the launcher received them; returns the
// process's exit code.
__attribute__((visibility("default"))) int ChromeMain(int argc,
                                                      const char** argv);
}

// The content layer's results that mean a normal early exit of the browser
// process; ChromeMain reports them as 0.
int MapContentMainResult(int result);

#endif  // APP_CHROME_MAIN_H_
