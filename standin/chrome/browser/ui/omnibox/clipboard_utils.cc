/*
 * Reads the copy-paste buffer in two ways, returning the text or handing it to a callback. Both
 * forms test the confidential mark before they read, and both build their destination through the
 * same helper, so the two must be changed together to keep giving the same answer.
 */
#include "chrome/browser/ui/omnibox/clipboard_utils.h"

#include <utility>

#include "base/functional/bind.h"
#include "base/task/sequenced_task_runner.h"
#include "ui/base/clipboard/clipboard.h"
#include "ui/base/data_transfer_policy/data_transfer_endpoint.h"

namespace {

ui::DataTransferEndpoint Destination(bool notify_if_restricted) {
  return ui::DataTransferEndpoint(
      GURL(), {.notify_if_restricted = notify_if_restricted});
}

}  // namespace

std::u16string GetClipboardText(bool notify_if_restricted) {
  ui::Clipboard* clipboard = ui::Clipboard::GetForCurrentThread();
  std::u16string text;
  if (clipboard->IsMarkedByOriginatorAsConfidential()) {
    return text;
  }
  const ui::DataTransferEndpoint destination =
      Destination(notify_if_restricted);
  clipboard->ReadText(ui::ClipboardBuffer::kCopyPaste, &destination, &text);
  return text;
}

void GetClipboardText(bool notify_if_restricted,
                      base::OnceCallback<void(std::u16string)> callback) {
  ui::Clipboard* clipboard = ui::Clipboard::GetForCurrentThread();
  if (clipboard->IsMarkedByOriginatorAsConfidential()) {
    // The callback is posted, not run inside this call, so the caller gets its empty answer later,
    // as the declaration promises. The callback is moved away here, so the return must follow
    // before ReadText() could use it.
    base::SequencedTaskRunner::GetCurrentDefault()->PostTask(
        FROM_HERE, base::BindOnce(std::move(callback), std::u16string()));
    return;
  }
  const ui::DataTransferEndpoint destination =
      Destination(notify_if_restricted);
  clipboard->ReadText(ui::ClipboardBuffer::kCopyPaste, &destination,
                      std::move(callback));
}
