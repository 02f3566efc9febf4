#include "browser/ui/pelva_tab_helpers.h"

#include "browser/ui/pelva_palisar/palisar_tab_data_controller.h"

namespace pelva {

void CreateTabHelpers(content::WebContents* contents) {
  // The Palisar host observer, which reports to the tab data, is attached
  // first once it exists.
  pelva_palisar::PalisarTabDataController::CreateForWebContents(contents);
}

}  // namespace pelva
