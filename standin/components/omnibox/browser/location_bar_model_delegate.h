// What the location bar's model asks of its embedder. Here only its life:
// the questions come with the location bar.
//
// Threading: the UI thread.

#ifndef STANDIN_COMPONENTS_OMNIBOX_BROWSER_LOCATION_BAR_MODEL_DELEGATE_H_
#define STANDIN_COMPONENTS_OMNIBOX_BROWSER_LOCATION_BAR_MODEL_DELEGATE_H_

class LocationBarModelDelegate {
 public:
  virtual ~LocationBarModelDelegate() = default;
};

#endif  // STANDIN_COMPONENTS_OMNIBOX_BROWSER_LOCATION_BAR_MODEL_DELEGATE_H_
