/*
 * Connects the About page to the macOS update glue. CheckForUpdate() stores the page's callback,
 * then either replays the glue's latest notification or starts a check. From then on the glue's
 * notifications come through KeystoneObserver to UpdateStatus(), which maps them to page states
 * and runs the callback. The observer is registered from construction, so notifications can arrive
 * before there is a callback.
 */
#include "browser/ui/webui/help/version_updater_mac.h"

#include <optional>
#include <string>
#include <utility>

#include "base/functional/bind.h"
#include "base/logging.h"
#include "base/strings/escape.h"
#include "base/strings/string_number_conversions.h"
#include "base/strings/utf_string_conversions.h"
#include "browser/mac/sparkle_glue.h"
#include "chrome/grit/generated_resources.h"
#include "ui/base/l10n/l10n_util.h"

KeystoneObserver::KeystoneObserver(VersionUpdaterMac* updater)
    : updater_(updater) {
  // Unretained is sound because the destructor removes the observer, and with it this callback.
  NSNotificationCenter::DefaultCenter()->AddObserver(
      this, kAutoupdateStatusNotification, /*object=*/nullptr,
      base::BindRepeating(&KeystoneObserver::HandleStatusNotification,
                          base::Unretained(this)));
}

KeystoneObserver::~KeystoneObserver() {
  NSNotificationCenter::DefaultCenter()->RemoveObserver(this);
}

void KeystoneObserver::HandleStatusNotification(
    const NSNotification& notification) {
  updater_->UpdateStatus(notification.UserInfo());
}

VersionUpdaterMac::VersionUpdaterMac()
    : keystone_observer_(std::make_unique<KeystoneObserver>(this)) {}

// Members are destroyed in reverse order, so the observer unregisters before the status callback
// goes.
VersionUpdaterMac::~VersionUpdaterMac() = default;

void VersionUpdaterMac::CheckForUpdate(StatusCallback status_callback,
                                       PromoteCallback promote_callback) {
  // Stored before the glue is asked for anything, because the replay and a new check can report
  // through it during this call.
  status_callback_ = std::move(status_callback);
  // There is no updater to promote on macOS.
  promote_callback.Reset();

  SparkleGlue* glue = SparkleGlue::SharedSparkleGlue();
  if (!glue) {
    status_callback_.Run(DISABLED, 0, false, false, std::string(), 0,
                         std::u16string());
    return;
  }
  // An installed update waits for a relaunch and a failed registration leaves nothing to check
  // with, so both are shown again. After a failed check or install a new check starts.
  const int recent_status = glue->RecentStatus();
  if (glue->AsyncOperationPending() || recent_status == kAutoupdateInstalled ||
      recent_status == kAutoupdateRegisterFailed) {
    // A copy: what it leads to may post the glue's next notification.
    if (const NSNotification* recent = glue->RecentNotification()) {
      UpdateStatus(recent->UserInfo().Clone());
    }
    return;
  }
  glue->CheckForUpdates();
}

void VersionUpdaterMac::PromoteUpdater() {}

void VersionUpdaterMac::UpdateStatus(const base::Value::Dict& user_info) {
  // A missing status becomes kAutoupdateNone, which falls to the default case and sends nothing.
  const int status =
      user_info.FindInt(kAutoupdateStatusStatus).value_or(kAutoupdateNone);
  const std::string* found_errors =
      user_info.FindString(kAutoupdateStatusErrorMessages);
  const std::string error_messages = found_errors ? *found_errors : "";

  Status state;
  std::u16string message;
  switch (status) {
    case kAutoupdateRegistering:
    case kAutoupdateChecking:
      state = CHECKING;
      break;
    case kAutoupdateRegistered:
      // Registration ended while the page was open: now it can check.
      if (SparkleGlue* glue = SparkleGlue::SharedSparkleGlue()) {
        glue->CheckForUpdates();
      }
      return;
    case kAutoupdateCurrent:
      state = UPDATED;
      break;
    case kAutoupdateAvailable:
      // The glue downloads the update by itself; the page waits for that.
      return;
    case kAutoupdateInstalling:
      state = UPDATING;
      break;
    case kAutoupdateInstalled:
      state = NEARLY_UPDATED;
      break;
    case kAutoupdateRegisterFailed:
    case kAutoupdateCheckFailed:
    case kAutoupdateInstallFailed:
      state = FAILED;
      // The status number is the error code shown: 12 gives "(error: 12)".
      message = l10n_util::GetStringFUTF16(
          IDS_UPGRADE_ERROR, base::UTF8ToUTF16(base::NumberToString(status)));
      break;
    default:
      // The glue posts no other status.
      return;
  }

  if (!error_messages.empty()) {
    VLOG(1) << "Update error messages: " << error_messages;
    if (state == FAILED) {
      // The text is empty when its string resource is missing; the separating breaks are then left
      // out.
      if (!message.empty()) {
        message += u"<br/><br/>";
      }
      message += l10n_util::GetStringUTF16(IDS_UPGRADE_ERROR_DETAILS);
      message += u"<br/><pre>";
      // The framework's text goes into the page's HTML.
      message += base::EscapeForHTML(base::UTF8ToUTF16(error_messages));
      message += u"</pre>";
    }
  }

  // Null until the first CheckForUpdate().
  if (status_callback_) {
    status_callback_.Run(state, 0, false, false, std::string(), 0, message);
  }
}

std::unique_ptr<VersionUpdater> CreateVersionUpdaterMac(
    content::WebContents* web_contents) {
  return std::make_unique<VersionUpdaterMac>();
}
