// The system's tab strip: with "pelva.mru_cycling_enabled" on, the next and
// previous tab commands step through the tabs in order of last use. A cycle
// starts with the first step (the window is told, StartTabCycleMonitor()) and
// ends when the window ends it, or when the strip changes other than by
// selection; until then its order is the one the strip had at its start.
//
//   model->SelectNextTab();  // the tab used before the current one
//
// Threading: the UI thread.

#ifndef BROWSER_UI_TABS_PELVA_TAB_STRIP_MODEL_H_
#define BROWSER_UI_TABS_PELVA_TAB_STRIP_MODEL_H_

#include <vector>

#include "chrome/browser/ui/tabs/tab_strip_model.h"
#include "chrome/browser/ui/tabs/tab_strip_model_observer.h"

class PelvaTabStripModel : public TabStripModel {
 public:
  PelvaTabStripModel(TabStripModelDelegate* delegate, Profile* profile);
  ~PelvaTabStripModel() override;

  // The indices of the cycle in progress, the tab shown now first; empty
  // when none runs.
  const std::vector<int>& mru_cycle_indices() const {
    return mru_cycle_indices_;
  }
  // The cycle ended (the window saw the key that drove it released).
  void StopMRUCycling() { mru_cycle_indices_.clear(); }

 protected:
  // TabStripModel:
  void SelectRelativeTab(TabRelativeDirection direction,
                         TabStripUserGestureDetails details) override;

 private:
  // Ends the cycle on every change of the strip other than a selection,
  // as the window's view does.
  class CycleEndWatcher : public TabStripModelObserver {
   public:
    explicit CycleEndWatcher(PelvaTabStripModel* model) : model_(model) {}
    void OnTabStripModelChanged(
        TabStripModel* tab_strip_model,
        const TabStripModelChange& change,
        const TabStripSelectionChange& selection) override;

   private:
    PelvaTabStripModel* const model_;
  };

  std::vector<int> mru_cycle_indices_;
  CycleEndWatcher cycle_end_watcher_{this};
};

#endif  // BROWSER_UI_TABS_PELVA_TAB_STRIP_MODEL_H_
