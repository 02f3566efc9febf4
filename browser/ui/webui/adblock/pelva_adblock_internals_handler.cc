/*
 * Serves two messages of an internals page. A debug-info request runs as a chain:
 * HandleGetDebugInfo() asks for a memory dump of this process, OnGetMemoryDump() turns it into
 * figures and asks the service for the engines' data, and OnGetDebugInfo() joins the parts and
 * resolves the page's call. The callback id and the figures travel inside the bound callbacks, not
 * in members, so requests may overlap. Discarding a regex is one direct call to the service with
 * no reply.
 */
#include "browser/ui/webui/adblock/pelva_adblock_internals_handler.h"

#include <string>
#include <utility>

#include "base/functional/bind.h"
#include "base/process/process_handle.h"
#include "base/strings/string_number_conversions.h"
#include "browser/ui/webui/adblock/pelva_adblock_operations.h"
#include "components/pelva_palisar/browser/ad_block_service.h"
#include "content/public/browser/web_ui.h"
#include "services/resource_coordinator/public/cpp/memory_instrumentation/memory_instrumentation.h"

namespace {

constexpr char kMallocDump[] = "malloc";

}  // namespace

PelvaAdblockInternalsHandler::PelvaAdblockInternalsHandler(
    pelva_palisar::AdBlockService* service)
    : service_(service) {}

PelvaAdblockInternalsHandler::~PelvaAdblockInternalsHandler() = default;

void PelvaAdblockInternalsHandler::RegisterMessages() {
  // Unretained holds because the WebUI that keeps these callbacks also owns the handler.
  web_ui()->RegisterMessageCallback(
      kGetDebugInfoMessage,
      base::BindRepeating(&PelvaAdblockInternalsHandler::HandleGetDebugInfo,
                          base::Unretained(this)));
  web_ui()->RegisterMessageCallback(
      kDiscardRegexMessage,
      base::BindRepeating(&PelvaAdblockInternalsHandler::HandleDiscardRegex,
                          base::Unretained(this)));
}

void PelvaAdblockInternalsHandler::HandleGetDebugInfo(
    const base::Value::List& args) {
  // The one argument is the callback id; with none or two, no dump is requested.
  if (args.size() != 1) {
    return;
  }
  // Must come before the replies: each later step sends only if IsJavascriptAllowed().
  AllowJavascript();
  memory_instrumentation::MemoryInstrumentation::GetInstance()
      ->RequestGlobalDumpForPid(
          base::GetCurrentProcId(), {kMallocDump},
          base::BindOnce(&PelvaAdblockInternalsHandler::OnGetMemoryDump,
                         weak_factory_.GetWeakPtr(), args[0].Clone()));
}

void PelvaAdblockInternalsHandler::OnGetMemoryDump(
    base::Value callback_id,
    bool success,
    std::unique_ptr<memory_instrumentation::GlobalMemoryDump> dump) {
  // A failed dump ends the chain here: the service is not asked, and the page gets a rejection,
  // not a partial reply.
  if (!success || !dump) {
    if (IsJavascriptAllowed()) {
      RejectJavascriptCallback(callback_id, base::Value("failed to get dump"));
    }
    return;
  }
  base::Value::Dict memory;
  for (const auto& process : dump->process_dumps()) {
    if (process.pid() != base::GetCurrentProcId()) {
      continue;
    }
    // Without the metric the key is left out. The size is sent as text because base::Value has no
    // 64-bit integer; 5000 bytes become "4", as the division rounds down.
    if (std::optional<uint64_t> size = process.GetMetric(kMallocDump, "size")) {
      memory.Set("malloc/size_kb", base::NumberToString(*size / 1024));
    }
    memory.Set("private_footprint_kb",
               static_cast<int>(process.os_dump().private_footprint_kb));
  }
  service_->GetDebugInfoAsync(
      base::BindOnce(&PelvaAdblockInternalsHandler::OnGetDebugInfo,
                     weak_factory_.GetWeakPtr(), std::move(callback_id),
                     std::move(memory)));
}

void PelvaAdblockInternalsHandler::OnGetDebugInfo(
    base::Value callback_id,
    base::Value::Dict memory,
    base::Value::Dict default_engine,
    base::Value::Dict additional_engine) {
  base::Value::Dict reply;
  reply.Set("default_engine", std::move(default_engine));
  reply.Set("additional_engine", std::move(additional_engine));
  reply.Set("memory", std::move(memory));
  // The page may have reloaded meanwhile; its new script did not ask.
  if (IsJavascriptAllowed()) {
    ResolveJavascriptCallback(callback_id, base::Value(std::move(reply)));
  }
}

void PelvaAdblockInternalsHandler::HandleDiscardRegex(
    const base::Value::List& args) {
  if (!pelva::ArgumentIs(args, 0, base::Value::Type::STRING)) {
    return;
  }
  uint64_t regex_id = 0;
  // The result must be checked, since a failed parse can still leave a number behind: "12a" fails
  // but may store 12.
  if (!base::StringToUint64(args[0].GetString(), &regex_id)) {
    return;
  }
  service_->DiscardRegex(regex_id);
}
