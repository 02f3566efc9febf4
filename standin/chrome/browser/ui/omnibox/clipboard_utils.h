// The clipboard's text as the address bar takes it for pasting. Text that
// its writer marked confidential (a password manager's) is never read: the
// bar sees none.
//
//   std::u16string text = GetClipboardText(/*notify_if_restricted=*/true);
//   GetClipboardText(/*notify_if_restricted=*/false,
//                    base::BindOnce(&Paster::OnText, weak_this));
//
// `notify_if_restricted`: whether the person hears of it when the
// clipboard's data rules hold the text back. Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_OMNIBOX_CLIPBOARD_UTILS_H_
#define STANDIN_CHROME_BROWSER_UI_OMNIBOX_CLIPBOARD_UTILS_H_

#include <string>

#include "base/functional/callback.h"

std::u16string GetClipboardText(bool notify_if_restricted);

// The same, answered later on the current sequence.
void GetClipboardText(bool notify_if_restricted,
                      base::OnceCallback<void(std::u16string)> callback);

#endif  // STANDIN_CHROME_BROWSER_UI_OMNIBOX_CLIPBOARD_UTILS_H_
