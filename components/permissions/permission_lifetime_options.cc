/*
 * Builds the lifetimes a prompt shows and copies the picked one onto the prompt's requests. The
 * caller asks CanOfferLifetimes() first, since ApplyLifetimeChoice() does not check the feature or
 * the request types itself, and then passes back an index into the same vector it showed. The test
 * switch is parsed on the first build and kept in a function-level static.
 */
#include "components/permissions/permission_lifetime_options.h"

#include "base/check_op.h"
#include "base/command_line.h"
#include "base/feature_list.h"
#include "base/strings/string_number_conversions.h"
#include "base/strings/stringprintf.h"
#include "base/strings/utf_string_conversions.h"
#include "components/pelva_palisar/core/common/features.h"
#include "components/permissions/features.h"
#include "components/permissions/permission_prompt_strings.h"
#include "components/permissions/permission_request.h"
#include "ui/base/l10n/l10n_util.h"

namespace permissions {
namespace {

// Read once: the prompt is built often and the switch never changes.
std::optional<int>& CachedTestSeconds() {
  // Unset means not read yet, while 0 means read with nothing to add.
  static std::optional<int> seconds;
  return seconds;
}

int GetTestSeconds() {
  std::optional<int>& cached = CachedTestSeconds();
  if (!cached) {
    int seconds = 0;
    if (!base::StringToInt(
            base::CommandLine::ForCurrentProcess()->GetSwitchValueASCII(
                kPermissionLifetimeTestSeconds),
            &seconds)) {
      // A failed parse can leave a partial number, such as 12 for "12abc", so it is put back to 0.
      seconds = 0;
    }
    cached = seconds;
  }
  return *cached;
}

}  // namespace

bool IsLifetimeExcludedRequestType(RequestType type) {
  return type == RequestType::kDiskQuota ||
         type == RequestType::kMultipleDownloads ||
         type == RequestType::kProtocolHandler ||
         type == RequestType::kWidevine;
}

std::vector<LifetimeChoice> BuildLifetimeChoices() {
  std::vector<LifetimeChoice> choices;
  // This choice shifts the others: "forever" is at index 3 with it and at 2 without it.
  if (base::FeatureList::IsEnabled(net::features::kPelvaEphemeralStorage)) {
    choices.push_back(
        {l10n_util::GetStringUTF16(
             IDS_PERMISSIONS_BUBBLE_UNTIL_PAGE_CLOSE_LIFETIME_OPTION),
         base::TimeDelta()});
  }
  choices.push_back(
      {l10n_util::GetStringUTF16(IDS_PERMISSIONS_BUBBLE_24_HOURS_LIFETIME_OPTION),
       base::Days(1)});
  choices.push_back(
      {l10n_util::GetStringUTF16(IDS_PERMISSIONS_BUBBLE_1_WEEK_LIFETIME_OPTION),
       base::Days(7)});
  choices.push_back(
      {l10n_util::GetStringUTF16(IDS_PERMISSIONS_BUBBLE_FOREVER_LIFETIME_OPTION),
       std::nullopt});
  if (const int seconds = GetTestSeconds()) {
    choices.push_back({base::UTF8ToUTF16(base::StringPrintf("%d seconds",
                                                            seconds)),
                       base::Seconds(seconds)});
  }
  return choices;
}

bool CanOfferLifetimes(PermissionPrompt::Delegate* delegate) {
  if (!base::FeatureList::IsEnabled(features::kPermissionLifetime)) {
    return false;
  }
  // One excluded request hides the lifetimes for the whole group, because the choice is applied to
  // every request alike.
  for (const PermissionRequest* request : delegate->Requests()) {
    if (IsLifetimeExcludedRequestType(request->request_type())) {
      return false;
    }
  }
  return true;
}

void ApplyLifetimeChoice(const std::vector<LifetimeChoice>& choices,
                         size_t index,
                         PermissionPrompt::Delegate* delegate) {
  // Stops the process on a bad index rather than read past the end.
  CHECK_LT(index, choices.size());
  for (PermissionRequest* request : delegate->Requests()) {
    request->SetChosenLifetime(choices[index].lifetime);
  }
}

void ResetPermissionLifetimeTestSecondsForTesting() {
  CachedTestSeconds().reset();
}

}  // namespace permissions
