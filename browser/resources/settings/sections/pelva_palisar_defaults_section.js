// The global Palisar protections: every control shows the default rule and
// writes it; a change made anywhere else is shown again at once.
(function() {
  'use strict';
  const text = (key, fallback) => loadTimeData.data[key] || fallback;

  function row(section, label) {
    const element = document.createElement('label');
    element.className = 'control';
    const name = document.createElement('span');
    name.textContent = label;
    element.appendChild(name);
    section.appendChild(element);
    return element;
  }
  function checkbox(section, id, label) {
    const input = document.createElement('input');
    input.type = 'checkbox';
    input.id = id;
    row(section, label).prepend(input);
    return input;
  }
  function select(section, id, label, options) {
    const input = document.createElement('select');
    input.id = id;
    for (const [value, name] of options) {
      const option = document.createElement('option');
      option.value = value;
      option.textContent = name;
      input.appendChild(option);
    }
    row(section, label).appendChild(input);
    return input;
  }

  settingsShell.addSection({
    id: 'palisar-defaults',
    title: text('pelvaPalisarDefaultsSectionTitle', 'Palisar'),
    build(section) {
      const ads = checkbox(section, 'palisar-ads',
                           text('adControlLabel', 'Trackers and ads blocking'));
      const cosmetic = checkbox(section, 'palisar-cosmetic',
                                text('blockAdsTrackersAggressive', 'Aggressive'));
      const cookies = select(section, 'palisar-cookies',
                             text('cookieControlLabel', 'Block cookies'), [
        ['block_third_party', text('block3rdPartyCookies', 'Cross-site')],
        ['block', text('blockAllCookies', 'All')],
        ['allow', text('allowAllCookies', 'None')],
      ]);
      const fingerprinting = checkbox(
          section, 'palisar-fingerprinting',
          text('fingerprintingControlLabel', 'Block fingerprinting'));
      const fingerprintingLevel = select(
          section, 'palisar-fingerprinting-level',
          text('fingerprintingControlLabel', 'Fingerprinting'), [
            ['default', text('standardFingerprinting', 'Standard')],
            ['block', text('strictFingerprinting', 'Strict')],
            ['allow', text('allowAllFingerprinting', 'Allow all')],
          ]);
      const https = select(section, 'palisar-https',
                           text('httpsUpgradeControlLabel', 'HTTPS'), [
        ['block_third_party', text('standardHttpsUpgrade', 'Standard')],
        ['block', text('strictHttpsUpgrade', 'Strict')],
        ['allow', text('disabledHttpsUpgrade', 'Disabled')],
      ]);
      const forget = checkbox(
          section, 'palisar-forget',
          text('forgetFirstPartyStorageLabel', 'Forget me'));

      async function refresh() {
        const [a, c, k, f, l, h, g] = await Promise.all([
          cr.sendWithPromise('isAdControlEnabled'),
          cr.sendWithPromise('isFirstPartyCosmeticFilteringEnabled'),
          cr.sendWithPromise('getCookieControlType'),
          cr.sendWithPromise('getFingerprintingBlockEnabled'),
          cr.sendWithPromise('getFingerprintingControlType'),
          cr.sendWithPromise('getHttpsUpgradeControlType'),
          cr.sendWithPromise('getForgetFirstPartyStorageEnabled'),
        ]);
        ads.checked = a;
        cosmetic.checked = c;
        cookies.value = k;
        fingerprinting.checked = f;
        fingerprintingLevel.value = l;
        https.value = h;
        forget.checked = g;
        section.dataset.ready = 'true';
      }

      ads.addEventListener('change', () => chrome.send('setAdControlType', [ads.checked]));
      cosmetic.addEventListener('change', () => chrome.send(
          'setCosmeticFilteringControlType',
          [cosmetic.checked ? 'block' : 'block_third_party']));
      cookies.addEventListener('change', () =>
          chrome.send('setCookieControlType', [cookies.value]));
      fingerprinting.addEventListener('change', () => chrome.send(
          'setFingerprintingBlockEnabled', [fingerprinting.checked]));
      fingerprintingLevel.addEventListener('change', () => chrome.send(
          'setFingerprintingControlType', [fingerprintingLevel.value]));
      https.addEventListener('change', () =>
          chrome.send('setHttpsUpgradeControlType', [https.value]));
      forget.addEventListener('change', () => chrome.send(
          'setForgetFirstPartyStorageEnabled', [forget.checked]));

      cr.addWebUIListener('pelva-palisar-settings-changed', refresh);
      refresh();
    },
  });
})();
