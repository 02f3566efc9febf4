// The ad-block service as the page controllers hand it to their handlers:
// the browser process's, reached through its accessor.
//
//   auto handler =
//       std::make_unique<PelvaAdblockPageHandler>(pelva::GetAdBlockService());
//
// Threading: the UI thread.

#ifndef BROWSER_UI_WEBUI_ADBLOCK_PELVA_ADBLOCK_SERVICE_ACCESS_H_
#define BROWSER_UI_WEBUI_ADBLOCK_PELVA_ADBLOCK_SERVICE_ACCESS_H_

namespace pelva_palisar {
class AdBlockService;
}

namespace pelva {

// Null while the browser process's services are not there.
pelva_palisar::AdBlockService* GetAdBlockService();

}  // namespace pelva

#endif  // BROWSER_UI_WEBUI_ADBLOCK_PELVA_ADBLOCK_SERVICE_ACCESS_H_
