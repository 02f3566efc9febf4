// Runs adblock-bench on a three-request fixture and checks the figures file
// it writes, and the request corpus reader it shares with the engine's
// tests.

#include <rapidjson/document.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>
#include "components/adblock_engine/test/request_corpus.h"
#include "components/pelva_palisar/browser/domain_resolver.h"

namespace {

// Checks the adblock-bench tool from outside and the request corpus reader from inside. The tool
// tests build a shell command from fixture and scratch paths, run it, then judge the exit status
// and whatever it left in its JSON, dump or output files. The reader tests pass JSON lines as
// strings and compare the parsed fields, or the error text with its line number. Scratch files are
// read back whole before they are removed.
std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

std::string Fixture(const char* name) {
  return std::string(ADBLOCK_BENCH_TESTDATA) + "/" + name;
}

// The process id keeps test processes that run at the same time apart, while `name` separates
// files within one process. An empty TMPDIR counts as unset, so the path falls back to /tmp.
std::string OutPath(const char* name) {
  const char* tmp = std::getenv("TMPDIR");
  return std::string(tmp && *tmp ? tmp : "/tmp") + "/adblock_bench_" +
         std::to_string(::getpid()) + "_" + name;
}

TEST(AdblockBenchTest, WritesEveryFigure) {
  const std::string json = OutPath("figures.json");
  const std::string dump = OutPath("dump.jsonl");
  const std::string command =
      std::string(TESSAL_BINARY_DIR) + "/bench/adblock-bench --list " +
      Fixture("list.txt") + " --resources " + Fixture("resources.json") +
      " --requests " + Fixture("requests.jsonl") + " --repeat 2 --json " +
      json + " --dump " + dump + " > /dev/null";
  // Everything below reads files the tool wrote, so a failed run has to end the test here.
  ASSERT_EQ(std::system(command.c_str()), 0) << command;

  rapidjson::Document doc;
  doc.Parse(Slurp(json).c_str());
  ASSERT_TRUE(doc.IsObject());
  for (const char* key :
       {"build_ms", "storage_bytes", "peak_rss_bytes", "requests", "matched",
        "important", "exceptions", "redirects", "rewritten"}) {
    // ASSERT rather than EXPECT, because the GetUint64 calls below need the member to exist and be
    // a number. HasMember comes first since RapidJSON's operator[] must not be used on a missing
    // name.
    ASSERT_TRUE(doc.HasMember(key) && doc[key].IsNumber()) << key;
  }
  for (const char* pass : {"first", "warm"}) {
    ASSERT_TRUE(doc.HasMember(pass) && doc[pass].IsObject()) << pass;
    for (const char* key :
         {"median_us", "p90_us", "p99_us", "p999_us", "max_us"}) {
      EXPECT_TRUE(doc[pass].HasMember(key) && doc[pass][key].IsNumber())
          << pass << "." << key;
    }
  }
  // a.js blocked, ok.js excepted, pixel.gif blocked, redirected and
  // rewritten.
  EXPECT_EQ(doc["requests"].GetUint64(), 3u);
  // The excepted ok.js is not counted as matched: 2 matched and 1 exception make up the 3
  // requests. Despite --repeat 2 the figures stay at one corpus pass, not 6 requests. pixel.gif
  // alone accounts for both the redirect and the rewrite.
  EXPECT_EQ(doc["matched"].GetUint64(), 2u);
  EXPECT_EQ(doc["important"].GetUint64(), 0u);
  EXPECT_EQ(doc["exceptions"].GetUint64(), 1u);
  EXPECT_EQ(doc["redirects"].GetUint64(), 1u);
  EXPECT_EQ(doc["rewritten"].GetUint64(), 1u);
  EXPECT_GT(doc["storage_bytes"].GetUint64(), 0u);

  // The dump holds one JSON object per line, so each line is parsed as its own document.
  std::istringstream lines(Slurp(dump));
  std::string line;
  int count = 0;
  while (std::getline(lines, line)) {
    rapidjson::Document entry;
    entry.Parse(line.c_str());
    ASSERT_TRUE(entry.IsObject()) << line;
    for (const char* key : {"url", "type", "sourceUrl", "matched", "important",
                            "has_exception", "redirect", "rewritten_url"}) {
      // The keys must be there even when there is nothing to report, as with a redirect for a
      // request that was merely blocked.
      EXPECT_TRUE(entry.HasMember(key)) << key << " in " << line;
    }
    ++count;
  }
  // One line per request, not per repetition: 3 with --repeat 2.
  EXPECT_EQ(count, 3);
  // A failed ASSERT returns before this point, which leaves the files on disk to look at.
  std::remove(json.c_str());
  std::remove(dump.c_str());
}

TEST(AdblockBenchTest, CosmeticFigures) {
  const std::string json = OutPath("cosmetic.json");
  // Runs without --resources, so this also shows that the option may be left out.
  const std::string command =
      std::string(TESSAL_BINARY_DIR) + "/bench/adblock-bench --list " +
      Fixture("list.txt") + " --requests " + Fixture("requests.jsonl") +
      " --repeat 1 --cosmetic --json " + json + " > /dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  rapidjson::Document doc;
  doc.Parse(Slurp(json).c_str());
  ASSERT_TRUE(doc.IsObject());
  ASSERT_TRUE(doc.HasMember("cosmetic") && doc["cosmetic"].IsObject());
  const auto& cosmetic = doc["cosmetic"];
  for (const char* key : {"pages", "median_us", "p99_us"})
    EXPECT_TRUE(cosmetic.HasMember(key) && cosmetic[key].IsNumber()) << key;
  // Only a lower bound, so the fixture can gain pages without changing this test.
  EXPECT_GE(cosmetic["pages"].GetUint64(), 1u);
  std::remove(json.c_str());
}

TEST(AdblockBenchTest, RefusesBadArguments) {
  const std::string bench =
      std::string(TESSAL_BINARY_DIR) + "/bench/adblock-bench";
  // In order: no arguments, a list without requests, a requests file that does not exist, and a
  // repeat count of zero. The first element is spelled std::string so that the braced list deduces
  // a single element type.
  for (const std::string& args :
       {std::string(""), " --list " + Fixture("list.txt"),
        " --list " + Fixture("list.txt") + " --requests /nonexistent.jsonl",
        " --list " + Fixture("list.txt") + " --requests " +
            Fixture("requests.jsonl") + " --repeat 0"}) {
    const std::string command = bench + args + " > /dev/null 2>&1";
    EXPECT_NE(std::system(command.c_str()), 0) << command;
  }
}

// Runs the tool with `args` and its standard output sent to `out`; gives the
// exit status, and the standard error in `*err`.
int RunBench(const std::string& args,
             const std::string& out,
             std::string* err) {
  // Each call reuses this one path, so calls within a process must not overlap. The text is copied
  // to `*err` before the file is removed.
  const std::string err_path = OutPath("stderr.txt");
  const std::string command = std::string(TESSAL_BINARY_DIR) +
                              "/bench/adblock-bench" + args + " > " + out +
                              " 2> " + err_path;
  const int status = std::system(command.c_str());
  *err = Slurp(err_path);
  std::remove(err_path.c_str());
  // std::system gives a wait status, not an exit code: on Linux, exit code 1 arrives as 256 and
  // WEXITSTATUS turns it back into 1. If the shell did not exit normally the result is -1, which
  // no exit code can equal.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Help needs neither a list nor requests; it goes to standard output and leaves standard error
// empty.
TEST(AdblockBenchTest, HelpPrintsTheUsage) {
  const std::string out = OutPath("help.txt");
  std::string err;
  EXPECT_EQ(RunBench(" --help", out, &err), 0) << err;
  EXPECT_EQ(err, "");
  EXPECT_TRUE(Slurp(out).starts_with("usage: adblock-bench --list FILE"))
      << Slurp(out);
  std::remove(out.c_str());
}

// A figure or answer that could not be written is a failed run.
TEST(AdblockBenchTest, FailsWhenAWriteFails) {
  // Writes to /dev/full fail as if the disk were full. Systems without the device skip the test.
  if (::access("/dev/full", W_OK) != 0)
    GTEST_SKIP() << "no /dev/full";
  // A complete, valid set of arguments, so the unwritable target is the only reason left for a
  // failure.
  const std::string run = " --list " + Fixture("list.txt") + " --requests " +
                          Fixture("requests.jsonl") + " --repeat 1";
  // `out` is where standard output goes. The first two cases send it to /dev/null so that only the
  // named file fails; the last two make standard output itself fail.
  const struct {
    std::string args;
    std::string out;
    std::string message;
  } kCases[] = {
      {run + " --dump /dev/full", "/dev/null", "cannot write /dev/full"},
      {run + " --json /dev/full", "/dev/null", "cannot write /dev/full"},
      {run, "/dev/full", "cannot write the standard output"},
      {" --help", "/dev/full", "cannot write the standard output"},
  };
  for (const auto& c : kCases) {
    std::string err;
    // Exactly 1, so a shell that cannot find the tool (127) does not pass for a reported write
    // error.
    EXPECT_EQ(RunBench(c.args, c.out, &err), 1) << c.args << " > " << c.out;
    EXPECT_NE(err.find("adblock-bench: " + c.message), std::string::npos)
        << c.args << " > " << c.out << ": " << err;
  }
}

TEST(RequestCorpusTest, DerivesWhatTheBrowserPasses) {
  pelva_palisar::InstallAdBlockDomainServices();
  std::string error;
  auto requests = adblock::test::ParseRequestCorpus(
      R"({"url":"https://User@Ads.Example:8443/a.js","sourceUrl":"https://news.example","type":"script"})"
      "\n"
      R"({"url":"https://static.news.example/f.woff","sourceUrl":"http://www.news.example/","type":"font"})"
      "\n"
      R"({"url":"https://a.github.io/x","sourceUrl":"https://b.github.io","type":"fetch"})"
      "\n",
      &error);
  ASSERT_TRUE(requests) << error;
  ASSERT_EQ(requests->size(), 3u);
  EXPECT_EQ((*requests)[0].hostname, "ads.example");
  EXPECT_EQ((*requests)[0].source_hostname, "news.example");
  EXPECT_TRUE((*requests)[0].third_party);
  EXPECT_EQ((*requests)[1].request_type, "font");
  EXPECT_FALSE((*requests)[1].third_party);
  // Private registries count: two github.io sites are different sites.
  EXPECT_EQ((*requests)[2].request_type, "xhr");
  EXPECT_TRUE((*requests)[2].third_party);

  // A number where a string belongs refuses the whole text, and the error counts lines from 1.
  EXPECT_FALSE(adblock::test::ParseRequestCorpus("{\"url\":1}\n", &error));
  EXPECT_EQ(error,
            "line 1: \"url\", \"sourceUrl\" and \"type\" must be strings");
}

// A byte that is not UTF-8 would end the process in the engine's query: the
// reader refuses its line, as it refuses any other bad line, and still reads
// the good lines before it and those of other texts, multi-byte ones too.
TEST(RequestCorpusTest, RefusesLinesThatAreNotUtf8) {
  pelva_palisar::InstallAdBlockDomainServices();
  // Pastes `path` unescaped into the JSON, so raw bytes reach the reader as they are and a
  // backslash sequence arrives as a JSON escape.
  auto line = [](std::string_view path) {
    return R"({"url":"https://a.example/)" + std::string(path) +
           R"(","sourceUrl":"https://b.example","type":"script"})";
  };
  // Two-, three- and four-byte sequences.
  const std::string good = line("caf\xC3\xA9/\xE2\x82\xAC/\xF0\x9F\x98\x80");
  // The bytes land just before the closing quote, so a cut-off sequence is followed by '"' instead
  // of a continuation byte. C0 AF and E0 80 AF both spell '/' (2F) in too many bytes, ED A0 80
  // would be U+D800, and F4 90 80 80 would be U+110000. The last two cases are plain ASCII and
  // turn bad only once the JSON escape is decoded.
  const struct {
    const char* name;
    std::string bytes;
  } kBad[] = {
      {"lone continuation byte", "\x80"},
      {"overlong slash", "\xC0\xAF"},
      {"overlong three-byte form", "\xE0\x80\xAF"},
      {"sequence cut short", "\xE2\x82"},
      {"lead byte at the end", "\xF0"},
      {"surrogate", "\xED\xA0\x80"},
      {"past U+10FFFF", "\xF4\x90\x80\x80"},
      {"invalid byte", "\xFF"},
      {"escaped lone low surrogate", "\\udc00"},
      {"escaped lone high surrogate", "\\ud800x"},
  };
  for (const auto& c : kBad) {
    std::string error;
    EXPECT_FALSE(adblock::test::ParseRequestCorpus(
        good + "\n" + line(c.bytes) + "\n", &error))
        << c.name;
    EXPECT_EQ(error, "line 2: not valid UTF-8") << c.name;
  }
  std::string error;
  auto requests = adblock::test::ParseRequestCorpus(good + "\n", &error);
  ASSERT_TRUE(requests) << error;
  ASSERT_EQ(requests->size(), 1u);
  // The URL keeps its multi-byte characters byte for byte, with no percent-encoding.
  EXPECT_EQ((*requests)[0].url,
            "https://a.example/caf\xC3\xA9/\xE2\x82\xAC/\xF0\x9F\x98\x80");
}

TEST(RequestCorpusTest, TypeWords) {
  // Several corpus types can share a word, as xhr and fetch do. An unlisted type gives an empty
  // word, unlike "other", which is a word of its own, and matching is case-sensitive: "Script" is
  // not known.
  const struct {
    const char* corpus_type;
    const char* word;
  } kCases[] = {
      {"document", "main_frame"},
      {"sub_frame", "sub_frame"},
      {"xhr", "xhr"},
      {"fetch", "xhr"},
      {"beacon", "ping"},
      {"imageset", "image"},
      {"other", "other"},
      {"csp_report", ""},
      {"Script", ""},
  };
  for (const auto& c : kCases)
    EXPECT_EQ(adblock::test::RequestTypeWord(c.corpus_type), c.word)
        << c.corpus_type;
}

}  // namespace
