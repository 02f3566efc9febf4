#include "browser/ui/toolbar/pelva_location_bar_model_delegate.h"

PelvaLocationBarModelDelegate::PelvaLocationBarModelDelegate(Browser* browser)
    : BrowserLocationBarModelDelegate(browser) {}

PelvaLocationBarModelDelegate::~PelvaLocationBarModelDelegate() = default;
