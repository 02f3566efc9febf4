// The search engine of private windows.
(function() {
  'use strict';
  const text = (key, fallback) => loadTimeData.data[key] || fallback;
  const kGuidPref = 'pelva.default_private_search_provider_guid';

  settingsShell.addSection({
    id: 'private-search',
    title: text('privateSearchExplanation', 'Private search engine'),
    build(section) {
      const engines = document.createElement('select');
      engines.id = 'private-search-engines';
      section.appendChild(engines);

      function fill(list) {
        const current = engines.value;
        engines.replaceChildren();
        for (const engine of list) {
          const option = document.createElement('option');
          option.value = engine.value;
          option.textContent = engine.name;
          engines.appendChild(option);
        }
        engines.value = current;
        section.dataset.ready = 'true';
      }
      engines.addEventListener('change', () => cr.sendWithPromise(
          'settingsPrivate.setPref', kGuidPref, engines.value));
      cr.addWebUIListener('private-search-engines-changed', fill);
      Promise.all([
        cr.sendWithPromise('getPrivateSearchEnginesList'),
        cr.sendWithPromise('settingsPrivate.getPref', kGuidPref)
            .catch(() => null),
      ]).then(([list, pref]) => {
        fill(list);
        if (pref && typeof pref.value === 'string') {
          engines.value = pref.value;
        }
      });
    },
  });
})();
