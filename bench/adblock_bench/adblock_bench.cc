// adblock-bench: builds an engine from filter lists through the C bridge and
// times RuleEngineMatches over a request corpus, once over fresh requests
// (regexes compile on first use) and then over warm passes.
//
//   adblock-bench --list easylist.txt --list easyprivacy.txt
//       --resources redirects.json --requests annotated-dev.jsonl
//       [--repeat N] [--dump out.jsonl] [--json out.json] [--cosmetic]
//
// With --cosmetic it also times RuleEngineUrlCosmeticResources once for each
// distinct "sourceUrl" of the corpus, and RuleEngineHiddenClassIdSelectors
// for a fixed set of class and id names.
//
// Requests are asked the way the browser asks: its host and page host from
// the URLs, its type word from the browser's resource-type mapping, the
// third-party flag by registrable domain, no earlier match and exceptions
// checked.

#include <rapidjson/ostreamwrapper.h>
#include <rapidjson/writer.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "components/adblock_engine/adblock_engine.h"
#include "components/adblock_engine/bridge/engine_statistics.h"
#include "components/adblock_engine/test/request_corpus.h"
#include "components/pelva_palisar/browser/domain_resolver.h"

namespace {

using Clock = std::chrono::steady_clock;
using adblock::test::CorpusRequest;

// An empty `lists` or `requests` means the option was not given, which ParseOptions refuses.
// `lists` keeps the order of the command line, and main relies on that to name the list an error
// belongs to. `repeat` counts the warm passes only: the default of 5 asks each corpus request six
// times, the first pass included.
struct Options {
  std::vector<std::string> lists;
  std::optional<std::string> resources;
  std::string requests;
  int repeat = 5;
  std::optional<std::string> dump;
  std::optional<std::string> json;
  bool cosmetic = false;
  // Only the usage is wanted.
  bool help = false;
};

// Goes to the standard error with exit code 2 when the options are refused, and to the standard
// output when --help asks for it.
constexpr char kUsage[] =
    "usage: adblock-bench --list FILE [--list FILE ...] "
    "[--resources FILE.json] --requests FILE.jsonl [--repeat N] "
    "[--dump OUT.jsonl] [--json OUT.json] [--cosmetic]\n";

// Walks the words from left to right; a repeated --list adds a file, while a repeated single-value
// option keeps its last value. Returns nullopt for options that cannot be used, and main then
// prints the usage, so a missing --list or --requests gets no message of its own.
std::optional<Options> ParseOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // Returns at once, so --help works without the required options and whatever follows it is not
    // looked at. A bad option before it still fails first.
    if (arg == "--help") {
      options.help = true;
      return options;
    }
    if (arg == "--cosmetic") {
      options.cosmetic = true;
      continue;
    }
    // Options from here on take a value, so the flags without one must be handled above. The value
    // is taken as it stands: `--list --cosmetic` names a list file called "--cosmetic". An unknown
    // option in last place is reported here as needing a value.
    if (i + 1 >= argc) {
      std::cerr << "adblock-bench: " << arg << " needs a value\n";
      return std::nullopt;
    }
    const char* value = argv[++i];
    if (arg == "--list") {
      options.lists.emplace_back(value);
    } else if (arg == "--resources") {
      options.resources = value;
    } else if (arg == "--requests") {
      options.requests = value;
    } else if (arg == "--repeat") {
      char* end = nullptr;
      const long n = std::strtol(value, &end, 10);
      // The first test refuses an empty value and the second refuses trailing text, such as "5x",
      // where `end` stops at the x. A number too large for long comes back as LONG_MAX, or
      // LONG_MIN when negative, and the range test refuses it. The range also makes the cast to
      // int lossless.
      if (*value == '\0' || *end != '\0' || n < 1 || n > 1000) {
        std::cerr << "adblock-bench: --repeat takes a count from 1 to 1000\n";
        return std::nullopt;
      }
      options.repeat = static_cast<int>(n);
    } else if (arg == "--dump") {
      options.dump = value;
    } else if (arg == "--json") {
      options.json = value;
    } else {
      std::cerr << "adblock-bench: unknown option " << arg << "\n";
      return std::nullopt;
    }
  }
  if (options.lists.empty() || options.requests.empty())
    return std::nullopt;
  return options;
}

// Reads the whole file as bytes, without newline translation. An empty file gives an empty string
// rather than nullopt, so callers can tell it from a file that did not open.
std::optional<std::string> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::cerr << "adblock-bench: cannot read " << path << "\n";
    return std::nullopt;
  }
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Ends the writes to `out`, which writes `path`; false, with a message, when
// any of them or the final flush failed.
bool CloseOutput(std::ofstream& out, const std::string& path) {
  // Buffered bytes may reach the disk only on close, so a full disk can show up here for the first
  // time. The stream's fail state is sticky, so one test after the close also covers earlier
  // writes.
  out.close();
  if (!out.fail())
    return true;
  std::cerr << "adblock-bench: cannot write " << path << "\n";
  return false;
}

// Borrows the bytes of `text`, which must outlive the use of the range; do not pass a temporary
// that ends before the call does.
ByteRange Range(const std::string& text) {
  return ByteRange{text.data(), text.size()};
}

// Borrows from `text`, so the view must be used before the text or the result holding it is
// dropped. `data` is not read when the length is zero.
std::string_view View(const OwnedText& text) {
  return text.len == 0 ? std::string_view()
                       : std::string_view(text.data, text.len);
}

// All in microseconds. The zeros remain when there were no samples, so a zero row can mean an
// empty run.
struct Percentiles {
  double median_us = 0;
  double p90_us = 0;
  double p99_us = 0;
  double p999_us = 0;
  double max_us = 0;
};

// Nearest-rank percentiles of durations in nanoseconds.
Percentiles Summarise(std::vector<int64_t> ns) {
  // Takes its samples by value because it sorts them; callers move theirs in and must not use them
  // afterwards.
  Percentiles p;
  if (ns.empty())
    return p;
  std::sort(ns.begin(), ns.end());
  // The rank is ceil(q * n), counted from 1, and the clamp keeps it within the samples before one
  // is subtracted for the index. With 5 samples the median is ceil(2.5) = 3, index 2, and p90 is
  // ceil(4.5) = 5, index 4, the largest. With fewer than 100 samples p99 therefore equals the
  // maximum.
  auto rank = [&](double q) {
    size_t index = static_cast<size_t>(std::ceil(q * ns.size()));
    index = std::clamp<size_t>(index, 1, ns.size()) - 1;
    return ns[index] / 1000.0;
  };
  p.median_us = rank(0.5);
  p.p90_us = rank(0.9);
  p.p99_us = rank(0.99);
  p.p999_us = rank(0.999);
  p.max_us = ns.back() / 1000.0;
  return p;
}

// Requests with each property, not exclusive classes: one request can raise several of these
// counts.
struct Counts {
  size_t matched = 0;
  size_t important = 0;
  size_t exceptions = 0;
  size_t redirects = 0;
  size_t rewritten = 0;
};

// The ranges point into `r`, which must stay alive and unchanged during the call. The result goes
// to the caller, who releases it with DropRequestMatchResult.
RequestMatchResult Ask(RuleEngine* engine, const CorpusRequest& r) {
  return RuleEngineMatches(engine, Range(r.url), Range(r.hostname),
                           Range(r.source_hostname), Range(r.request_type),
                           r.third_party, /*previously_matched_rule=*/false,
                           /*force_check_exceptions=*/true);
}

// Overwrites `*result` without releasing what it held, so each call needs a fresh or already
// dropped result. The caller drops it after this returns, which keeps the release out of the
// measured time.
int64_t TimedAsk(RuleEngine* engine,
                 const CorpusRequest& r,
                 RequestMatchResult* result) {
  const Clock::time_point start = Clock::now();
  *result = Ask(engine, r);
  const Clock::time_point end = Clock::now();
  return std::chrono::duration_cast<std::chrono::nanoseconds>(end - start)
      .count();
}

// Builds a new writer for each call, so each line is a complete JSON document of its own. It reads
// texts borrowed from `result` and must run before that is dropped. "type" is the corpus's own
// `type`, not the `request_type` that Ask passes to the engine.
void WriteDumpLine(std::ostream& out,
                   const CorpusRequest& r,
                   const RequestMatchResult& result) {
  rapidjson::OStreamWrapper stream(out);
  rapidjson::Writer<rapidjson::OStreamWrapper> w(stream);
  // Passes the length explicitly, since the views need not end in a zero byte.
  auto text = [&](std::string_view s) {
    w.String(s.data(), static_cast<rapidjson::SizeType>(s.size()));
  };
  w.StartObject();
  w.Key("url");
  text(r.url);
  w.Key("type");
  text(r.type);
  w.Key("sourceUrl");
  text(r.source_url);
  w.Key("matched");
  w.Bool(result.matched);
  w.Key("important");
  w.Bool(result.important);
  w.Key("has_exception");
  w.Bool(result.has_exception);
  w.Key("redirect");
  // The presence flag decides, not the length: an absent redirect is written as null, while a
  // present but empty one is written as "".
  if (result.redirect_present)
    text(View(result.redirect));
  else
    w.Null();
  w.Key("rewritten_url");
  if (result.rewritten_url_present)
    text(View(result.rewritten_url));
  else
    w.Null();
  w.EndObject();
  out << '\n';
}

// Class and id names as pages commonly report them.
constexpr const char* kClassNames[] = {
    "ad",      "ads",    "banner", "sidebar", "content", "header",
    "footer",  "nav",    "post",   "article", "sponsor", "promo",
    "ad-slot", "button", "social", "widget"};
constexpr const char* kIdNames[] = {"main",   "ad",     "top",      "sidebar",
                                    "banner", "footer", "comments", "ads"};

// `page` has one sample for each distinct page and `hidden` one for each repeated lookup, so their
// percentiles rest on different sample counts.
struct CosmeticFigures {
  size_t pages = 0;
  Percentiles page;
  Percentiles hidden;
  size_t hidden_selectors = 0;
};

// The page views point into the strings of `requests`, which must not change while this runs. An
// empty corpus gives zero pages and zero page figures, but the class and id lookups still run.
CosmeticFigures TimeCosmetic(RuleEngine* engine,
                             const std::vector<CorpusRequest>& requests) {
  CosmeticFigures figures;
  std::vector<std::string_view> pages;
  for (const CorpusRequest& r : requests)
    pages.push_back(r.source_url);
  // std::unique removes only neighbouring duplicates, hence the sort first: a, b, a becomes a, a,
  // b and then a, b. URLs are compared byte by byte, so two that differ only in their fragment
  // count as two pages.
  std::sort(pages.begin(), pages.end());
  pages.erase(std::unique(pages.begin(), pages.end()), pages.end());
  figures.pages = pages.size();

  std::vector<int64_t> ns;
  ns.reserve(pages.size());
  for (const std::string_view page : pages) {
    const Clock::time_point start = Clock::now();
    OwnedText answer = RuleEngineUrlCosmeticResources(
        engine, ByteRange{page.data(), page.size()});
    const Clock::time_point end = Clock::now();
    // Released after the end time is taken, so the figure covers producing the answer and not
    // freeing it.
    DropOwnedText(&answer);
    ns.push_back(
        std::chrono::duration_cast<std::chrono::nanoseconds>(end - start)
            .count());
  }
  figures.page = Summarise(std::move(ns));

  std::vector<ByteRange> classes;
  for (const char* name : kClassNames)
    classes.push_back(ByteRange{name, std::strlen(name)});
  std::vector<ByteRange> ids;
  for (const char* name : kIdNames)
    ids.push_back(ByteRange{name, std::strlen(name)});
  // The same lookup is repeated because one call gives no distribution; with 1000 samples p99 is
  // the 990th smallest, so a few slow outliers do not set it.
  constexpr int kHiddenRuns = 1000;
  std::vector<int64_t> hidden_ns;
  hidden_ns.reserve(kHiddenRuns);
  for (int i = 0; i < kHiddenRuns; ++i) {
    const Clock::time_point start = Clock::now();
    SelectorList selectors =
        RuleEngineHiddenClassIdSelectors(engine, classes.data(), classes.size(),
                                         ids.data(), ids.size(), nullptr, 0);
    const Clock::time_point end = Clock::now();
    // Read before the list is dropped. Each run overwrites the count, so the reported number is
    // that of one lookup, not a sum over the runs.
    figures.hidden_selectors = selectors.count;
    DropSelectorList(&selectors);
    hidden_ns.push_back(
        std::chrono::duration_cast<std::chrono::nanoseconds>(end - start)
            .count());
  }
  figures.hidden = Summarise(std::move(hidden_ns));
  return figures;
}

// The peak of the whole process so far, so it includes the list texts, the corpus and the timing
// samples besides the engine. If getrusage fails, the zeroed struct makes this 0.
size_t PeakRssBytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<size_t>(usage.ru_maxrss) * 1024;  // kilobytes on Linux
}

void PrintPass(const char* name, const Percentiles& p) {
  std::printf(
      "%-6s median %.3f us  p90 %.3f us  p99 %.3f us  p99.9 %.3f us"
      "  max %.3f us\n",
      name, p.median_us, p.p90_us, p.p99_us, p.p999_us, p.max_us);
}

using JsonWriter = rapidjson::Writer<rapidjson::OStreamWrapper>;

// One number member of the object being written.
void WriteNumber(JsonWriter& w, const char* key, double value) {
  w.Key(key);
  w.Double(value);
}
// Keeps counts and byte sizes as exact integers instead of passing them through a double. A plain
// int argument would be ambiguous between the two overloads and must be converted first.
void WriteNumber(JsonWriter& w, const char* key, uint64_t value) {
  w.Key(key);
  w.Uint64(value);
}

// Needs an object already open in `w`, and leaves it open for further members.
void WritePass(JsonWriter& w, const char* name, const Percentiles& p) {
  w.Key(name);
  w.StartObject();
  WriteNumber(w, "median_us", p.median_us);
  WriteNumber(w, "p90_us", p.p90_us);
  WriteNumber(w, "p99_us", p.p99_us);
  WriteNumber(w, "p999_us", p.p999_us);
  WriteNumber(w, "max_us", p.max_us);
  w.EndObject();
}

// False, with a message, when the standard output lost a write.
bool FlushStdout() {
  if (std::fflush(stdout) == 0 && !std::ferror(stdout))
    return true;
  std::cerr << "adblock-bench: cannot write the standard output\n";
  return false;
}

}  // namespace

// Exits with 0 on success, 1 when an input, the engine set-up or an output fails, and 2 when the
// options are refused. Inputs are all read before anything is timed, and the engine calls run in
// one fixed order: build, resources, first pass, warm passes, cosmetic lookups.
int main(int argc, char** argv) {
  const std::optional<Options> options = ParseOptions(argc, argv);
  if (!options) {
    std::cerr << kUsage;
    return 2;
  }
  if (options->help) {
    std::fputs(kUsage, stdout);
    return FlushStdout() ? 0 : 1;
  }
  // Done before the corpus is parsed and before any list reaches the engine, so both run with the
  // domain services in place.
  pelva_palisar::InstallAdBlockDomainServices();

  // One text is kept for each path, in the same order, so index i means the same list in both
  // vectors. Reading them here keeps disk time out of the build figure.
  std::vector<std::string> list_texts;
  for (const std::string& path : options->lists) {
    std::optional<std::string> text = ReadFile(path);
    if (!text)
      return 1;
    list_texts.push_back(std::move(*text));
  }
  std::optional<std::string> resources;
  if (options->resources) {
    resources = ReadFile(*options->resources);
    if (!resources)
      return 1;
  }
  const std::optional<std::string> corpus = ReadFile(options->requests);
  if (!corpus)
    return 1;
  std::string error;
  std::optional<std::vector<CorpusRequest>> requests =
      adblock::test::ParseRequestCorpus(*corpus, &error);
  if (!requests) {
    std::cerr << "adblock-bench: " << options->requests << ": " << error
              << "\n";
    return 1;
  }

  // Build: adding the lists (UTF-8 check, header) and building the engine.
  const Clock::time_point build_start = Clock::now();
  FilterSet* set = NewFilterSet();
  for (size_t i = 0; i < list_texts.size(); ++i) {
    FilterListMetadata meta = FilterSetAddFilterList(
        set, list_texts[i].data(), list_texts[i].size(), /*permissions=*/0);
    // One refused list ends the run, since figures for a partial set would not be comparable. The
    // message belongs to `meta`, so it is printed before `meta` is dropped.
    if (meta.error_kind != ENGINE_ERROR_NONE) {
      std::cerr << "adblock-bench: " << options->lists[i] << ": "
                << View(meta.error_message) << "\n";
      DropFilterListMetadata(&meta);
      DropFilterSet(set);
      return 1;
    }
    DropFilterListMetadata(&meta);
  }
  // `set` is neither used nor dropped after this call; only the error path above drops it.
  RuleEngineResult built = RuleEngineFromFilterSet(set);
  const double build_ms =
      std::chrono::duration<double, std::milli>(Clock::now() - build_start)
          .count();
  DropOwnedText(&built.error_message);
  RuleEngine* engine = built.engine;

  // Runs after the build time is taken, so loading resources is not part of it. From here on every
  // early return has to drop the engine.
  if (resources &&
      !RuleEngineUseResources(engine, resources->data(), resources->size())) {
    std::cerr << "adblock-bench: " << *options->resources
              << ": not an acceptable resource list\n";
    DropRuleEngine(engine);
    return 1;
  }
  // Taken before the first request, so the rule and storage figures describe the engine before any
  // matching.
  const adblock::EngineStatistics stats = adblock::GetEngineStatistics(engine);

  std::ofstream dump;
  // Opened before the passes, so a path that cannot be written fails at once instead of after the
  // whole measurement.
  if (options->dump) {
    dump.open(*options->dump, std::ios::binary | std::ios::trunc);
    if (!dump) {
      std::cerr << "adblock-bench: cannot write " << *options->dump << "\n";
      DropRuleEngine(engine);
      return 1;
    }
  }

  // Filled in the first pass only, so the counts do not grow with --repeat. Each flag adds 0 or 1.
  Counts counts;
  std::vector<int64_t> first_ns;
  first_ns.reserve(requests->size());
  for (const CorpusRequest& r : *requests) {
    RequestMatchResult result;
    // This must be the engine's first sight of the corpus: any matching done earlier would move
    // first-use costs out of these samples. The dump line is written after the timed call, so its
    // cost is not in the sample.
    first_ns.push_back(TimedAsk(engine, r, &result));
    counts.matched += result.matched;
    counts.important += result.important;
    counts.exceptions += result.has_exception;
    counts.redirects += result.redirect_present;
    counts.rewritten += result.rewritten_url_present;
    if (dump.is_open())
      WriteDumpLine(dump, r, result);
    DropRequestMatchResult(&result);
  }
  std::vector<int64_t> warm_ns;
  // Room for every sample in advance, so the vector does not reallocate between timed calls: 10000
  // requests with 5 passes make 50000 samples.
  warm_ns.reserve(requests->size() * options->repeat);
  for (int pass = 0; pass < options->repeat; ++pass) {
    // Goes through the whole corpus in each pass rather than repeating one request back to back,
    // which would favour whatever the previous call left in the caches.
    for (const CorpusRequest& r : *requests) {
      RequestMatchResult result;
      warm_ns.push_back(TimedAsk(engine, r, &result));
      DropRequestMatchResult(&result);
    }
  }
  const Percentiles first = Summarise(std::move(first_ns));
  const Percentiles warm = Summarise(std::move(warm_ns));
  std::optional<CosmeticFigures> cosmetic;
  // Comes after both matching passes, so the cosmetic lookups cannot influence their times. They
  // do count towards the peak memory read next.
  if (options->cosmetic)
    cosmetic = TimeCosmetic(engine, *requests);
  const size_t peak_rss = PeakRssBytes();

  std::printf("build  %.1f ms\n", build_ms);
  std::printf("rules  %zu network, %zu cosmetic, %zu lines without a rule\n",
              stats.network_rules, stats.cosmetic_rules,
              stats.lines_without_rule);
  std::printf("storage %zu bytes\n", stats.storage_bytes);
  std::printf("peak RSS %zu bytes\n", peak_rss);
  std::printf("requests %zu, warm passes %d\n", requests->size(),
              options->repeat);
  PrintPass("first", first);
  PrintPass("warm", warm);
  std::printf(
      "matched %zu  important %zu  exceptions %zu  redirects %zu"
      "  rewritten %zu\n",
      counts.matched, counts.important, counts.exceptions, counts.redirects,
      counts.rewritten);
  if (cosmetic) {
    std::printf("pages  %zu\n", cosmetic->pages);
    PrintPass("page", cosmetic->page);
    std::printf("hidden class/id: %zu names, %zu selectors\n",
                std::size(kClassNames) + std::size(kIdNames),
                cosmetic->hidden_selectors);
    PrintPass("hidden", cosmetic->hidden);
  }

  // From here a failure is recorded and the run goes on, so one output that cannot be written does
  // not cost the others.
  int status = 0;
  if (dump.is_open() && !CloseOutput(dump, *options->dump))
    status = 1;
  if (options->json) {
    std::ofstream out(*options->json, std::ios::binary | std::ios::trunc);
    if (!out) {
      std::cerr << "adblock-bench: cannot write " << *options->json << "\n";
      status = 1;
    } else {
      rapidjson::OStreamWrapper stream(out);
      JsonWriter w(stream);
      w.StartObject();
      WriteNumber(w, "build_ms", build_ms);
      WriteNumber(w, "storage_bytes", stats.storage_bytes);
      WriteNumber(w, "peak_rss_bytes", peak_rss);
      WriteNumber(w, "requests", requests->size());
      WritePass(w, "first", first);
      WritePass(w, "warm", warm);
      WriteNumber(w, "matched", counts.matched);
      WriteNumber(w, "important", counts.important);
      WriteNumber(w, "exceptions", counts.exceptions);
      WriteNumber(w, "redirects", counts.redirects);
      WriteNumber(w, "rewritten", counts.rewritten);
      // Without --cosmetic the member is left out, not written as null. The class and id lookup
      // figures appear only in the printed report.
      if (cosmetic) {
        w.Key("cosmetic");
        w.StartObject();
        WriteNumber(w, "pages", cosmetic->pages);
        WriteNumber(w, "median_us", cosmetic->page.median_us);
        WriteNumber(w, "p99_us", cosmetic->page.p99_us);
        w.EndObject();
      }
      w.EndObject();
      out << '\n';
      if (!CloseOutput(out, *options->json))
        status = 1;
    }
  }
  DropRuleEngine(engine);
  // printf only fills a buffer, so a full disk or other write error may first show here; without
  // this check a truncated report would still exit with 0.
  if (!FlushStdout())
    status = 1;
  return status;
}
