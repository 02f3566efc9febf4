// Runs in the translate world before the element script. The element loads
// its own styles and scripts through the set-up code's loaders; unless the
// element's own endpoint serves them, they come from the product's static
// path on the same host instead.
(function() {
  if (useGoogleTranslateEndpoint) {
    return;
  }
  const rebase = function(url) {
    const parsed = new URL(url);
    const file = parsed.pathname.substring(parsed.pathname.lastIndexOf('/') + 1);
    parsed.pathname = pelvaTranslateStaticPath + file;
    return parsed.toString();
  };
  const loadCSS = cr.googleTranslate.onLoadCSS;
  const loadJavascript = cr.googleTranslate.onLoadJavascript;
  cr.googleTranslate.onLoadCSS = function(url) {
    loadCSS(rebase(url));
  };
  cr.googleTranslate.onLoadJavascript = function(url) {
    loadJavascript(rebase(url));
  };
})();
