/*
 * Answers a request to install one store item with a scripted outcome, and with failure when no
 * outcome is set. BeginInstall() either posts Complete() to the current sequence or calls it
 * directly, and Complete() asks the outcome and runs the callback. The outcome and the timing flag
 * are shared by all installers.
 */
#include "chrome/browser/extensions/webstore_install_with_prompt.h"

#include "base/functional/bind.h"
#include "base/no_destructor.h"
#include "base/task/sequenced_task_runner.h"

namespace extensions {

namespace {

WebstoreInstallWithPrompt::Outcome& CurrentOutcome() {
  static base::NoDestructor<WebstoreInstallWithPrompt::Outcome> outcome;
  return *outcome;
}

bool g_at_once = false;

}  // namespace

WebstoreInstallWithPrompt::WebstoreInstallWithPrompt(
    const std::string& webstore_item_id,
    Profile* profile,
    gfx::NativeWindow parent_window,
    Callback callback)
    : id_(webstore_item_id), callback_(std::move(callback)) {}

WebstoreInstallWithPrompt::~WebstoreInstallWithPrompt() = default;

// Call it once per object: Complete() consumes the callback, and a second run would find it null.
void WebstoreInstallWithPrompt::BeginInstall() {
  if (g_at_once) {
    Complete();
    return;
  }
  // The bound reference keeps this object alive until the task has run, even if the caller drops
  // its own.
  base::SequencedTaskRunner::GetCurrentDefault()->PostTask(
      FROM_HERE, base::BindOnce(&WebstoreInstallWithPrompt::Complete,
                                scoped_refptr<WebstoreInstallWithPrompt>(this)));
}

void WebstoreInstallWithPrompt::Complete() {
  // The outcome is looked up when this runs, so one set after BeginInstall() but before the posted
  // task still counts. A null outcome means failure.
  const bool success = CurrentOutcome() && CurrentOutcome().Run(id_);
  std::move(callback_).Run(success, success ? std::string() : kNoStoreError,
                           success ? webstore_install::SUCCESS
                                   : webstore_install::OTHER_ERROR);
}

// static
void WebstoreInstallWithPrompt::SetOutcomeForTesting(Outcome outcome,
                                                     bool at_once) {
  CurrentOutcome() = std::move(outcome);
  g_at_once = at_once;
}

}  // namespace extensions
