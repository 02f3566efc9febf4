/*
 * Replaces the classes the platform uses while creating a window and the start of its tab data
 * builder. One steps object makes the window, its strip delegate, strip and unload controller,
 * each owned by the caller. The builder hook is asked about a tab by model and index, and answers
 * only for placeholders of shared pinned tabs.
 */
#include "browser/ui/pelva_browser_window_hooks.h"

#include <memory>

#include "base/feature_list.h"
#include "base/no_destructor.h"
#include "browser/ui/pelva_browser.h"
#include "browser/ui/pelva_unload_controller.h"
#include "browser/ui/tabs/features.h"
#include "browser/ui/tabs/pelva_tab_strip_model.h"
#include "browser/ui/tabs/pelva_tab_strip_model_delegate.h"
#include "browser/ui/tabs/shared_contents_data.h"
#include "browser/ui/tabs/shared_pinned_tab_service.h"
#include "browser/ui/tabs/shared_pinned_tab_service_factory.h"
#include "chrome/browser/ui/tabs/tab_strip_model.h"

namespace {

class PelvaCreationSteps : public Browser::CreationSteps {
 public:
  std::unique_ptr<Browser> CreateBrowser(
      const Browser::CreateParams& params) override {
    return std::make_unique<PelvaBrowser>(params);
  }
  std::unique_ptr<TabStripModelDelegate> CreateTabStripModelDelegate(
      Browser* browser) override {
    return std::make_unique<PelvaTabStripModelDelegate>(browser);
  }
  std::unique_ptr<TabStripModel> CreateTabStripModel(
      TabStripModelDelegate* delegate,
      Profile* profile) override {
    return std::make_unique<PelvaTabStripModel>(delegate, profile);
  }
  std::unique_ptr<UnloadController> CreateUnloadController(
      Browser* browser) override {
    return std::make_unique<PelvaUnloadController>(browser);
  }
};

}  // namespace

void InstallPelvaBrowserWindowHooks() {
  // Lives until the process ends, as Browser holds on to the bare pointer.
  static base::NoDestructor<PelvaCreationSteps> steps;
  Browser::SetCreationSteps(steps.get());
  TabRendererData::SetBuilderHook(&GetPelvaTabRendererData);
}

std::optional<TabRendererData> GetPelvaTabRendererData(
    const TabStripModel* model,
    int index) {
  // These checks come first because the calls below need them: the index must exist before its
  // contents are fetched, and the factory needs a profile.
  if (!base::FeatureList::IsEnabled(tabs::features::kPelvaSharedPinnedTabs) ||
      !model->ContainsIndex(index) || !model->profile()) {
    return std::nullopt;
  }
  SharedPinnedTabService* service =
      SharedPinnedTabServiceFactory::GetForProfile(model->profile());
  // Null for an ordinary tab, which carries no such data and so keeps the platform's own result.
  const DummyContentsData* dummy =
      DummyContentsData::FromWebContents(model->GetWebContentsAt(index));
  if (!service || !dummy) {
    return std::nullopt;
  }
  // Looked up by the shared contents, not by the placeholder, so the strip shows the real tab's
  // data.
  return service->GetTabRendererData(dummy->shared_contents());
}
