/*
 * Holds one process-wide hook that NotifyUserDataCreated() calls with the contents and key; while
 * none is set, notifying does nothing.
 */
#include "content/public/browser/web_contents_user_data.h"

namespace content {

namespace {

UserDataCreatedCallback g_user_data_created = nullptr;

}  // namespace

void SetUserDataCreatedCallbackForTesting(UserDataCreatedCallback callback) {
  g_user_data_created = callback;
}

void NotifyUserDataCreated(WebContents* contents, const void* key) {
  if (g_user_data_created) {
    g_user_data_created(contents, key);
  }
}

}  // namespace content
