// The ad-block internals page's messages: the engines' regular-expression
// debug data with the browser process's memory figures, and dropping one
// compiled expression from both engines.
//
//   web_ui->AddMessageHandler(
//       std::make_unique<PelvaAdblockInternalsHandler>(ad_block_service));
//
// Threading: the UI thread; replies are bound to the handler weakly, so a
// closed page gets none.

#ifndef BROWSER_UI_WEBUI_ADBLOCK_PELVA_ADBLOCK_INTERNALS_HANDLER_H_
#define BROWSER_UI_WEBUI_ADBLOCK_PELVA_ADBLOCK_INTERNALS_HANDLER_H_

#include <memory>

#include "base/memory/raw_ptr.h"
#include "base/memory/weak_ptr.h"
#include "base/values.h"
#include "content/public/browser/web_ui_message_handler.h"

namespace memory_instrumentation {
class GlobalMemoryDump;
}

namespace pelva_palisar {
class AdBlockService;
}

inline constexpr char kGetDebugInfoMessage[] =
    "pelva_adblock_internals.getDebugInfo";
inline constexpr char kDiscardRegexMessage[] =
    "pelva_adblock_internals.discardRegex";

class PelvaAdblockInternalsHandler : public content::WebUIMessageHandler {
 public:
  // `service` outlives the handler.
  explicit PelvaAdblockInternalsHandler(pelva_palisar::AdBlockService* service);
  PelvaAdblockInternalsHandler(const PelvaAdblockInternalsHandler&) = delete;
  PelvaAdblockInternalsHandler& operator=(const PelvaAdblockInternalsHandler&) =
      delete;
  ~PelvaAdblockInternalsHandler() override;

  // content::WebUIMessageHandler:
  void RegisterMessages() override;

 private:
  void HandleGetDebugInfo(const base::Value::List& args);
  void OnGetMemoryDump(base::Value callback_id,
                       bool success,
                       std::unique_ptr<memory_instrumentation::GlobalMemoryDump>
                           dump);
  // Resolves with "default_engine", "additional_engine" and "memory".
  void OnGetDebugInfo(base::Value callback_id,
                      base::Value::Dict memory,
                      base::Value::Dict default_engine,
                      base::Value::Dict additional_engine);
  void HandleDiscardRegex(const base::Value::List& args);

  const raw_ptr<pelva_palisar::AdBlockService> service_;
  base::WeakPtrFactory<PelvaAdblockInternalsHandler> weak_factory_{this};
};

#endif  // BROWSER_UI_WEBUI_ADBLOCK_PELVA_ADBLOCK_INTERNALS_HANDLER_H_
