/*
 * Builds two fixed tables keyed by page host, one of extra resource paths and one of localized
 * strings, and answers lookups in them with spans. String entries are made by pairing a name array
 * with consecutive message ids, so the arrays below and the first ids in the header form one
 * contract. A table is built and sorted on the first call of its getter, and later calls go
 * straight to the binary search. The returned spans point into the tables, which are neither
 * changed nor destroyed afterwards.
 */
#include "browser/ui/webui/pelva_webui_host_tables.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "base/no_destructor.h"

namespace pelva {

namespace {

// The position of a name decides its message id: "adsTrackersBlocked" at index 0 gets 46001 and
// "boxDdgButton" at index 82 gets 46083. Inserting, removing or moving a name shifts the ids of
// those after it, so the message ids have to move with them. The list must stay within 100 names,
// because the adblock ids start at 46101.
constexpr const char* kNewTabNames[] = {
    "adsTrackersBlocked",
    "httpsUpgraded",
    "estimatedTimeSaved",
    "estimatedBandwidthSaved",
    "thumbRemoved",
    "undoRemoved",
    "close",
    "restoreAll",
    "second",
    "seconds",
    "minute",
    "minutes",
    "hour",
    "hours",
    "day",
    "days",
    "B",
    "KB",
    "MB",
    "GB",
    "photoBy",
    "hide",
    "dashboardSettingsTitle",
    "customize",
    "showBackgroundImage",
    "pelvaBackgroundImageOptionTitle",
    "customBackgroundImageOptionTitle",
    "customBackgroundImageOptionUploadLabel",
    "showPelvaStats",
    "showClock",
    "clockFormat",
    "clockFormatDefault",
    "clockFormat12",
    "clockFormat24",
    "addTopSiteDialogTitle",
    "editTopSiteDialogTitle",
    "editSiteTileMenuItem",
    "removeTileMenuItem",
    "addTopSiteDialogURLLabel",
    "addTopSiteDialogURLInputPlaceHolder",
    "addTopSiteDialogNameLabel",
    "addTopSiteDialogNameInputPlaceHolder",
    "addTopSiteDialogSaveButtonLabel",
    "addTopSiteDialogCancelButtonLabel",
    "showTopSites",
    "showFavoritesLabel",
    "showFavoritesDesc",
    "showFrecencyLabel",
    "showFrecencyDesc",
    "addSiteMenuLabel",
    "showFrecencyMenuLabel",
    "showFavoritesMenuLabel",
    "searchCustomizeList",
    "searchPelvaPlaceholder",
    "searchHide",
    "searchAskIxen",
    "searchNonPelvaPlaceholder",
    "searchShowSetting",
    "searchEnableSearchEnginesTitle",
    "searchCustomizeSearchEngines",
    "searchEnableSuggestionsPromptTitle",
    "searchEnableSuggestionsPromptExplanation",
    "searchEnableSuggestionsPromptEnable",
    "searchEnableSuggestionsPromptDismiss",
    "topSitesTitle",
    "statsTitle",
    "clockTitle",
    "searchTitle",
    "backgroundImageTitle",
    "settingsNavigateBack",
    "solidColorTitle",
    "gradientColorTitle",
    "refreshBackgroundOnNewTab",
    "hideWidget",
    "learnMore",
    "done",
    "headerLabel",
    "headerTitle",
    "headerText",
    "headerText1",
    "headerText2",
    "headerButton",
    "boxDdgButton",
};

// These 17 names take ids 46101 to 46117. Three more fit before the list runs into the webcompat
// ids at 46121.
constexpr const char* kAdblockNames[] = {
    "additionalFiltersTitle",
    "additionalFiltersWarning",
    "adsBlocked",
    "customFiltersTitle",
    "customFiltersInstructions",
    "customListSubscriptionsTitle",
    "customListSubscriptionsInstructions",
    "customListSubscriptionsDisclaimer",
    "customListSubscriptionsEnterSubscriptionUrlPlaceholder",
    "customListSubscriptionsSubmitNewSubscription",
    "customListSubscriptionsCancelAddSubscription",
    "customListSubscriptionsAddNewFilterList",
    "customListSubscriptionsTableFilterListColumn",
    "customListSubscriptionsTableLastUpdatedColumn",
    "customListSubscriptionsTriggerUpdate",
    "customListSubscriptionsViewListSource",
    "customListSubscriptionsUnsubscribe",
};

// These 17 names take ids 46121 to 46137. "close" also occurs among the new tab names, which does
// no harm because a lookup returns the strings of a single host.
constexpr const char* kWebcompatNames[] = {
    "reportModalTitle",
    "reportExplanation",
    "reportNonHttpExplanation",
    "reportLocalExplanation",
    "reportErrorPageExplanation",
    "reportDisclaimer",
    "reportInfoLink",
    "reportDetails",
    "reportContactPlaceholder",
    "reportContactLabel",
    "attachScreenshotLabel",
    "viewScreenshotLabel",
    "cancel",
    "close",
    "submit",
    "thankYou",
    "confirmationNotice",
};

// The string_view keys don't own their text. The hosts below are string literals, which live as
// long as the process, and a key made from a temporary string would dangle.
template <typename Entry>
using HostTable = std::vector<std::pair<std::string_view, std::vector<Entry>>>;

// Lets the initializers below list hosts in whatever order reads best, while Find still gets the
// sorted input that its binary search needs. A host should be listed once: with two equal keys,
// Find would return one entry and hide the other.
template <typename Entry>
HostTable<Entry> Sorted(HostTable<Entry> table) {
  std::sort(table.begin(), table.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  return table;
}

// Binary search over the host-sorted table; only an exact host matches.
template <typename Entry>
std::span<const Entry> Find(const HostTable<Entry>& table,
                            std::string_view host) {
  // The comparison must order hosts as Sorted does. With adblock, newtab and welcome in the table,
  // "history" lands on newtab, the first key not less than it, and the equality test below then
  // rejects it.
  auto it = std::lower_bound(
      table.begin(), table.end(), host,
      [](const auto& entry, std::string_view key) { return entry.first < key; });
  // The end test comes first because a host greater than the last key, such as "zoom" after
  // "welcome", leaves no entry to dereference.
  if (it == table.end() || it->first != host) {
    return {};
  }
  // The vector converts to a span over its own elements, so nothing is copied and the result
  // depends on the table staying in place.
  return it->second;
}

// Taking the array by reference lets the compiler deduce N, so the number of strings follows the
// list without a separate count to maintain.
template <size_t N>
std::vector<webui::LocalizedString> Numbered(const char* const (&names)[N],
                                             int first_id) {
  std::vector<webui::LocalizedString> strings;
  strings.reserve(N);
  for (size_t i = 0; i < N; ++i) {
    strings.push_back({names[i], first_id + static_cast<int>(i)});
  }
  return strings;
}

}  // namespace

std::span<const webui::ResourcePath> GetWebUIResourcesForHost(
    std::string_view host) {
  // Magic statics give the one-time, thread-safe build.
  static const base::NoDestructor<HostTable<webui::ResourcePath>> table(
      Sorted<webui::ResourcePath>({
          {"newtab", {{"img/toolbar/menu_btn.svg",
                       IDR_PELVA_NEW_TAB_MENU_BTN_SVG}}},
          {"welcome", {{"favicon.ico", IDR_PELVA_WELCOME_FAVICON}}},
          // Listed without resources, so that it is found and yields none.
          {"adblock", {}},
      }));
  // NoDestructor keeps the table from being torn down at exit, so spans handed out earlier remain
  // valid even then.
  return Find(*table, host);
}

std::span<const webui::LocalizedString> GetWebUILocalizedStringsForHost(
    std::string_view host) {
  static const base::NoDestructor<HostTable<webui::LocalizedString>> table(
      Sorted<webui::LocalizedString>({
          {"webcompat", Numbered(kWebcompatNames, IDS_PELVA_WEBCOMPAT_FIRST)},
          {"newtab", Numbered(kNewTabNames, IDS_PELVA_NEW_TAB_FIRST)},
          {"adblock", Numbered(kAdblockNames, IDS_PELVA_ADBLOCK_FIRST)},
      }));
  return Find(*table, host);
}

}  // namespace pelva
