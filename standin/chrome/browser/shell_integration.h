// What the operating system says about default browsers. The stand-in has no
// system to ask: the answer is a value that tests set (false by default).

#ifndef STANDIN_CHROME_BROWSER_SHELL_INTEGRATION_H_
#define STANDIN_CHROME_BROWSER_SHELL_INTEGRATION_H_

namespace shell_integration {

// Whether Firefox is the default handler of "http".
bool IsFirefoxDefaultBrowser();
void SetFirefoxDefaultBrowserForTesting(bool is_default);

}  // namespace shell_integration

#endif  // STANDIN_CHROME_BROWSER_SHELL_INTEGRATION_H_
