// The Palisar panel. The page reaches the browser through
// `window.pelvaPalisarPanelBinding`, an object with one operation,
// createPanelHandler(), which returns {panelHandler, dataHandler}: the
// page's ends of PanelHandler and DataHandler. Calls with a reply return
// promises ({origin}, {isEnabled}, {info}, {settings}). The page then hands
// dataHandler.setUIHandler() an object with onSiteBlockInfoUpdated(info).
// Texts and flags come from `window.loadTimeData` when the data source
// supplies it.
(function() {
  'use strict';

  const IMAGE_UP = 'fb28aa4502c1c8a989144df592b64217.svg';
  const IMAGE_DOWN = 'f358261b1705cfa46d787be2e9b977b5.svg';

  const loadTimeData = window.loadTimeData || {
    getString: (key) => key,
    getBoolean: () => false,
  };
  const $ = (id) => document.getElementById(id);

  function text(key) {
    try {
      return loadTimeData.getString(key);
    } catch (e) {
      return key;
    }
  }

  function flag(key) {
    try {
      return !!loadTimeData.getBoolean(key);
    } catch (e) {
      return false;
    }
  }

  function fillList(list, urls, buttonKey, onClick) {
    list.replaceChildren();
    for (const url of urls) {
      const item = document.createElement('li');
      item.textContent = url + ' ';
      const button = document.createElement('button');
      button.className = 'link';
      button.textContent = text(buttonKey);
      button.addEventListener('click', () => onClick([url]));
      item.appendChild(button);
      list.appendChild(item);
    }
  }

  function originOf(url) {
    try {
      return new URL(url).origin;
    } catch (e) {
      return url;
    }
  }

  function start(binding) {
    const {panelHandler, dataHandler} = binding.createPanelHandler();
    let advanced = flag('isAdvancedViewEnabled');

    function showAdvanced(on) {
      advanced = on;
      $('advanced').hidden = !on;
      $('advanced-toggle').textContent = text('pelvaPalisarAdvancedCtrls');
    }

    function render(info) {
      $('host').textContent = info.host;
      $('count').textContent = String(info.totalBlockedCount);
      $('palisar-enabled').checked = info.palisarEnabled;
      $('palisar-enabled').disabled = info.palisarManaged;
      $('managed').hidden = !info.palisarManaged;
      $('managed').textContent = text('pelvaPalisarManaged');
      $('status').textContent =
          text(info.palisarEnabled ? 'pelvaPalisarUp' : 'pelvaPalisarDown');
      $('blocked-note').textContent = text(info.palisarEnabled ?
          'pelvaPalisarBlockedNote' : 'pelvaPalisarNOTBlockedNote');
      $('status-image').src = info.palisarEnabled ? IMAGE_UP : IMAGE_DOWN;
      $('controls').hidden = !info.palisarEnabled;
      fillList($('blocked-scripts'), info.blockedScripts,
               'pelvaPalisarAllowScriptOnce',
               (urls) => dataHandler.allowScriptsOnce(urls.map(originOf)));
      fillList($('allowed-scripts'), info.scriptsAllowedOnce,
               'pelvaPalisarBlockScript',
               (urls) => dataHandler.blockScriptsAllowedOnce(urls));
      $('allow-scripts-all').onclick = () =>
          dataHandler.allowScriptsOnce(info.blockedScripts.map(originOf));
      $('block-scripts-all').onclick = () =>
          dataHandler.blockScriptsAllowedOnce(info.scriptsAllowedOnce);
    }

    function renderSettings(settings) {
      $('ad-block-mode').value = String(settings.adBlockMode);
      $('fingerprint-mode').value = String(settings.fingerprintMode);
      $('cookie-block-mode').value = String(settings.cookieBlockMode);
      $('https-upgrade-mode').value = String(settings.httpsUpgradeMode);
      $('no-scripts').checked = settings.scriptsBlocked;
      $('forget-first-party').checked = settings.forgetFirstPartyStorage;
    }

    for (const node of document.querySelectorAll('[data-i18n]')) {
      node.textContent = text(node.dataset.i18n);
    }
    $('https-row').hidden = !flag('isHttpsByDefaultEnabled');
    $('fingerprint-strict').hidden = !flag('showStrictFingerprintingMode');
    $('forget-row').hidden = !flag('isForgetFirstPartyStorageEnabled');
    showAdvanced(advanced);

    $('advanced-toggle').addEventListener('click', () => {
      showAdvanced(!advanced);
      panelHandler.setAdvancedViewEnabled(advanced);
    });
    $('palisar-enabled').addEventListener('change', (e) =>
        dataHandler.setPelvaPalisarEnabled(e.target.checked));
    $('ad-block-mode').addEventListener('change', (e) =>
        dataHandler.setAdBlockMode(Number(e.target.value)));
    $('fingerprint-mode').addEventListener('change', (e) =>
        dataHandler.setFingerprintMode(Number(e.target.value)));
    $('cookie-block-mode').addEventListener('change', (e) =>
        dataHandler.setCookieBlockMode(Number(e.target.value)));
    $('https-upgrade-mode').addEventListener('change', (e) =>
        dataHandler.setHttpsUpgradeMode(Number(e.target.value)));
    $('no-scripts').addEventListener('change', (e) =>
        dataHandler.setIsNoScriptsEnabled(e.target.checked));
    $('forget-first-party').addEventListener('change', (e) =>
        dataHandler.setForgetFirstPartyStorageEnabled(e.target.checked));
    $('report-site').addEventListener('click', () => {
      dataHandler.openReportSitePage();
      panelHandler.closeUI();
    });
    $('status-image').addEventListener('error', () =>
        dataHandler.refreshFavicon());

    dataHandler.setUIHandler({onSiteBlockInfoUpdated: render});
    Promise.resolve(dataHandler.getSiteBlockInfo()).then(({info}) => render(info));
    Promise.resolve(dataHandler.getSiteSettings())
        .then(({settings}) => renderSettings(settings));
    panelHandler.showUI();
  }

  if (window.pelvaPalisarPanelBinding) {
    start(window.pelvaPalisarPanelBinding);
  } else {
    window.addEventListener('pelva-palisar-panel-binding-ready',
                            () => start(window.pelvaPalisarPanelBinding),
                            {once: true});
  }
})();
