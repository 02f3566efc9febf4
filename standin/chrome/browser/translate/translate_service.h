// The browser process's set-up of page translation: the translate
// component's downloads go through the process's URL loader factory, ask
// for texts in the application locale, and may fetch the language list.
//
//   TranslateService::Initialize();  // once the browser process is up
//   TranslateService::Shutdown();    // before it goes
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_TRANSLATE_TRANSLATE_SERVICE_H_
#define STANDIN_CHROME_BROWSER_TRANSLATE_TRANSLATE_SERVICE_H_

class TranslateService {
 public:
  TranslateService() = delete;

  // REQUIRES: g_browser_process is set.
  static void Initialize();
  // Drops the factory, so no download outlives the process's network.
  static void Shutdown();
};

#endif  // STANDIN_CHROME_BROWSER_TRANSLATE_TRANSLATE_SERVICE_H_
