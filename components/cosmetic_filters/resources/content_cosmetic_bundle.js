// The page half of cosmetic filtering. Runs in the cosmetic isolated world
// of a frame, first from document start and again (it then only pumps) when
// the frame's handler has handed it new work through
// `window.content_cosmetic`:
//  - asks `cf_worker.hiddenClassIdSelectors` for hide rules of the class and
//    id names it sees, throttled, and by polling once mutations flood in;
//  - unless first-party content is hidden too (`hide1pContent`), unhides the
//    elements of queued selectors that hold only first-party content;
//  - puts the marker attribute on elements that style-attribute selectors
//    name, which the handler's marker rule hides;
//  - removes elements, classes and attributes as the handler listed them.
// Everything it keeps lives on `window.content_cosmetic` or in this closure;
// the page's own world sees only the attributes it sets.
(function() {
  'use strict';

  const cc = window.content_cosmetic || (window.content_cosmetic = {});
  if (typeof cc.tryScheduleQueuePump === 'function') {
    // Already running in this context: a second start only pumps.
    cc.tryScheduleQueuePump();
    return;
  }

  // Made at once: the handler's scripts that follow use them.
  if (!(cc.cosmeticStyleSheet instanceof CSSStyleSheet)) {
    cc.cosmeticStyleSheet = new CSSStyleSheet();
  }
  if (!(cc.allSelectorsToRules instanceof Map)) {
    cc.allSelectorsToRules = new Map();
  }
  if (!(cc.firstRunQueue instanceof Set)) {
    cc.firstRunQueue = new Set();
  }

  const numberOr = (value, fallback) => {
    const number = Number(value);
    return Number.isFinite(number) && number >= 0 ? number : fallback;
  };
  const throttleMs = numberOr(cc.fetchNewClassIdRulesThrottlingMs, 100);
  const pollingThreshold = numberOr(cc.switchToSelectorsPollingThreshold, 1000);
  // Subframes wait before their first query; main frames ask at once.
  const firstQueryDelayMs = numberOr(cc.firstSelectorsPollingDelayMs, 0);
  // Once polling, a whole-document scan this often; rare enough that a large
  // page does not spend its time scanning.
  const pollingIntervalMs = Math.max(throttleMs, 1000);
  // Elements checked per selector for first-party content: a selector that
  // names more is left hidden rather than stall the page.
  const maxElementsPerSelector = 1000;

  const worker = () => window.cf_worker || {};

  // Timing hooks exist only when the browser measures the bundle.
  const timed = (beginName, endName, work) => {
    const w = worker();
    const id = typeof w[beginName] === 'function' ? w[beginName]() : undefined;
    try {
      return work();
    } finally {
      if (id !== undefined && typeof w[endName] === 'function') {
        w[endName](id);
      }
    }
  };

  const queryAll = (root, selector) => {
    try {
      return root.querySelectorAll(selector);
    } catch (e) {
      return [];
    }
  };

  // ---- Class and id names, and the requests for their rules.

  const seenClasses = new Set();
  const seenIds = new Set();
  let newClasses = [];
  let newIds = [];
  let lastSendTime = -Infinity;
  let sendTimer = null;
  let started = false;

  const noteElement = (element) => {
    if (element.id && !seenIds.has(element.id)) {
      seenIds.add(element.id);
      newIds.push(element.id);
    }
    const classes = element.classList;
    if (!classes) {
      return;
    }
    for (let i = 0; i < classes.length; ++i) {
      const name = classes[i];
      if (!seenClasses.has(name)) {
        seenClasses.add(name);
        newClasses.push(name);
      }
    }
  };

  const noteSubtree = (node) => {
    if (node.nodeType !== Node.ELEMENT_NODE) {
      return;
    }
    noteElement(node);
    for (const element of queryAll(node, '[id],[class]')) {
      noteElement(element);
    }
  };

  const sendNewNames = () => {
    sendTimer = null;
    if (cc.generichide === true) {
      // The page's rules switch generic hiding off: nothing to ask for.
      newClasses = [];
      newIds = [];
      return;
    }
    if (newClasses.length === 0 && newIds.length === 0) {
      return;
    }
    const w = worker();
    if (typeof w.hiddenClassIdSelectors !== 'function') {
      return;
    }
    const input = JSON.stringify({classes: newClasses, ids: newIds});
    newClasses = [];
    newIds = [];
    lastSendTime = performance.now();
    w.hiddenClassIdSelectors(input);
  };

  // At most one request per throttling period; names seen meanwhile go with
  // the next one.
  const scheduleSend = () => {
    if (sendTimer !== null) {
      return;
    }
    const wait = Math.max(0, lastSendTime + throttleMs - performance.now());
    sendTimer = setTimeout(sendNewNames, wait);
  };

  // ---- First-party content.

  // Verdicts by origin: the browser is asked once per origin.
  const firstPartyByOrigin = new Map();

  const isFirstPartyUrl = (text) => {
    let url;
    try {
      url = new URL(text, document.baseURI);
    } catch (e) {
      return true;  // Nothing loads from a text that is not a URL.
    }
    if (url.protocol !== 'http:' && url.protocol !== 'https:') {
      return true;  // data:, blob:, about: and the like are the page's own.
    }
    const key = url.origin;
    if (!firstPartyByOrigin.has(key)) {
      const w = worker();
      firstPartyByOrigin.set(
          key,
          typeof w.isFirstPartyUrl === 'function' &&
              w.isFirstPartyUrl(url.href) === true);
    }
    return firstPartyByOrigin.get(key);
  };

  const kUrlAttributes = ['src', 'href', 'data', 'poster'];

  const urlsOf = (element) => {
    const urls = [];
    for (const name of kUrlAttributes) {
      const value = element.getAttribute(name);
      if (value) {
        urls.push(value);
      }
    }
    const srcset = element.getAttribute('srcset');
    if (srcset) {
      for (const candidate of srcset.split(',')) {
        const url = candidate.trim().split(/\s+/)[0];
        if (url) {
          urls.push(url);
        }
      }
    }
    return urls;
  };

  // True when nothing in the element's subtree loads from another site.
  const holdsOnlyFirstPartyContent = (element) => {
    const elements = [element, ...element.querySelectorAll('*')];
    for (const each of elements) {
      for (const url of urlsOf(each)) {
        if (!isFirstPartyUrl(url)) {
          return false;
        }
      }
    }
    return true;
  };

  // ---- Unhiding first-party matches of the style sheet's rules.

  // Put on first-party elements that a hide rule spares; random per
  // context, so the page cannot forge it in advance.
  const unhideAttribute =
      'data-cu' + Math.random().toString(16).slice(2, 10);

  const spareFirstPartyMatches = (selector) => {
    const index = cc.allSelectorsToRules.get(selector);
    const sheet = cc.cosmeticStyleSheet;
    if (index === undefined || index >= sheet.cssRules.length) {
      return;
    }
    const matches = queryAll(document, selector);
    if (matches.length === 0 || matches.length > maxElementsPerSelector) {
      return;
    }
    let spared = 0;
    for (const element of matches) {
      if (holdsOnlyFirstPartyContent(element)) {
        element.setAttribute(unhideAttribute, '');
        ++spared;
      }
    }
    if (spared === 0) {
      return;
    }
    // Rewritten in place so that the indices the map holds stay right.
    const original = sheet.cssRules[index].cssText;
    sheet.deleteRule(index);
    try {
      sheet.insertRule(
          ':is(' + selector + '):not([' + unhideAttribute +
              ']){display:none !important;}',
          index);
    } catch (e) {
      sheet.insertRule(original, index);
    }
  };

  // ---- Marker-attribute hiding of style-attribute selectors.

  const applyStyleAttrSelectors = () => {
    const marker = cc.styleAttrMarker;
    if (!marker) {
      return;
    }
    const marked = new Set();
    for (const selector of cc.styleAttrForceSelectors || []) {
      for (const element of queryAll(document, selector)) {
        marked.add(element);
      }
    }
    for (const selector of cc.styleAttrSelectors || []) {
      for (const element of queryAll(document, selector)) {
        if (cc.hide1pContent === true || !holdsOnlyFirstPartyContent(element)) {
          marked.add(element);
        }
      }
    }
    // A style attribute that changed takes its element out again.
    for (const element of queryAll(document, '[' + marker + ']')) {
      if (!marked.has(element)) {
        element.removeAttribute(marker);
      }
    }
    for (const element of marked) {
      if (!element.hasAttribute(marker)) {
        element.setAttribute(marker, '');
      }
    }
  };
  cc.applyStyleAttrSelectors = applyStyleAttrSelectors;

  // ---- Removals.

  const namesOf = (value) =>
      Array.isArray(value) ? value : (typeof value === 'string' ? [value] : []);

  const performRemovals = () => {
    if (cc.hasRemovals !== true) {
      return;
    }
    if (Array.isArray(cc.selectorsToRemove)) {
      for (const selector of cc.selectorsToRemove) {
        for (const element of queryAll(document, selector)) {
          element.remove();
        }
      }
    }
    if (cc.classesToRemoveBySelector instanceof Map) {
      for (const [selector, classes] of cc.classesToRemoveBySelector) {
        for (const element of queryAll(document, selector)) {
          element.classList.remove(...namesOf(classes));
        }
      }
    }
    if (cc.attributesToRemoveBySelector instanceof Map) {
      for (const [selector, attributes] of cc.attributesToRemoveBySelector) {
        for (const element of queryAll(document, selector)) {
          for (const name of namesOf(attributes)) {
            element.removeAttribute(name);
          }
        }
      }
    }
  };

  // ---- The queue pump.

  let pumpScheduled = false;

  const pump = () => {
    pumpScheduled = false;
    if (document.readyState === 'loading') {
      // The queued selectors are checked against the parsed document.
      document.addEventListener('DOMContentLoaded', pump, {once: true});
      pumpScheduled = true;
      return;
    }
    timed('onQuerySelectorsBegin', 'onQuerySelectorsEnd', () => {
      if (cc.hide1pContent !== true) {
        const queued = [...cc.firstRunQueue];
        cc.firstRunQueue.clear();
        const styleAttr = cc.styleAttrSelectors || new Set();
        for (const selector of queued) {
          // Marker hiding checks its own matches below.
          if (!styleAttr.has(selector)) {
            spareFirstPartyMatches(selector);
          }
        }
      } else {
        cc.firstRunQueue.clear();
      }
      applyStyleAttrSelectors();
      performRemovals();
    });
  };

  cc.tryScheduleQueuePump = () => {
    if (pumpScheduled) {
      return;
    }
    pumpScheduled = true;
    setTimeout(pump, 0);
  };

  // ---- Watching the document.

  let observer = null;
  let pollingTimer = null;

  const scanDocument = () => {
    noteSubtree(document.documentElement);
    scheduleSend();
  };

  const switchToPolling = () => {
    if (observer) {
      observer.disconnect();
      observer = null;
    }
    if (pollingTimer === null) {
      pollingTimer = setInterval(() => {
        scanDocument();
        cc.tryScheduleQueuePump();
      }, pollingIntervalMs);
    }
  };

  const onMutations = (records) => {
    timed('onHandleMutationsBegin', 'onHandleMutationsEnd', () => {
      if (records.length > pollingThreshold) {
        switchToPolling();
        scanDocument();
        cc.tryScheduleQueuePump();
        return;
      }
      let added = false;
      let styleChanged = false;
      for (const record of records) {
        if (record.type === 'childList') {
          for (const node of record.addedNodes) {
            noteSubtree(node);
            added = true;
          }
        } else if (record.attributeName === 'style') {
          styleChanged = true;
        } else {
          noteElement(record.target);
        }
      }
      scheduleSend();
      if (added) {
        cc.tryScheduleQueuePump();
      } else if (styleChanged) {
        applyStyleAttrSelectors();
      }
    });
  };

  const start = () => {
    if (started) {
      return;
    }
    started = true;
    observer = new MutationObserver(onMutations);
    observer.observe(document, {
      childList: true,
      subtree: true,
      attributes: true,
      attributeFilter: ['class', 'id', 'style'],
    });
    if (document.documentElement) {
      scanDocument();
    }
  };

  if (firstQueryDelayMs > 0) {
    setTimeout(start, firstQueryDelayMs);
  } else {
    start();
  }
  cc.tryScheduleQueuePump();
})();
