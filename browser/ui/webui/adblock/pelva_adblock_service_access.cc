/*
 * Gives page controllers the browser process's ad-block service, or null when that process is
 * absent.
 */
#include "browser/ui/webui/adblock/pelva_adblock_service_access.h"

#include "browser/pelva_browser_process.h"

namespace pelva {

pelva_palisar::AdBlockService* GetAdBlockService() {
  return g_pelva_browser_process ? g_pelva_browser_process->ad_block_service()
                                 : nullptr;
}

}  // namespace pelva
