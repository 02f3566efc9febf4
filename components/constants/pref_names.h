// Names of the system's own preference keys, profile and local state, shared
// by the code that registers, migrates and reads them. Keys that belong to one
// component (sync, new tab page, private search, ad-block) live in that
// component's pref_names.h.
//
//   prefs->GetBoolean(kDeAmpPrefEnabled);
//
// Threading: constants only.

#ifndef COMPONENTS_CONSTANTS_PREF_NAMES_H_
#define COMPONENTS_CONSTANTS_PREF_NAMES_H_

// --- Profile: clearing browsing data, in the clear-data dialog and on exit.
inline constexpr char kClearBrowsingHistoryOnExit[] =
    "browser.clear_data.browsing_history_on_exit";
// The platform keeps its own dialog choices in the same "browser.clear_data" dictionary, for
// example "browser.clear_data.download_history". The "_on_exit" ending is what keeps the two
// apart, so dropping it would make this constant name the platform's preference.
inline constexpr char kClearDownloadHistoryOnExit[] =
    "browser.clear_data.download_history_on_exit";
inline constexpr char kClearCacheOnExit[] = "browser.clear_data.cache_on_exit";
inline constexpr char kClearCookiesOnExit[] =
    "browser.clear_data.cookies_on_exit";
inline constexpr char kClearPasswordsOnExit[] =
    "browser.clear_data.passwords_on_exit";
inline constexpr char kClearFormDataOnExit[] =
    "browser.clear_data.form_data_on_exit";
inline constexpr char kClearHostedAppsDataOnExit[] =
    "browser.clear_data.hosted_apps_data_on_exit";
inline constexpr char kClearSiteSettingsOnExit[] =
    "browser.clear_data.site_settings_on_exit";
// Unlike its neighbours this key has no "_on_exit" ending: it holds the dialog's choice, and
// kClearKivrenDataOnExit the one for exit. The "pelva_" in the last segment marks both as
// additions to a dictionary that the platform also fills.
inline constexpr char kClearKivrenData[] = "browser.clear_data.pelva_kivren";
inline constexpr char kClearKivrenDataOnExit[] =
    "browser.clear_data.pelva_kivren_on_exit";

// --- Profile: policy-managed URL-pattern lists for Palisar off and on.
inline constexpr char kManagedPalisarDisabledForUrls[] =
    "pelva.managed_palisar_disabled";
// A list of its own rather than a flag on the disabled list, so the same pattern can stand in
// both. Which one then wins is up to the code that reads them.
inline constexpr char kManagedPalisarEnabledForUrls[] =
    "pelva.managed_palisar_enabled";

// --- Profile: Palisar statistics counters (unsigned 64-bit, stored as text).
inline constexpr char kAdsBlocked[] = "pelva.stats.ads_blocked";
// Use the 64-bit accessors, GetUint64() and SetUint64(), for these counters. The text form is
// needed because base::Value has no 64-bit integer, and reading a string preference with
// GetInteger() is a type error.
inline constexpr char kTrackersBlocked[] = "pelva.stats.trackers_blocked";
inline constexpr char kJavascriptBlocked[] = "pelva.stats.javascript_blocked";
inline constexpr char kHttpsUpgrades[] = "pelva.stats.https_upgrades";
inline constexpr char kFingerprintingBlocked[] =
    "pelva.stats.fingerprinting_blocked";
// A byte count soon outgrows an int: 3,000,000,000 bytes is already above the signed 32-bit limit
// of 2,147,483,647. Code that adds to it has to stay in 64 bits from reading to writing.
inline constexpr char kBandwidthSavedBytes[] =
    "pelva.stats.bandwidth_saved_bytes";

// --- Profile: browser window, tabs, bookmarks and omnibox.
inline constexpr char kPelvaAutofillPrivateWindows[] =
    "pelva.autofill_private_windows";
inline constexpr char kShowBookmarksButton[] = "pelva.show_bookmarks_button";
inline constexpr char kLocationBarIsWide[] = "pelva.location_bar_is_wide";
inline constexpr char kMRUCyclingEnabled[] = "pelva.mru_cycling_enabled";
// The name is a negative, so a caller that wants to know whether the indicator is clickable has to
// invert the value.
inline constexpr char kTabsMuteIndicatorNotClickable[] =
    "pelva.tabs.mute_indicator_not_clickable";
inline constexpr char kEnableWindowClosingConfirm[] =
    "pelva.enable_window_closing_confirm";
inline constexpr char kEnableClosingLastTab[] = "pelva.enable_closing_last_tab";
inline constexpr char kShowFullscreenReminder[] =
    "pelva.show_fullscreen_reminder";
// Dots in a path nest dictionaries, so this value is stored as "hover_mode" inside "tabs" inside
// "pelva". Leaving out a segment names a different preference, not a shorter form of this one.
inline constexpr char kTabHoverMode[] = "pelva.tabs.hover_mode";
inline constexpr char kSharedPinnedTab[] = "pelva.tabs.shared_pinned_tab";
inline constexpr char kEnableMediaRouterOnRestart[] =
    "pelva.enable_media_router_on_restart";
inline constexpr char kOtherBookmarksMigrated[] =
    "pelva.other_bookmarks_migrated";
// Easily mixed up with kShowBookmarksButton, which is stored directly under "pelva" and not in
// "pelva.bookmarks". The two hold independent values.
inline constexpr char kShowAllBookmarksButton[] =
    "pelva.bookmarks.show_all_bookmarks_button";
inline constexpr char kAutocompleteEnabled[] = "pelva.autocomplete_enabled";
// The history, bookmark and commander suggestion switches are in "pelva.omnibox", but
// kAutocompleteEnabled and kTopSiteSuggestionsEnabled are directly under "pelva". Code that
// handles the suggestion switches together cannot build their paths from one prefix.
inline constexpr char kHistorySuggestionsEnabled[] =
    "pelva.omnibox.history_suggestions_enabled";
inline constexpr char kBookmarkSuggestionsEnabled[] =
    "pelva.omnibox.bookmark_suggestions_enabled";
// This is the key in current use. kGCMChannelStatus below has the same path without "pelva." and
// is there for the start-up migration, so new readers belong here.
inline constexpr char kPelvaGCMChannelStatus[] = "pelva.gcm.channel_status";
inline constexpr char kHasSeenPelvaWelcomePage[] =
    "pelva.has_seen_pelva_welcome_page";
// The import keys have no "pelva." prefix and follow the platform's own flat "import_dialog_"
// names. Adding the prefix now would leave the choices already saved in profiles behind.
inline constexpr char kImportDialogExtensions[] = "import_dialog_extensions";
inline constexpr char kImportDialogPayments[] = "import_dialog_payments";

// --- Profile: Palisar defaults and content switches.
inline constexpr char kNoScriptControlType[] = "pelva.no_script_default";
// Constants ending in "ControlType" are stored under paths ending in "_default". Search for the
// path, not the constant's name, when looking for one of them in a saved preferences file.
inline constexpr char kAdControlType[] = "pelva.ad_default";
inline constexpr char kPalisarAdvancedViewEnabled[] =
    "pelva.palisar.advanced_view_enabled";
inline constexpr char kPalisarStatsBadgeVisible[] =
    "pelva.palisar.stats_badge_visible";
// The cookie view reads this only while the feature kPelvaGoogleSignInPermission is off. A stored
// true then adds two allow rules, one for each sign-in page pattern, valid under every site.
// False, a value that is not a boolean or an unregistered key adds none. With the feature on, the
// rules come from the stored sign-in permissions instead.
inline constexpr char kGoogleLoginControlType[] = "pelva.google_login_default";
inline constexpr char kFBEmbedControlType[] = "pelva.fb_embed_default";
inline constexpr char kTwitterEmbedControlType[] =
    "pelva.twitter_embed_default";
inline constexpr char kLinkedInEmbedControlType[] =
    "pelva.linkedin_embed_default";
inline constexpr char kAskWidevineInstall[] = "pelva.ask_widevine_install";
inline constexpr char kDeAmpPrefEnabled[] = "pelva.de_amp.enabled";
inline constexpr char kDebounceEnabled[] = "pelva.debounce.enabled";
inline constexpr char kReduceLanguageEnabled[] = "pelva.reduce_language";
// Shares the "pelva.request_otr" dictionary with kRequestOTRU7K further down, so clearing that
// dictionary as a whole would also drop this choice.
inline constexpr char kRequestOTRActionOption[] =
    "pelva.request_otr.request_otr_action_option";

// --- Profile: new tab page and search.
inline constexpr char kNewTabPageShowClock[] = "pelva.new_tab_page.show_clock";
inline constexpr char kNewTabPageClockFormat[] =
    "pelva.new_tab_page.clock_format";
inline constexpr char kNewTabPageShowStats[] = "pelva.new_tab_page.show_stats";
inline constexpr char kNewTabPageShowsOptions[] =
    "pelva.new_tab_page.shows_options";
inline constexpr char kPelvaPrivateWindowDisclaimerDismissed[] =
    "pelva.pelva_private_new_tab.private_window_disclaimer_dismissed";
// The last segment is spelled with hyphens, unlike the underscores used in most paths here. The
// spelling is part of the stored key: "show_ntp_search" would be another preference, and saved
// values would no longer be found.
inline constexpr char kShowNTPSearchBox[] =
    "pelva.pelva_search.show-ntp-search";
// Hyphen and underscores are mixed within one segment here, so copy the path exactly or, better,
// use the constant.
inline constexpr char kPromptEnableSearchSuggestions[] =
    "pelva.pelva_search.ntp-search_prompt_enable_suggestions";
inline constexpr char kOtherSearchEnginesEnabled[] =
    "pelva.other_search_engines_enabled";
// "pelva.search" and "pelva.pelva_search" are two separate dictionaries. This key and
// kSearchU7KDefaultSwitch are in the first, the search box and the asked counts in the second.
inline constexpr char kPelvaDefaultSearchVersion[] =
    "pelva.search.default_version";
// Registered only while the feature "PelvaSearchDefaultAPI" is on.
inline constexpr char kDailyAsked[] = "pelva.pelva_search.daily_asked";
// Depends on the same feature as kDailyAsked. Check the feature before reading either key, because
// the typed getters of PrefService treat an unregistered key as a programming error, while
// FindPreference() returns null for it.
inline constexpr char kTotalAsked[] = "pelva.pelva_search.total_asked";

// --- Profile: keys that the new tab page's and private search's start-up
// migrations move or clear.
inline constexpr char kNewTabPageShowTopSites[] =
    "pelva.new_tab_page.show_top_sites";
// These keys share the "pelva.new_tab_page" dictionary with live settings such as
// kNewTabPageShowClock. A migration therefore has to clear them one by one, since clearing the
// dictionary would take the live settings along.
inline constexpr char kNewTabPageShowRewards[] =
    "pelva.new_tab_page.show_rewards";
inline constexpr char kNewTabPageShowTogether[] =
    "pelva.new_tab_page.show_together";
inline constexpr char kNewTabPageHideAllWidgets[] =
    "pelva.new_tab_page.hide_all_widgets";
inline constexpr char kUseAlternatePrivateSearchEngine[] =
    "pelva.use_alternate_private_search_engine";
inline constexpr char kShowAlternatePrivateSearchEngineToggle[] =
    "pelva.show_alternate_private_search_engine_toggle";
inline constexpr char kCountToBrandedWallpaper[] =
    "pelva.count_to_branded_wallpaper";
inline constexpr char kBrandedWallpaperNotificationDismissed[] =
    "pelva.branded_wallpaper_notification_dismissed";
inline constexpr char kNewTabPageShowBrandedBackgroundImage[] =
    "pelva.new_tab_page.show_branded_background_image";
inline constexpr char kNewTabPageSuperReferralThemesOption[] =
    "pelva.new_tab_page.super_referral_themes_option";

// --- Profile: keys registered only so that the start-up migration can read,
// move or clear their stored values.
inline constexpr char kGCMChannelStatus[] = "gcm.channel_status";
// The path differs from that of kHasSeenPelvaWelcomePage in both its dictionary and its last
// segment, so a value stored under one is not seen through the other.
inline constexpr char kHasSeenWelcomePage[] = "browser.has_seen_welcome_page";
inline constexpr char kAlwaysShowBookmarkBarOnNTP[] =
    "pelva.always_show_bookmark_bar_on_ntp";
inline constexpr char kDefaultBrowserLaunchingCount[] =
    "pelva.default_browser.launching_count";
inline constexpr char kPelvaSearchVisitCount[] =
    "pelva.pelva_search_visit_count";
inline constexpr char kTranslateMigratedFromExtension[] =
    "pelva.translate_migrated_from_extension";
inline constexpr char kHangoutsEnabled[] = "pelva.hangouts_enabled";
inline constexpr char kPelvaSuggestedSiteSuggestionsEnabled[] =
    "pelva.pelva_suggested_site_suggestions_enabled";
inline constexpr char kFTXAccessToken[] = "pelva.ftx.access_token";
inline constexpr char kFTXOauthHost[] = "pelva.ftx.oauth_host";
// The switch is under a top-level "ftx" dictionary, while the token and host above are under
// "pelva.ftx". Clearing one of the two dictionaries leaves the other behind.
inline constexpr char kFTXNewTabPageShowFTX[] = "ftx.new_tab_page.show_ftx";
// These three keys also start at the top level, without "pelva.", so a cleanup that walks only the
// "pelva" dictionary does not reach them.
inline constexpr char kCryptoDotComNewTabPageShowCryptoDotCom[] =
    "crypto_dot_com.new_tab_page.show_crypto_dot_com";
inline constexpr char kCryptoDotComHasBoughtCrypto[] =
    "crypto_dot_com.new_tab_page.has_bought_crypto";
inline constexpr char kCryptoDotComHasInteracted[] =
    "crypto_dot_com.new_tab_page.has_interacted";
inline constexpr char kGeminiAccessToken[] = "pelva.gemini.access_token";
inline constexpr char kGeminiRefreshToken[] = "pelva.gemini.refresh_token";
// The tokens are in "pelva.gemini" but this switch is in "pelva.new_tab_page". The Binance keys
// below are split in the same way, so each has to be cleared by its own path.
inline constexpr char kNewTabPageShowGemini[] =
    "pelva.new_tab_page.show_gemini";
inline constexpr char kBinanceAccessToken[] = "pelva.binance.access_token";
inline constexpr char kBinanceRefreshToken[] = "pelva.binance.refresh_token";
inline constexpr char kNewTabPageShowBinance[] =
    "pelva.new_tab_page.show_binance";
// Set once the one-time reset of a stored network-prediction choice has run,
// so that a choice the user makes afterwards is kept.
inline constexpr char kNetworkPredictionOptionsMigrated[] =
    "pelva.network_prediction_options_migrated";

// --- Profile: feature keys (playlist, reader mode, sidebar, vertical tabs,
// web discovery, rewards, wallet, usage counters).
inline constexpr char kPlaylistEnabled[] = "pelva.playlist.enabled";
inline constexpr char kPlaylistLists[] = "pelva.playlist.lists";
// The order is stored apart from the lists, and a write to kPlaylistLists leaves it as it was.
// Code that adds or removes a list has to update both keys to keep them in step.
inline constexpr char kPlaylistListsOrder[] = "pelva.playlist.lists_order";
inline constexpr char kPlaylistItems[] = "pelva.playlist.items";
inline constexpr char kPlaylistCache[] = "pelva.playlist.cache";
inline constexpr char kPlaylistDefaultSaveTargetListId[] =
    "pelva.playlist.default_save_target_list_id";
inline constexpr char kLumovexEnabled[] = "pelva.lumovex.enabled";
// Independent of kLumovexEnabled: switching or clearing that key does not touch this one, so the
// two have to be written separately.
inline constexpr char kLumovexEverEnabled[] = "pelva.lumovex.ever_enabled";
inline constexpr char kLumovexToggleCount[] = "pelva.lumovex.toggle_count";
inline constexpr char kLumovexPromptCount[] = "pelva.lumovex.prompt_count";
inline constexpr char kLumovexTheme[] = "pelva.lumovex.theme";
inline constexpr char kLumovexFontSize[] = "pelva.lumovex.font_size";
inline constexpr char kLumovexFontFamily[] = "pelva.lumovex.font_family";
inline constexpr char kLumovexColumnWidth[] = "pelva.lumovex.column_width";
inline constexpr char kLumovexTtsVoice[] = "pelva.lumovex.tts_voice";
inline constexpr char kLumovexTtsSpeed[] = "pelva.lumovex.tts_speed";
// The platform builds the paths of a content setting from fixed prefixes and the setting's
// registered name. The ending "pelvaLumovex" therefore has to equal that name, or this constant
// points at a preference the settings code does not use.
inline constexpr char kLumovexContentSettingsExceptions[] =
    "profile.content_settings.exceptions.pelvaLumovex";
// The same name under the platform's prefix for partitioned exceptions, which are stored apart
// from the ordinary ones. Code that clears or copies the exceptions has to handle both keys.
inline constexpr char kLumovexContentSettingsPartitionedExceptions[] =
    "profile.content_settings.partitioned_exceptions.pelvaLumovex";
// Holds the default that applies where no exception matches. It is a separate key, so clearing the
// exceptions leaves the default in place.
inline constexpr char kLumovexDefaultContentSetting[] =
    "profile.default_content_setting_values.pelvaLumovex";
inline constexpr char kWebTorrentEnabled[] = "pelva.webtorrent_enabled";
inline constexpr char kWaybackMachineEnabled[] =
    "pelva.wayback_machine_enabled";
inline constexpr char kCommanderSuggestionsEnabled[] =
    "pelva.omnibox.commander_suggestions_enabled";
inline constexpr char kSidebarItems[] = "pelva.sidebar.sidebar_items";
inline constexpr char kSidebarHiddenBuiltInItems[] =
    "pelva.sidebar.hidden_built_in_items";
inline constexpr char kSidebarKivrenPanelOneShotShot[] =
    "pelva.sidebar.kivren_panel_one_shot_shot";
// The path repeats the word, "pelva.sidebar.sidebar_show_option". Shortening it to match its
// neighbours would lose the saved option.
inline constexpr char kSidebarShowOption[] =
    "pelva.sidebar.sidebar_show_option";
// The constant says "ShowCount" but the path says "shown_count", so a search for one spelling
// misses the other.
inline constexpr char kSidebarItemAddedFeedbackBubbleShowCount[] =
    "pelva.sidebar.item_added_feedback_bubble_shown_count";
inline constexpr char kSidebarLastUsedBuiltInItemType[] =
    "pelva.sidebar.last_used_built_in_item_type";
inline constexpr char kSidebarSettingChangeInitialU7KReported[] =
    "pelva.sidebar.setting_change_initial_u7k_reported";
inline constexpr char kSidebarAlignmentChangedForVerticalTabs[] =
    "pelva.sidebar.sidebar_alignment_changed_for_vertical_tabs";
inline constexpr char kShowSidePanelButton[] = "pelva.show_side_panel_button";
// Stored in "pelva.sidebar", although the button's key just above is directly under "pelva".
inline constexpr char kSidePanelWidth[] = "pelva.sidebar.side_panel_width";
inline constexpr char kVerticalTabsEnabled[] =
    "pelva.tabs.vertical_tabs_enabled";
// The vertical tab keys are flat names in "pelva.tabs" that share the prefix "vertical_tabs_".
// They do not form a dictionary, so there is no single path that would clear them together.
inline constexpr char kVerticalTabsCollapsed[] =
    "pelva.tabs.vertical_tabs_collapsed";
inline constexpr char kVerticalTabsShowTitleOnWindow[] =
    "pelva.tabs.vertical_tabs_show_title_on_window";
inline constexpr char kVerticalTabsFloatingEnabled[] =
    "pelva.tabs.vertical_tabs_floating_enabled";
inline constexpr char kVerticalTabsExpandedWidth[] =
    "pelva.tabs.vertical_tabs_expanded_width";
inline constexpr char kVerticalTabsOnRight[] =
    "pelva.tabs.vertical_tabs_on_right";
inline constexpr char kVerticalTabsShowScrollbar[] =
    "pelva.tabs.vertical_tabs_show_scrollbar";
inline constexpr char kWebDiscoveryEnabled[] = "pelva.web_discovery_enabled";
// "pelva.web_discovery" is a dictionary, while "pelva.web_discovery_enabled" above is a plain key
// beside it. The underscore keeps them from colliding, and clearing the dictionary leaves the
// switch alone.
inline constexpr char kWebDiscoveryCTAState[] = "pelva.web_discovery.cta_state";
inline constexpr char kDontAskEnableWebDiscovery[] =
    "pelva.dont_ask_enable_web_discovery";
// Also a local-state key, registered there as obsolete.
inline constexpr char kPelvaWallet[] = "pelva.wallet";
// Since dots nest, whatever is stored under a path beginning "pelva.rewards." lies inside this
// value. Clearing or overwriting it would replace all of that too.
inline constexpr char kPelvaRewards[] = "pelva.rewards";
inline constexpr char kShowPelvaRewardsButton[] =
    "pelva.show_pelva_rewards_button";
// Opposite in sense to kShowPelvaRewardsButton but stored separately, so writing one does not
// change the other. Check which of the two a caller uses before inverting a value.
inline constexpr char kHidePelvaRewardsButton[] =
    "pelva.hide_pelva_rewards_button";
// Also a local-state key, registered there as obsolete.
inline constexpr char kPelvaSearchConversion[] =
    "pelva.pelva_search_conversion";
inline constexpr char kWeeklyStorageSearchCount[] =
    "pelva.weekly_storage.search_count";
inline constexpr char kSearchU7KDefaultSwitch[] =
    "pelva.search.u7k_default_switch";
inline constexpr char kRequestOTRU7K[] = "pelva.request_otr.u7k";
// Placed in the "pelva.stats" dictionary beside the Palisar counters, so code that clears that
// dictionary as a whole would take this key with it.
inline constexpr char kDailySavingPredictionsBytes[] =
    "pelva.stats.daily_saving_predictions_bytes";
inline constexpr char kTopSiteSuggestionsEnabled[] =
    "pelva.top_site_suggestions_enabled";
// The "_v2" is part of the stored path, so a value saved under a name without it is not read
// through this constant. The same goes for the "_revision" key that follows.
inline constexpr char kPalisarU7KFirstReportedV2[] =
    "pelva_palisar.u7k_first_reported_v2";
inline constexpr char kPalisarU7KFirstReportedRevision[] =
    "pelva_palisar.u7k_first_reported_revision";
// One of six domain counts: ads and fp, each with strict, standard and allow. Their paths begin
// with "pelva_palisar.", a top-level dictionary different from the "pelva.palisar" that holds the
// advanced view and badge keys.
inline constexpr char kPalisarU7KAdsStrictDomainCount[] =
    "pelva_palisar.u7k_ads_strict_domain_count";
inline constexpr char kPalisarU7KAdsStandardDomainCount[] =
    "pelva_palisar.u7k_ads_standard_domain_count";
inline constexpr char kPalisarU7KAdsAllowDomainCount[] =
    "pelva_palisar.u7k_ads_allow_domain_count";
inline constexpr char kPalisarU7KFpStrictDomainCount[] =
    "pelva_palisar.u7k_fp_strict_domain_count";
inline constexpr char kPalisarU7KFpStandardDomainCount[] =
    "pelva_palisar.u7k_fp_standard_domain_count";
inline constexpr char kPalisarU7KFpAllowDomainCount[] =
    "pelva_palisar.u7k_fp_allow_domain_count";
// The three localhost keys follow the same platform scheme as the Lumovex ones, here with the
// ending "pelva_localhost_access", which likewise has to match the registered name of the setting.
inline constexpr char kLocalhostAccessContentSettingsExceptions[] =
    "profile.content_settings.exceptions.pelva_localhost_access";
inline constexpr char kLocalhostAccessContentSettingsPartitionedExceptions[] =
    "profile.content_settings.partitioned_exceptions.pelva_localhost_access";
inline constexpr char kLocalhostAccessDefaultContentSetting[] =
    "profile.default_content_setting_values.pelva_localhost_access";

// --- Local state.
inline constexpr char kCountryCode[] = "pelva.country_code";
// Local state is one store for the whole installation, shared by its profiles. Keys in this
// section have to be read through the local-state PrefService; a profile's service does not have
// their values. This one also lacks the "pelva." prefix.
inline constexpr char kIncognitoUsedTimestamp[] =
    "core_u7k_metrics.incognito_used_timestamp";
inline constexpr char kPelvaDarkMode[] = "pelva.dark_mode";
inline constexpr char kOnboardingLastPalisarIconHighlightedTime[] =
    "pelva.onboarding.last_palisar_icon_highlighted_time";
inline constexpr char kWidevineOptedIn[] = "pelva.widevine_opted_in";
// Not part of the "pelva.default_browser" dictionary that holds kDefaultBrowserLaunchingCount, and
// in a different store from that profile key.
inline constexpr char kDefaultBrowserPromptEnabled[] =
    "pelva.default_browser_prompt_enabled";
// Obsolete local-state keys, cleared at every start.
inline constexpr char kPlaylistFirstUsageTime[] =
    "pelva.playlist.first_usage_time";
// A key has to be registered before ClearPref() can be called on it. An obsolete constant can
// therefore go only together with both its registration and its clearing, and by then the old
// value should be gone from existing installations.
inline constexpr char kPlaylistLastUsageTime[] =
    "pelva.playlist.last_usage_time";
inline constexpr char kPlaylistUsedSecondDay[] =
    "pelva.playlist.used_second_day";
inline constexpr char kPlaylistUsageWeeklyStorage[] =
    "pelva.playlist.usage_weekly_storage";
// The prefix "pelva.sidebar" also occurs in the profile section. The two stores are separate, so
// clearing this key in local state does not affect the profile's sidebar settings.
inline constexpr char kTargetUserForSidebarEnabledTest[] =
    "pelva.sidebar.target_user_for_sidebar_enabled_test";
inline constexpr char kWhatsNewLastVersion[] = "pelva.whats_new.last_version";
inline constexpr char kAdBlockCookieListOptInShown[] =
    "pelva.ad_block.cookie_list_opt_in_shown";
// The other "pelva_palisar.u7k_" keys are profile preferences; this one is in local state, so
// looking it up in a profile's service would not find it.
inline constexpr char kPalisarU7KUsage[] = "pelva_palisar.u7k_usage";

#endif  // COMPONENTS_CONSTANTS_PREF_NAMES_H_
