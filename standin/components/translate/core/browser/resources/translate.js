// The translate element's set-up in a page's translate world: the callbacks
// that the element script's URL names, and the state the browser reads back.
var cr = cr || {};
cr.googleTranslate = (function() {
  var ready = false;
  var error = false;
  return {
    get readyFlag() { return ready; },
    get errorFlag() { return error; },
    onTranslateElementLoad: function() { ready = true; },
    onTranslateElementError: function(e) { error = true; },
    onLoadCSS: function(url) {},
    onLoadJavascript: function(url) {},
    // The loaded element translates; whether it has loaded is the answer.
    translate: function(source, target) { return ready; },
  };
})();
