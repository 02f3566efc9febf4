// The constant tables of the bandwidth-savings model: the named third
// parties it knows, the order of its 213 inputs, the scaling of the 23 page
// features, the weights and the intercept. Shared by the regression, the
// predictor and the named third-party registry.
//
//   IsRelevantEntity("Google Analytics");        // true
//   kFeatureOrder[23].view();  // "thirdParties.Google Analytics.blocked"
//
// Threading: compile-time constants, read from any thread without a lock.

#ifndef COMPONENTS_PELVA_PERF_PREDICTOR_BROWSER_SAVINGS_MODEL_TABLES_H_
#define COMPONENTS_PELVA_PERF_PREDICTOR_BROWSER_SAVINGS_MODEL_TABLES_H_

#include <stddef.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace pelva_perf_predictor {

// Change each count together with its table: std::array rejects surplus initializers but fills
// missing ones with empty names or zeros.
inline constexpr size_t kNumPageFeatures = 23;
inline constexpr size_t kNumRelevantEntities = 190;
// 23 + 190 = 213. The weight table has this size too and is matched by index alone, so inserting
// an entity in the middle of the list shifts every later input and its weight must be inserted at
// the same place.
inline constexpr size_t kNumFeatures = kNumPageFeatures + kNumRelevantEntities;

// The named third parties the model has an input for, in input order. Names
// compare bytewise: "Unpkg" and "unpkg" are two entities.
inline constexpr std::array<std::string_view, kNumRelevantEntities>
    kRelevantEntities = {
        "Google Analytics",
        "Facebook",
        "Google CDN",
        "Twitter",
        "Other Google APIs/SDKs",
        "Scorecard Research",
        "Sortable",
        "Google/Doubleclick Ads",
        "Adobe Tag Manager",
        "Google Tag Manager",
        "Chartbeat",
        "Amazon Ads",
        "Salesforce",
        "Adobe Test & Target",
        "YouTube",
        "Outbrain",
        "Tumblr",
        "WordPress",
        "Bing Ads",
        "New Relic",
        "JuicyAds",
        "Audience 360",
        "Revcontent",
        "Pubmatic",
        "AppNexus",
        "SpotXchange",
        "AOL / Oath / Verizon Media",
        "Amazon Web Services",
        "LoopMe",
        "Quantcast",
        "Click4Assistance",
        "Hotjar",
        "Snapchat",
        "jQuery CDN",
        "Segment",
        "Usabilla",
        "Nativo",
        "Sharethrough",
        "Twitter Online Conversion Tracking",
        "BounceX",
        "Integral Ad Science",
        "Rubicon Project",
        "Index Exchange",
        "Sentry",
        "Cloudflare CDN",
        "VigLink",
        "Optimizely",
        "Ensighten",
        "Criteo",
        "Nielsen NetRatings SiteCensus",
        "Cookie-Script.com",
        "Rackspace",
        "Adobe TypeKit",
        "Stripe",
        "Trust Pilot",
        "Polyfill service",
        "Affiliate Window",
        "FontAwesome CDN",
        "Bootstrap CDN",
        "Auto Link Maker",
        "Embedly",
        "JSDelivr CDN",
        "OneSignal",
        "The Trade Desk",
        "Instagram",
        "PayPal",
        "Taboola",
        "Opentag",
        "Brightcove",
        "VWO",
        "Rambler",
        "Media Math",
        "Google Maps",
        "Unpkg",
        "Yandex Share",
        "Yandex Metrica",
        "Yandex CDN",
        "Amplitude Mobile Analytics",
        "Yahoo!",
        "Yandex Ads",
        "piano",
        "Moat",
        "Parse.ly",
        "Unruly Media",
        "Skimbit",
        "ZenDesk",
        "Silverpop",
        "AddThis",
        "Polldaddy",
        "Dailymotion",
        "Disqus",
        "Alexa",
        "Mailchimp",
        "Tealium",
        "LiveChat",
        "DemandBase",
        "Tencent",
        "Oracle Recommendations On Demand",
        "Mixpanel",
        "PerimeterX Bot Defender",
        "Evidon",
        "Media.net",
        "Ghostery Enterprise",
        "LongTail Ad Solutions",
        "Sailthru",
        "Marketplace Web Service",
        "Pinterest",
        "BrightTag / Signal",
        "mPulse",
        "ForeSee",
        "Permutive",
        "FirstImpression",
        "Connatix",
        "Media Management Technologies",
        "Mobify",
        "Yieldify",
        "Crazy Egg",
        "SurveyMonkey",
        "Touch Commerce",
        "RichRelevance",
        "Reevoo",
        "Micropat",
        "Playbuzz",
        "Po.st",
        "Fastly",
        "eBay",
        "TRUSTe",
        "Qualtrics",
        "Aggregate Knowledge",
        "Digioh",
        "Gigya",
        "Crowd Control",
        "LinkedIn Ads",
        "Riskified",
        "BlueKai",
        "AMP",
        "eXelate",
        "Captify Media",
        "Hola Networks",
        "Polar Mobile Group",
        "Apester",
        "StreamRail",
        "SpringServer",
        "Monetate",
        "Adobe Scene7",
        "Opta",
        "FLXone",
        "Sift Science",
        "Accuweather",
        "Lucky Orange",
        "AWeber",
        "Salesforce.com",
        "Wistia",
        "Histats",
        "ShareThis",
        "Adyoulike",
        "Pusher",
        "PERFORM",
        "Pingdom RUM",
        "Cloudflare",
        "Hubspot",
        "Curalate",
        "Decibel Insight",
        "Mouseflow",
        "Symantec",
        "Proper Media",
        "Vimeo",
        "LivePerson",
        "Clicktale",
        "iPerceptions",
        "Sekindo",
        "OpenX",
        "Teads",
        "sovrn",
        "GumGum",
        "Microsoft Hosted Libs",
        "Vox Media",
        "Concert",
        "Xaxis",
        "unpkg",
        "Maxymiser",
        "Kaltura Video Platform",
        "SoundCloud",
        "Kargo",
        "TripleLift",
        "Trip Advisor",
        "Cloudinary",
        "Tawk.to",
        "Klevu Search",
        "Yandex APIs",
};

// One row of the scaling table, with the mean and deviation in the feature's own unit. The
// deviation is a divisor, so it must not be 0. For example, 35.3 adblockRequests become (35.3 -
// 11.16) / 12.07, about 2.
struct FeatureScaling {
  std::string_view name;
  double mean;
  double standard_deviation;
};

// Inputs 0 to 22, standardised as (value - mean) / standard deviation.
inline constexpr std::array<FeatureScaling, kNumPageFeatures> kFeatureScaling =
    {{
        {"adblockRequests", 11.155786350148368, 12.073811227476089},
        {"metrics.firstMeaningfulPaint", 1016.2856083086053, 926.9436100765363},
        {"metrics.observedDomContentLoaded", 1181.3004451038576,
         979.2250013928962},
        {"metrics.observedFirstVisualChange", 717.0712166172107,
         779.8742124298378},
        {"metrics.observedLoad", 1987.0066765578636, 1919.1239982290276},
        {"resources.document.requestCount", 2.4109792284866467,
         2.102760215714359},
        {"resources.document.size", 61992.13946587537, 87820.15974403986},
        {"resources.font.requestCount", 4.561572700296736, 3.575166724949133},
        {"resources.font.size", 149840.9243323442, 280657.60316361417},
        {"resources.image.requestCount", 35.32047477744807, 36.691628938982134},
        {"resources.image.size", 955033.309347181, 2053276.1547853663},
        {"resources.media.requestCount", 0.13427299703264095, 3.22967240113416},
        {"resources.media.size", 15261.759643916914, 205275.94312591644},
        {"resources.other.requestCount", 8.208456973293769, 14.301294363369117},
        {"resources.other.size", 246940.89243323443, 2396278.961167811},
        {"resources.script.requestCount", 23.16765578635015, 24.39484351361213},
        {"resources.script.size", 495043.6083086053, 432881.54561501107},
        {"resources.stylesheet.requestCount", 6.2974777448071215,
         10.733199259238853},
        {"resources.stylesheet.size", 103430.64317507419, 129287.31378334873},
        {"resources.third-party.requestCount", 48.926557863501486,
         52.84516132149959},
        {"resources.third-party.size", 974124.4658753709, 2258334.3952942668},
        {"resources.total.requestCount", 80.10089020771514, 57.77650764802925},
        {"resources.total.size", 2027543.2767062315, 3333644.900695055},
    }};

// A feature name held in the binary, so that the input order needs no
// construction at start-up.
struct FeatureName {
  // The braces zero the unused tail. Without them those characters would stay uninitialised, and a
  // constexpr variable such as kFeatureOrder could not hold the result.
  std::array<char, 64> chars{};
  size_t length = 0;
  // The view points into this object and stops at `length`, so the zero padding is not part of the
  // name. It must not outlive the FeatureName; views of kFeatureOrder entries last for the whole
  // program.
  constexpr std::string_view view() const { return {chars.data(), length}; }
};

namespace internal {

// Joins the three parts by appending them character by character, with no separator of its own, so
// the dots come from the caller. There is no explicit bounds check: during constant evaluation a
// 65th character would index past `chars` and stop the build.
constexpr FeatureName MakeFeatureName(std::string_view prefix,
                                      std::string_view middle,
                                      std::string_view suffix) {
  FeatureName name;
  // An empty part adds nothing, which lets page features pass their name as the prefix and leave
  // the other two blank.
  for (std::string_view part : {prefix, middle, suffix}) {
    for (char c : part) {
      // `length` is both the next free slot and the running count. "thirdParties." (13), "Google
      // Analytics" (16) and ".blocked" (8) end with a length of 37.
      name.chars[name.length++] = c;
    }
  }
  return name;
}

// Fills the inputs in two runs, page features first and entities behind them, which together write
// all 213 slots. The order of kFeatureScaling and kRelevantEntities therefore decides which weight
// each name gets.
constexpr std::array<FeatureName, kNumFeatures> MakeFeatureOrder() {
  std::array<FeatureName, kNumFeatures> order;
  for (size_t i = 0; i < kNumPageFeatures; ++i) {
    order[i] = MakeFeatureName(kFeatureScaling[i].name, {}, {});
  }
  for (size_t k = 0; k < kNumRelevantEntities; ++k) {
    // Entity 7, "Google/Doubleclick Ads", lands on input 30, and the last one, entity 189, on
    // input 212.
    order[kNumPageFeatures + k] =
        MakeFeatureName("thirdParties.", kRelevantEntities[k], ".blocked");
  }
  return order;
}

// Sorts a copy, because MakeFeatureOrder needs kRelevantEntities to stay in input order. Bytewise
// order puts capitals before small letters, so "Unpkg" comes ahead of "eBay".
constexpr std::array<std::string_view, kNumRelevantEntities>
MakeSortedEntities() {
  std::array<std::string_view, kNumRelevantEntities> sorted = kRelevantEntities;
  std::ranges::sort(sorted);
  return sorted;
}

}  // namespace internal

// The model's inputs: the page features, then "thirdParties.<entity>.blocked"
// for each relevant entity k at position 23 + k.
inline constexpr std::array<FeatureName, kNumFeatures> kFeatureOrder =
    internal::MakeFeatureOrder();

// Entry i multiplies input i. The entity weights the model was published
// without are 0.
extern const std::array<double, kNumFeatures> kModelWeights;

// The weighted sum with every term 0, in log10 bytes (about 121,733 bytes).
inline constexpr double kModelIntercept = 5.085407773814489;

// Pairs a name with its input position so that the position survives sorting by name. The name is
// a view into kFeatureOrder, not a copy.
struct FeaturePosition {
  std::string_view name;
  size_t position;
};

namespace internal {

// Records each input's index while the entries are still in input order, then sorts. Afterwards an
// entry's place in the array no longer tells its input: "thirdParties.AMP.blocked" sorts to index
// 23 but carries position 158.
constexpr std::array<FeaturePosition, kNumFeatures> MakeFeaturePositions() {
  std::array<FeaturePosition, kNumFeatures> positions;
  for (size_t i = 0; i < kNumFeatures; ++i) {
    positions[i] = {kFeatureOrder[i].view(), i};
  }
  // The projection compares names only. FeaturePositionOf searches with the same projection and
  // the same default ordering, and the two must stay alike for the bisection to work.
  std::ranges::sort(positions, {}, &FeaturePosition::name);
  return positions;
}

}  // namespace internal

// kFeatureOrder by name, so that a page's few features find their inputs by
// bisection rather than each input searching the page's features.
inline constexpr std::array<FeaturePosition, kNumFeatures>
    kFeaturePositionsByName = internal::MakeFeaturePositions();

// The input position of feature `name`, or none. O(log 213).
constexpr std::optional<size_t> FeaturePositionOf(std::string_view name) {
  // Finds the first entry whose name is not less than `name`, which is where the name would stand
  // if it were present. It need not be a match.
  auto it = std::ranges::lower_bound(kFeaturePositionsByName, name, {},
                                     &FeaturePosition::name);
  // The end test has to come first, since a name greater than all entries leaves nothing to
  // dereference. The comparison then rejects near misses: "resources.size" stops at
  // "resources.stylesheet.requestCount" and yields none.
  if (it == kFeaturePositionsByName.end() || it->name != name) {
    return std::nullopt;
  }
  // Returns the stored input position, not the offset of `it` in the sorted table, so the result
  // can index kFeatureOrder and kModelWeights directly.
  return it->position;
}

// kRelevantEntities in bytewise order, for membership by bisection.
inline constexpr std::array<std::string_view, kNumRelevantEntities>
    kSortedRelevantEntities = internal::MakeSortedEntities();

// Pins the sizes the model was built for, so that changing a count fails the build until these
// lines are changed as well.
static_assert(kNumFeatures == 213);
static_assert(kRelevantEntities.size() == 190);
static_assert(kFeatureScaling.size() == 23);
// Equal names are neighbours once sorted, so one pass over adjacent pairs finds any duplicate. A
// duplicate would give two inputs the same name, and FeaturePositionOf could return only one of
// them.
static_assert(std::ranges::adjacent_find(kSortedRelevantEntities) ==
                  kSortedRelevantEntities.end(),
              "an entity is listed twice");
// Keeps each name at 63 characters or fewer. The fixed prefix and suffix of an entity input take
// 21, leaving 42 for the entity itself; the longest at present, "Twitter Online Conversion
// Tracking", has 34 and makes 55.
static_assert(std::ranges::all_of(kFeatureOrder, [](const FeatureName& name) {
  return name.length < name.chars.size();
}));

// Whether `name` is one of kRelevantEntities, compared bytewise.
// O(log 190); allocates nothing.
constexpr bool IsRelevantEntity(std::string_view name) {
  // Relies on the array being sorted by the same bytewise comparison. Only a whole name matches,
  // so "Salesforce" and "Salesforce.com" are found separately, while "google analytics" and an
  // empty name give false.
  return std::ranges::binary_search(kSortedRelevantEntities, name);
}

}  // namespace pelva_perf_predictor

#endif  // COMPONENTS_PELVA_PERF_PREDICTOR_BROWSER_SAVINGS_MODEL_TABLES_H_
