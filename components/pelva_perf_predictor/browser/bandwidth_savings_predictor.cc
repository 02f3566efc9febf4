/*
 * Collects named features of one page load and turns them into an estimate of the bytes saved by
 * blocking. Blocked requests, paint and load timings and finished resource loads each write into a
 * shared map from name to number, some adding up and some overwriting. EstimateSavedBytes reads
 * that map without changing it, so it can be asked repeatedly while a page loads. It needs an HTTP
 * or HTTPS page address, which arrives only with a finished load. Reset has to come between pages,
 * because a new address alone does not clear the features.
 */
#include "components/pelva_perf_predictor/browser/bandwidth_savings_predictor.h"

#include <array>
#include <optional>

#include "base/logging.h"
#include "base/time/time.h"
#include "components/pelva_perf_predictor/browser/bandwidth_linreg.h"
#include "components/pelva_perf_predictor/browser/named_third_party_registry.h"
#include "components/pelva_perf_predictor/browser/savings_model_tables.h"
#include "net/base/registry_controlled_domains/registry_controlled_domain.h"

namespace pelva_perf_predictor {

namespace {

using network::mojom::RequestDestination;

// An empty GURL is invalid, so this is also false before the first accepted load and after Reset.
bool IsHttpPage(const GURL& url) {
  return url.is_valid() && !url.host().empty() && url.SchemeIsHTTPOrHTTPS();
}

// The feature names of one resource type, spelled out so that a load
// allocates no name.
struct TypeFeatures {
  std::string_view request_count;
  std::string_view size;
};

// The views point at string literals and stay valid after the return. Destinations without a case
// of their own are counted as "other", so the type counts add up to the total.
TypeFeatures FeaturesOf(RequestDestination destination) {
  switch (destination) {
    case RequestDestination::kAudio:
    case RequestDestination::kTrack:
    case RequestDestination::kVideo:
      return {"resources.media.requestCount", "resources.media.size"};
    case RequestDestination::kDocument:
    case RequestDestination::kIframe:
      return {"resources.document.requestCount", "resources.document.size"};
    case RequestDestination::kFont:
      return {"resources.font.requestCount", "resources.font.size"};
    case RequestDestination::kImage:
      return {"resources.image.requestCount", "resources.image.size"};
    case RequestDestination::kScript:
      return {"resources.script.requestCount", "resources.script.size"};
    case RequestDestination::kStyle:
      return {"resources.stylesheet.requestCount", "resources.stylesheet.size"};
    default:
      return {"resources.other.requestCount", "resources.other.size"};
  }
}

double Milliseconds(base::TimeDelta delta) {
  return delta.InMillisecondsF();
}

// An empty result tells a feature that was never recorded from one recorded as 0.
std::optional<double> Find(const FeatureMap& features, std::string_view name) {
  auto it = features.find(name);
  if (it == features.end()) {
    return std::nullopt;
  }
  return it->second;
}

}  // namespace

BandwidthSavingsPredictor::BandwidthSavingsPredictor(
    NamedThirdPartyRegistry* registry)
    : registry_(registry) {}

BandwidthSavingsPredictor::~BandwidthSavingsPredictor() = default;

// The name is copied into a string only on first insertion; later calls for the same name just
// change the number.
void BandwidthSavingsPredictor::Add(std::string_view name, double value) {
  auto it = features_.find(name);
  if (it == features_.end()) {
    features_.emplace(std::string(name), value);
  } else {
    it->second += value;
  }
}

void BandwidthSavingsPredictor::Set(std::string_view name, double value) {
  auto it = features_.find(name);
  if (it == features_.end()) {
    features_.emplace(std::string(name), value);
  } else {
    it->second = value;
  }
}

void BandwidthSavingsPredictor::OnSubresourceBlocked(std::string_view url) {
  Add("adblockRequests", 1);
  // Without a registry the request still counts, but no third party is marked.
  if (!registry_) {
    return;
  }
  if (std::optional<std::string> entity = registry_->GetThirdParty(url)) {
    // A flag, not a count: three blocked requests to one entity raise adblockRequests by 3 and
    // leave this at 1.
    Set("thirdParties." + *entity + ".blocked", 1);
  }
}

void BandwidthSavingsPredictor::OnPageLoadTimingUpdated(
    const page_load_metrics::mojom::PageLoadTiming& timing) {
  // Each timing is written only when present, so an update lacking one keeps the earlier value,
  // and a repeated one replaces it instead of adding up.
  if (timing.paint_timing.first_meaningful_paint) {
    Set("metrics.firstMeaningfulPaint",
        Milliseconds(*timing.paint_timing.first_meaningful_paint));
  }
  if (timing.document_timing.dom_content_loaded_event_start) {
    Set("metrics.observedDomContentLoaded",
        Milliseconds(*timing.document_timing.dom_content_loaded_event_start));
  }
  if (timing.paint_timing.first_contentful_paint) {
    Set("metrics.observedFirstVisualChange",
        Milliseconds(*timing.paint_timing.first_contentful_paint));
  }
  if (timing.document_timing.load_event_start) {
    Set("metrics.observedLoad",
        Milliseconds(*timing.document_timing.load_event_start));
  }
}

void BandwidthSavingsPredictor::OnResourceLoadComplete(
    const GURL& main_frame_url,
    const blink::mojom::ResourceLoadInfo& info) {
  // Leaves before anything is written, so loads outside a web page neither change the features nor
  // replace the stored address.
  if (main_frame_url.is_empty() || main_frame_url.host().empty() ||
      !main_frame_url.SchemeIsHTTPOrHTTPS()) {
    return;
  }
  // Every load of a page names the same page: copy it once.
  if (main_frame_url_ != main_frame_url) {
    main_frame_url_ = main_frame_url;
  }
  // A count below 0 is outside what the platform reports; it adds nothing
  // rather than shrinking the page.
  const double body_bytes =
      info.raw_body_bytes > 0 ? static_cast<double>(info.raw_body_bytes) : 0;
  const double received_bytes =
      info.total_received_bytes > 0
          ? static_cast<double>(info.total_received_bytes)
          : 0;
  // Compares registrable domains: a.example.com and b.example.com are the same party. Private
  // registries count as suffixes, so two customers under one shared hosting suffix are third
  // parties to each other.
  const bool third_party = !net::registry_controlled_domains::SameDomainOrHost(
      info.final_url, main_frame_url,
      net::registry_controlled_domains::INCLUDE_PRIVATE_REGISTRIES);
  if (third_party) {
    Add("resources.third-party.requestCount", 1);
    Add("resources.third-party.size", body_bytes);
  }
  // One load lands in several groups. A third-party image with a 500-byte body and 620 bytes
  // received adds 500 to the third-party, total and image sizes, and 620 to the transfer size.
  Add("resources.total.requestCount", 1);
  Add("resources.total.size", body_bytes);
  Add("transfer.total.size", received_bytes);
  const TypeFeatures type = FeaturesOf(info.request_destination);
  Add(type.request_count, 1);
  Add(type.size, body_bytes);
}

void BandwidthSavingsPredictor::Reset() {
  features_.clear();
  main_frame_url_ = GURL();
}

double BandwidthSavingsPredictor::EstimateSavedBytes() const {
  if (!IsHttpPage(main_frame_url_)) {
    return 0;
  }
  const std::optional<double> total = Find(features_, "transfer.total.size");
  // Written as a negated comparison so that NaN is turned away along with 0.
  if (!total || !(*total > 0)) {
    return 0;
  }
  VLOG(2) << main_frame_url_.spec() << " total download size " << *total
          << " bytes";
  const std::optional<double> blocked = Find(features_, "adblockRequests");
  // With nothing blocked there is nothing to save; the model would still return a positive number,
  // as a power of 10.
  if (!blocked || !(*blocked >= 1)) {
    return 0;
  }
  if (VLOG_IS_ON(3)) {
    VLOG(3) << "Predicting on feature map:";
    for (const auto& [name, value] : features_) {
      VLOG(3) << name << " :: " << value;
    }
  }
  // A page holds a few dozen features: each finds its input, rather than
  // each of the 213 inputs searching the page's map.
  std::array<double, kNumFeatures> input{};
  for (const auto& [name, value] : features_) {
    // Names the model has no input for, such as an entity it does not know, are passed over.
    if (std::optional<size_t> position = FeaturePositionOf(name)) {
      input[*position] = value;
    }
  }
  const double estimate = LinregPredict(input);
  VLOG(2) << main_frame_url_.spec() << " estimated saving " << estimate
          << " bytes";
  // The estimate is checked against the bytes actually transferred, and one that fails is reported
  // as 0 instead of being trimmed.
  return IsPlausibleEstimate(estimate, *total) ? estimate : 0;
}

}  // namespace pelva_perf_predictor
