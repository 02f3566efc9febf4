/*
 * Ties the list of debounced hosts to a tab through WebContentsUserData, whose key, defined here,
 * finds it again.
 */
#include "components/debounce/content/browser/debounce_tab_storage.h"

namespace debounce {

DebounceTabStorage::DebounceTabStorage(content::WebContents* contents)
    : content::WebContentsObserver(contents),
      content::WebContentsUserData<DebounceTabStorage>(*contents) {}

DebounceTabStorage::~DebounceTabStorage() = default;

WEB_CONTENTS_USER_DATA_KEY_IMPL(DebounceTabStorage);

}  // namespace debounce
