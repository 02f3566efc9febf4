// Names of the platform's preference keys that the system reads, writes,
// migrates or gives new defaults.
//
// Threading: constants only.

#ifndef STANDIN_CHROME_COMMON_PREF_NAMES_H_
#define STANDIN_CHROME_COMMON_PREF_NAMES_H_

namespace prefs {

// Profile.
inline constexpr char kRestoreOnStartup[] = "session.restore_on_startup";
// How the last session ended: "Normal", "Crashed" or "SessionEnded".
inline constexpr char kSessionExitType[] = "profile.exit_type";
// The supervised user's id; the child account's is "ChildAccountSUID".
inline constexpr char kSupervisedUserId[] = "profile.managed_user_id";
inline constexpr char kPromptForDownload[] = "download.prompt_for_download";
// Whether the user may delete browsing and download history.
inline constexpr char kAllowDeletingBrowserHistory[] =
    "history.deleting_enabled";
inline constexpr char kOfferTranslateEnabled[] = "translate.enabled";
// The user's languages, most preferred first, comma-separated.
inline constexpr char kAcceptLanguages[] = "intl.accept_languages";
inline constexpr char kAlternateErrorPagesEnabled[] =
    "alternate_error_pages.enabled";
inline constexpr char kSafeBrowsingExtendedReportingOptInAllowed[] =
    "safebrowsing.extended_reporting_opt_in_allowed";
inline constexpr char kSafeBrowsingScoutReportingEnabled[] =
    "safebrowsing.scout_reporting_enabled";
inline constexpr char kSafeBrowsingDeepScanningEnabled[] =
    "safebrowsing.deep_scanning_enabled";
inline constexpr char kSideSearchEnabled[] = "side_search.enabled";
inline constexpr char kSearchSuggestEnabled[] = "search.suggest_enabled";
inline constexpr char kNetworkPredictionOptions[] =
    "net.network_prediction_options";
inline constexpr char kHideWebStoreIcon[] = "hide_web_store_icon";
inline constexpr char kScrollToTextFragmentEnabled[] =
    "scroll_to_text_fragment_enabled";
inline constexpr char kPasswordsPrefWithNewLabelUsed[] =
    "passwords_pref_with_new_label_used";
inline constexpr char kPasswordLeakDetectionEnabled[] =
    "profile.password_manager_leak_detection";
inline constexpr char kSyncPayments[] = "sync.payments";
inline constexpr char kNtpCustomLinksVisible[] = "ntp.custom_links_visible";
inline constexpr char kNtpShortcutsVisible[] = "ntp.shortcust_visible";
// The home page and whether it is the new tab page.
inline constexpr char kHomePage[] = "homepage";
inline constexpr char kHomePageIsNewTabPage[] = "homepage_is_newtabpage";
// The new tab page's background, as policy may set it.
inline constexpr char kNtpCustomBackgroundDict[] = "ntp.custom_background_dict2";
inline constexpr char kBookmarksSidePanelViewType[] =
    "bookmarks.side_panel.view_type";
inline constexpr char kEnableMediaRouter[] = "media_router.enable_media_router";
inline constexpr char kHttpsOnlyModeEnabled[] = "https_only_mode_enabled";
inline constexpr char kHttpsUpgradesEnabled[] =
    "https_upgrades.policy.upgrades_enabled";
inline constexpr char kPrivacySandboxFirstPartySetsEnabled[] =
    "privacy_sandbox.first_party_sets_enabled";
inline constexpr char kAIModeSettings[] = "omnibox.ai_mode_settings";
inline constexpr char kSplitViewDragAndDropEnabled[] =
    "browser.split_view_drag_and_drop_enabled";
inline constexpr char kWebRtcEventLogCollectionAllowed[] =
    "webrtc.event_logs_collection";
inline constexpr char kWebRtcTextLogCollectionAllowed[] =
    "webrtc.text_log_collection_allowed";
inline constexpr char kVerticalTabsEnabled[] = "vertical_tabs.enabled";
inline constexpr char kShowBookmarkBar[] = "bookmark_bar.show_on_all_tabs";
// 0 shown on all tabs, 1 on the new tab page only, 2 hidden.
inline constexpr char kBookmarkBarVisibilityState[] =
    "bookmark_bar.visibility_state";
inline constexpr char kSyncLocalDataOutOfSync[] = "sync.local_data_out_of_sync";
inline constexpr char kSidePanelHorizontalAlignment[] =
    "side_panel.is_right_aligned";
inline constexpr char kSigninAllowed[] = "signin.allowed";
// What "signin.allowed" becomes at the next start.
inline constexpr char kSigninAllowedOnNextStartup[] =
    "signin.allowed_on_next_startup";
inline constexpr char kEditBookmarksEnabled[] = "bookmarks.editing_enabled";
inline constexpr char kDefaultSearchProviderData[] =
    "default_search_provider_data.template_url_data";

// Local state.
inline constexpr char kConfirmToQuitEnabled[] = "browser.confirm_to_quit";
inline constexpr char kMetricsReportingEnabled[] =
    "user_experience_metrics.reporting_enabled";
// The directory name of the profile used last.
inline constexpr char kProfileLastUsed[] = "profile.last_used";
// Local state: whether profiles may be added, and guest windows opened.
inline constexpr char kBrowserAddPersonEnabled[] = "profile.add_person_enabled";
inline constexpr char kBrowserGuestModeEnabled[] =
    "profile.browser_guest_enabled";
inline constexpr char kSuppressUnsupportedOSWarning[] =
    "browser.suppress_unsupported_os_warning";
// Set when the browser restarts itself, read at the next start.
inline constexpr char kWasRestarted[] = "was.restarted";
// Local state: whether tab hover cards show page previews.
inline constexpr char kHoverCardImagesEnabled[] =
    "browser.hovercard.image_previews_enabled";

}  // namespace prefs

#endif  // STANDIN_CHROME_COMMON_PREF_NAMES_H_
