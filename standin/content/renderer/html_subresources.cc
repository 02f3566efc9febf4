/*
 * Lists the resources an HTML text would make a browser fetch. ExtractHtmlSubresources parses the
 * text with gumbo and walks the tree in document order, handing each element to one Extractor,
 * which picks attributes by tag and sends their URLs through a single filter that trims, resolves,
 * rejects and removes repeats. The base URL can change during the walk, so the order of visits
 * affects the results. The string views in between point into the parse tree or the input, so the
 * tree is freed after the walk; the resulting URLs own their text.
 */
#include "content/renderer/html_subresources.h"

#include <gumbo.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "base/strings/string_util.h"

namespace content {

namespace {

using blink::mojom::ResourceType;

// HTML's ASCII whitespace: unlike base's set, no vertical tab.
constexpr std::string_view kAsciiWhitespace = " \t\n\f\r";

// Returns a view into `text`, with no copy. For "  a.png " begin is 2 and end is 6, so 5
// characters are kept; blank text gives an empty view.
std::string_view TrimWhitespace(std::string_view text) {
  size_t begin = text.find_first_not_of(kAsciiWhitespace);
  if (begin == std::string_view::npos) {
    return {};
  }
  size_t end = text.find_last_not_of(kAsciiWhitespace);
  return text.substr(begin, end - begin + 1);
}

// An absent attribute gives nullopt and a present one without a value gives an empty view;
// `nomodule`, `disabled` and `srcdoc` depend on that difference. The view is valid until the parse
// tree is destroyed.
std::optional<std::string_view> Attribute(const GumboElement& element,
                                          const char* name) {
  const GumboAttribute* attribute =
      gumbo_get_attribute(&element.attributes, name);
  if (!attribute) {
    return std::nullopt;
  }
  return std::string_view(attribute->value);
}

// Lower-case tokens split on ASCII whitespace, as a <link rel> is read.
std::vector<std::string> Tokens(std::string_view text) {
  std::vector<std::string> tokens;
  size_t pos = 0;
  while ((pos = text.find_first_not_of(kAsciiWhitespace, pos)) !=
         std::string_view::npos) {
    // For the last token `end` can be npos: the substring then runs to the end of the text, and
    // the next search from npos finds nothing and ends the loop.
    size_t end = text.find_first_of(kAsciiWhitespace, pos);
    tokens.push_back(base::ToLowerASCII(text.substr(pos, end - pos)));
    pos = end;
  }
  return tokens;
}

// The types a <script type> may name for a classic script; a parameter makes
// no match, as in browsers.
bool IsJavaScriptMimeType(std::string_view lower_type) {
  static constexpr std::array<std::string_view, 16> kTypes = {
      "application/ecmascript",
      "application/javascript",
      "application/x-ecmascript",
      "application/x-javascript",
      "text/ecmascript",
      "text/javascript",
      "text/javascript1.0",
      "text/javascript1.1",
      "text/javascript1.2",
      "text/javascript1.3",
      "text/javascript1.4",
      "text/javascript1.5",
      "text/jscript",
      "text/livescript",
      "text/x-ecmascript",
      "text/x-javascript"};
  return std::find(kTypes.begin(), kTypes.end(), lower_type) != kTypes.end();
}

// Whether a <script src> is fetched, from its type (or legacy language) and
// nomodule: a module always is, a classic script unless nomodule.
bool IsFetchedScript(const GumboElement& element) {
  std::optional<std::string_view> type = Attribute(element, "type");
  std::string lower;
  // A present `type` wins even when empty, and `language` is then not looked at. Without it,
  // language=vbscript becomes "text/vbscript", which matches no script type, while
  // language=javascript becomes "text/javascript".
  if (type) {
    lower = base::ToLowerASCII(TrimWhitespace(*type));
  } else if (std::optional<std::string_view> language =
                 Attribute(element, "language");
             language && !language->empty()) {
    lower = "text/" + base::ToLowerASCII(*language);
  }
  // Comes before the `nomodule` check, so a module script marked nomodule is still fetched.
  if (lower == "module") {
    return true;
  }
  if (!lower.empty() && !IsJavaScriptMimeType(lower)) {
    return false;
  }
  return !Attribute(element, "nomodule");
}

std::optional<ResourceType> PreloadType(const GumboElement& element) {
  std::string as =
      base::ToLowerASCII(TrimWhitespace(Attribute(element, "as").value_or("")));
  if (as == "script")
    return ResourceType::kScript;
  if (as == "style")
    return ResourceType::kStylesheet;
  if (as == "image")
    return ResourceType::kImage;
  if (as == "font")
    return ResourceType::kFontResource;
  if (as == "fetch")
    return ResourceType::kXhr;
  if (as == "audio" || as == "video" || as == "track") {
    return ResourceType::kMedia;
  }
  // No destination (or one that cannot be preloaded): nothing is fetched.
  return std::nullopt;
}

// The URL texts of a srcset, in order; descriptors are dropped unread.
std::vector<std::string_view> SrcsetUrls(std::string_view srcset) {
  std::vector<std::string_view> urls;
  size_t pos = 0;
  const size_t size = srcset.size();
  while (pos < size) {
    while (pos < size &&
           (kAsciiWhitespace.find(srcset[pos]) != std::string_view::npos ||
            srcset[pos] == ',')) {
      ++pos;
    }
    if (pos == size) {
      break;
    }
    size_t begin = pos;
    // The URL runs up to whitespace, so a comma within it stays: "a,b.png 2x" is one URL. Trailing
    // commas are cut below: "c.png,, d.png" gives c.png and then d.png.
    while (pos < size &&
           kAsciiWhitespace.find(srcset[pos]) == std::string_view::npos) {
      ++pos;
    }
    std::string_view url = srcset.substr(begin, pos - begin);
    if (url.ends_with(',')) {
      // "a.png,b.png": the commas end the candidate, which has no descriptors.
      url = url.substr(0, url.find_last_not_of(',') + 1);
    } else {
      // Descriptors run to the first comma outside parentheses.
      bool in_parens = false;
      // Stops on the comma, not after it. In "e.png (x,y), f.png" the comma inside the parentheses
      // is passed over and the second one ends the candidate. The flag keeps no depth, so the
      // first ")" closes any nesting.
      while (pos < size && (in_parens || srcset[pos] != ',')) {
        if (srcset[pos] == '(')
          in_parens = true;
        if (srcset[pos] == ')')
          in_parens = false;
        ++pos;
      }
    }
    if (!url.empty()) {
      urls.push_back(url);
    }
  }
  return urls;
}

// This gumbo knows no <picture>: it is an unknown tag, told by its name in the
// source text.
bool IsPicture(const GumboNode* node) {
  if (!node || node->type != GUMBO_NODE_ELEMENT ||
      node->v.element.tag != GUMBO_TAG_UNKNOWN ||
      node->v.element.tag_namespace != GUMBO_NAMESPACE_HTML) {
    return false;
  }
  // A copy, because the next call narrows the piece in place from the whole tag text to its name.
  // The text lies in the input buffer and keeps its case, hence the lower-casing.
  GumboStringPiece name = node->v.element.original_tag;
  gumbo_tag_from_original_text(&name);
  return base::ToLowerASCII(std::string_view(name.data, name.length)) ==
         "picture";
}

// Collects the resources of one document. Visit must be called in document order, since a base
// element affects those visited after it, and Take moves the list out, so it belongs at the end.
class Extractor {
 public:
  explicit Extractor(const GURL& document_url)
      : document_url_(document_url), base_url_(document_url) {}

  void Visit(const GumboElement& element, const GumboNode* parent);

  std::vector<HtmlSubresource> Take() { return std::move(resources_); }

 private:
  // Appends `text` resolved against the base, unless a browser would not
  // fetch it. Within one element a URL is listed once.
  void Add(std::string_view text, ResourceType type);
  void AddAttribute(const GumboElement& element,
                    const char* name,
                    ResourceType type) {
    if (std::optional<std::string_view> value = Attribute(element, name)) {
      Add(*value, type);
    }
  }
  void AddSrcset(const GumboElement& element, ResourceType type) {
    if (std::optional<std::string_view> srcset = Attribute(element, "srcset")) {
      for (std::string_view url : SrcsetUrls(*srcset)) {
        Add(url, type);
      }
    }
  }
  void VisitLink(const GumboElement& element);
  void SetBase(const GumboElement& element);

  const GURL& document_url_;
  GURL base_url_;
  // Set by the first base element with an href, even one whose URL is then refused, so later ones
  // are ignored.
  bool base_seen_ = false;
  size_t element_begin_ = 0;  // First entry of the element being visited.
  std::vector<HtmlSubresource> resources_;
};

void Extractor::Add(std::string_view text, ResourceType type) {
  text = TrimWhitespace(text);
  // An empty reference would resolve to the base URL itself, which is no subresource.
  if (text.empty()) {
    return;
  }
  GURL url = base_url_.Resolve(text);
  // Checked after resolving, when the scheme has been parsed and lower-cased, so "JavaScript:" is
  // caught as well.
  if (!url.is_valid() || url.SchemeIs("javascript") || url.SchemeIs("data") ||
      url.SchemeIs("about")) {
    return;
  }
  HtmlSubresource resource{std::move(url), type};
  // Starts at the current element's first entry: an image named in both `src` and `srcset` counts
  // once, while two elements with the same URL give two entries. The type is compared too, so one
  // link can list its URL under two types.
  if (std::find(resources_.begin() + element_begin_, resources_.end(),
                resource) != resources_.end()) {
    return;
  }
  resources_.push_back(std::move(resource));
}

void Extractor::SetBase(const GumboElement& element) {
  std::optional<std::string_view> href = Attribute(element, "href");
  // Without an href the element does not use up the single chance, so a following base can still
  // count.
  if (base_seen_ || !href) {
    return;
  }
  base_seen_ = true;
  // A base that does not parse, or names data: or javascript:, leaves the
  // document URL in place.
  GURL base = document_url_.Resolve(TrimWhitespace(*href));
  if (base.is_valid() && !base.SchemeIs("data") &&
      !base.SchemeIs("javascript")) {
    base_url_ = std::move(base);
  }
}

void Extractor::VisitLink(const GumboElement& element) {
  std::optional<std::string_view> href = Attribute(element, "href");
  if (!href) {
    return;
  }
  // One fetch per fetched kind the rel names, in the rel's order.
  std::vector<ResourceType> types;
  for (const std::string& rel :
       Tokens(Attribute(element, "rel").value_or(""))) {
    std::optional<ResourceType> type;
    if (rel == "stylesheet") {
      std::string css_type = base::ToLowerASCII(
          TrimWhitespace(Attribute(element, "type").value_or("")));
      if (!Attribute(element, "disabled") &&
          (css_type.empty() || css_type == "text/css")) {
        type = ResourceType::kStylesheet;
      }
    } else if (rel == "icon") {
      type = ResourceType::kFavicon;
    } else if (rel == "preload") {
      type = PreloadType(element);
    } else if (rel == "modulepreload") {
      type = ResourceType::kScript;
    } else if (rel == "prefetch") {
      type = ResourceType::kPrefetch;
    }
    if (type && std::find(types.begin(), types.end(), *type) == types.end()) {
      types.push_back(*type);
    }
  }
  for (ResourceType type : types) {
    Add(*href, type);
  }
}

void Extractor::Visit(const GumboElement& element, const GumboNode* parent) {
  // Elements in SVG or MathML list nothing, but the walk still enters them, because HTML can be
  // nested in foreign content.
  if (element.tag_namespace != GUMBO_NAMESPACE_HTML) {
    return;
  }
  // Must be set before anything is added, as it bounds the search for repeats in Add.
  element_begin_ = resources_.size();
  switch (element.tag) {
    case GUMBO_TAG_BASE:
      SetBase(element);
      break;
    case GUMBO_TAG_SCRIPT:
      if (Attribute(element, "src") && IsFetchedScript(element)) {
        AddAttribute(element, "src", ResourceType::kScript);
      }
      break;
    case GUMBO_TAG_LINK:
      VisitLink(element);
      break;
    case GUMBO_TAG_IMG:
      AddAttribute(element, "src", ResourceType::kImage);
      AddSrcset(element, ResourceType::kImage);
      break;
    case GUMBO_TAG_INPUT:
      if (base::ToLowerASCII(TrimWhitespace(
              Attribute(element, "type").value_or(""))) == "image") {
        AddAttribute(element, "src", ResourceType::kImage);
      }
      break;
    case GUMBO_TAG_SOURCE: {
      GumboTag parent_tag = parent && parent->type == GUMBO_NODE_ELEMENT
                                ? parent->v.element.tag
                                : GUMBO_TAG_UNKNOWN;
      // The parent decides what a source element means: in a picture its `srcset` holds images, in
      // video or audio its `src` is media, and elsewhere it lists nothing. A null parent falls
      // into the last case.
      if (IsPicture(parent)) {
        AddSrcset(element, ResourceType::kImage);
      } else if (parent_tag == GUMBO_TAG_VIDEO ||
                 parent_tag == GUMBO_TAG_AUDIO) {
        AddAttribute(element, "src", ResourceType::kMedia);
      }
      break;
    }
    case GUMBO_TAG_VIDEO:
      AddAttribute(element, "poster", ResourceType::kImage);
      AddAttribute(element, "src", ResourceType::kMedia);
      break;
    case GUMBO_TAG_AUDIO:
    case GUMBO_TAG_TRACK:
      AddAttribute(element, "src", ResourceType::kMedia);
      break;
    case GUMBO_TAG_OBJECT:
      AddAttribute(element, "data", ResourceType::kObject);
      break;
    case GUMBO_TAG_EMBED:
      AddAttribute(element, "src", ResourceType::kObject);
      break;
    case GUMBO_TAG_IFRAME:
      // A srcdoc document replaces the src one.
      if (!Attribute(element, "srcdoc")) {
        AddAttribute(element, "src", ResourceType::kSubFrame);
      }
      break;
    case GUMBO_TAG_FRAME:
      AddAttribute(element, "src", ResourceType::kSubFrame);
      break;
    default:
      break;
  }
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const HtmlSubresource& resource) {
  switch (resource.type) {
    case ResourceType::kSubFrame:
      out << "sub_frame";
      break;
    case ResourceType::kStylesheet:
      out << "stylesheet";
      break;
    case ResourceType::kScript:
      out << "script";
      break;
    case ResourceType::kImage:
      out << "image";
      break;
    case ResourceType::kFontResource:
      out << "font";
      break;
    case ResourceType::kObject:
      out << "object";
      break;
    case ResourceType::kMedia:
      out << "media";
      break;
    case ResourceType::kPrefetch:
      out << "prefetch";
      break;
    case ResourceType::kFavicon:
      out << "favicon";
      break;
    case ResourceType::kXhr:
      out << "xhr";
      break;
    // Types without a name here print as their number, so a new type still shows up in a failure
    // message.
    default:
      out << "type " << static_cast<int>(resource.type);
      break;
  }
  return out << " " << resource.url.possibly_invalid_spec();
}

std::vector<HtmlSubresource> ExtractHtmlSubresources(std::string_view html,
                                                     const GURL& document_url) {
  // A null buffer is not gumbo's to read, even when empty.
  GumboOutput* output = gumbo_parse_with_options(
      &kGumboDefaultOptions, html.empty() ? "" : html.data(), html.size());
  Extractor extractor(document_url);
  // Pre-order walk on an explicit stack: deeply nested input must not exhaust
  // the call stack.
  std::vector<const GumboNode*> stack = {output->document};
  while (!stack.empty()) {
    const GumboNode* node = stack.back();
    stack.pop_back();
    const GumboVector* children = nullptr;
    if (node->type == GUMBO_NODE_DOCUMENT) {
      children = &node->v.document.children;
    } else if (node->type == GUMBO_NODE_ELEMENT) {
      const GumboElement& element = node->v.element;
      extractor.Visit(element, node->parent);
      if (element.tag != GUMBO_TAG_NOSCRIPT) {
        children = &element.children;
      }
    }
    // A <template>'s contents (GUMBO_NODE_TEMPLATE) are inert: not entered.
    if (children) {
      // Pushed last to first so that the first child is popped first: for a, b, c the stack gets
      // c, b, a, and a's subtree is finished before b starts. Counting i down to 1 keeps the
      // unsigned index from wrapping and handles zero children.
      for (unsigned i = children->length; i > 0; --i) {
        stack.push_back(static_cast<const GumboNode*>(children->data[i - 1]));
      }
    }
  }
  // Comes after the walk, because nodes and attribute views belong to the tree, and takes the same
  // options as the parse, whose allocator must match. The collected URLs are copies, so Take works
  // afterwards.
  gumbo_destroy_output(&kGumboDefaultOptions, output);
  return extractor.Take();
}

}  // namespace content
