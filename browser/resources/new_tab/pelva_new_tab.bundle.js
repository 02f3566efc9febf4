// The new tab page: the privacy statistics, a clock, the top-site tiles with
// adding, editing, removing and undo, the wallpaper, and a settings panel.
// It asks the browser with chrome.send and cr.sendWithPromise and follows
// its "stats-updated", "preferences-changed" and "most-visited-info-changed"
// events. Where the browser binds the page's typed interfaces
// (`window.pelvaNewTabBinding`: the factory and the page handler of
// "pelva_new_tab_page.mojom"), the settings panel also offers the
// background choices (the user's uploaded images, the built-in images,
// colours) and a search box searches with the chosen engine. Content is
// built with DOM calls only, as the page runs with trusted types on.
(function() {
  'use strict';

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
      return loadTimeData.getBoolean(key);
    } catch (e) {
      return false;
    }
  }

  function element(tag, className, content) {
    const made = document.createElement(tag);
    if (className) {
      made.className = className;
    }
    if (content !== undefined) {
      made.textContent = content;
    }
    return made;
  }

  let preferences = {};
  let topSites = {tiles: [], custom_links_enabled: false, visible: true};
  let clockTimer = null;

  function formatBytes(bytes) {
    const units = ['B', 'KB', 'MB', 'GB'];
    let value = Number(bytes) || 0;
    let unit = 0;
    while (value >= 1024 && unit < units.length - 1) {
      value /= 1024;
      ++unit;
    }
    const shown = unit === 0 ? String(value) : value.toFixed(1);
    return shown + ' ' + text(units[unit]);
  }

  function showStats(stats) {
    $('ads-blocked').textContent = stats.adsBlockedStat;
    $('bandwidth-saved').textContent = formatBytes(stats.bandwidthSavedStat);
  }

  function showClock() {
    const options = {hour: 'numeric', minute: '2-digit'};
    if (preferences.clockFormat === 'h12') {
      options.hour12 = true;
    } else if (preferences.clockFormat === 'h24') {
      options.hour12 = false;
    }
    $('clock').textContent = new Date().toLocaleTimeString([], options);
  }

  function showPreferences(prefs) {
    preferences = prefs;
    $('stats').hidden = !prefs.showStats;
    $('clock').hidden = !prefs.showClock;
    if (prefs.showClock && clockTimer === null) {
      showClock();
      clockTimer = setInterval(showClock, 1000);
    } else if (!prefs.showClock && clockTimer !== null) {
      clearInterval(clockTimer);
      clockTimer = null;
    }
    if (prefs.showClock) {
      showClock();
    }
    for (const key of ['showBackgroundImage', 'showStats', 'showClock']) {
      $('setting-' + key).checked = !!prefs[key];
    }
    $('setting-clockFormat').value = prefs.clockFormat || '';
    refreshWallpaper();
  }

  function showWallpaper(data) {
    const wallpaper = data && data.backgroundWallpaper;
    const body = document.body;
    body.style.backgroundColor = '';
    body.style.backgroundImage = '';
    if (!wallpaper) {
      return;
    }
    if (wallpaper.type === 'color' && wallpaper.wallpaperColor) {
      // A gradient text is an image; a plain colour is a colour.
      if (wallpaper.wallpaperColor.includes('gradient')) {
        body.style.backgroundImage = wallpaper.wallpaperColor;
      } else {
        body.style.backgroundColor = wallpaper.wallpaperColor;
      }
    } else if (wallpaper.type === 'image' && wallpaper.wallpaperImageUrl) {
      body.style.backgroundImage =
          'url(' + JSON.stringify(wallpaper.wallpaperImageUrl) + ')';
    }
  }

  function refreshWallpaper() {
    cr.sendWithPromise('getWallpaperData').then(showWallpaper);
  }

  const kColors = ['#151e9a', '#336699', '#2a6e3f', '#7b1e3a', '#383838'];

  // The user's images are served by the browser's own image source; no other
  // address is loaded for them.
  const kCustomWallpaperURL = 'chrome://custom-wallpaper/';

  function isCustomImageUrl(url) {
    return typeof url === 'string' && url.startsWith(kCustomWallpaperURL);
  }

  // The browser's choice: an image or a colour shows at once; none (the
  // built-in images), a random pick or an image from elsewhere comes from
  // the wallpaper data.
  function showBackgroundChoice(choice) {
    if (choice && choice.imageUrl) {
      if (isCustomImageUrl(choice.imageUrl)) {
        showWallpaper({backgroundWallpaper: {
          type: 'image', wallpaperImageUrl: choice.imageUrl}});
      } else {
        refreshWallpaper();
      }
    } else if (choice && choice.color && !choice.random) {
      showWallpaper({backgroundWallpaper: {
        type: 'color', wallpaperColor: choice.color}});
    } else {
      refreshWallpaper();
    }
  }

  function showCustomImages(handler, backgrounds) {
    const list = $('custom-images');
    list.replaceChildren();
    for (const background of backgrounds) {
      if (!isCustomImageUrl(background.imageUrl)) {
        continue;
      }
      const item = element('div', 'custom-image');
      item.dataset.url = background.imageUrl;
      const select = element('button', 'select');
      const thumbnail = element('img');
      thumbnail.alt = '';
      thumbnail.src = background.imageUrl;
      select.appendChild(thumbnail);
      select.addEventListener('click', () => {
        handler.selectCustomImageBackground(background.imageUrl);
      });
      const remove = element('button', 'delete', text('removeTileMenuItem'));
      remove.addEventListener('click', () => {
        handler.deleteCustomImageBackground(background.imageUrl);
      });
      item.append(select, remove);
      list.appendChild(item);
    }
  }

  function showSearchEngines(engines) {
    const select = $('search-engine');
    select.replaceChildren();
    for (const engine of engines) {
      const option = element('option', '', engine.name);
      option.value = engine.host;
      select.appendChild(option);
    }
    $('search-form').hidden =
        engines.length === 0 || !flag('featureFlagSearchWidget');
  }

  function setUpBinding(binding) {
    // A push of the user's images is newer than the first list's answer.
    let imagesPushed = false;
    binding.factory.createPageHandler({
      onBackgroundChanged: showBackgroundChoice,
      onCustomImageBackgroundsChanged: (backgrounds) => {
        imagesPushed = true;
        showCustomImages(binding.pageHandler, backgrounds);
      },
    }).then(() => {
      const handler = binding.pageHandler;
      $('background-panel').hidden = false;
      // Under policy the user's own images are not offered.
      $('custom-backgrounds').hidden = !flag('featureCustomBackgroundEnabled');
      $('upload-image').addEventListener('click', () => {
        handler.openCustomImagePicker();
      });
      $('pelva-images').addEventListener('click', () => {
        handler.selectPelvaImageBackground('');
      });
      const colors = $('colors');
      for (const color of kColors) {
        const swatch = element('button', 'color');
        swatch.dataset.color = color;
        swatch.style.backgroundColor = color;
        swatch.addEventListener('click', () => {
          handler.selectColorBackground(color, false);
        });
        colors.appendChild(swatch);
      }
      const listed = handler.listCustomImageBackgrounds().then((reply) => {
        if (!imagesPushed) {
          showCustomImages(handler, reply.backgrounds);
        }
      });

      const input = $('search-input');
      input.placeholder = text('searchPelvaPlaceholder');
      const search = (event) => {
        event.preventDefault();
        if (!input.value) {
          return;
        }
        handler.searchWithEngine($('search-engine').value, input.value,
                                 !!event.altKey, !!event.ctrlKey,
                                 !!event.metaKey, !!event.shiftKey);
      };
      input.addEventListener('keydown', (event) => {
        if (event.key === 'Enter') {
          search(event);
        }
      });
      $('search-form').addEventListener('submit', search);
      const engines = handler.listSearchEngines().then(
          (reply) => showSearchEngines(reply.engines));
      // Bound once the first answers are in.
      Promise.allSettled([listed, engines]).then(() => {
        document.body.dataset.bound = 'true';
      });
    });
  }

  // The tiles: each a link with its title, and its edit and remove buttons;
  // the last one adds a site.
  function showTopSites(info) {
    topSites = info;
    const grid = $('top-sites');
    grid.replaceChildren();
    $('top-sites-section').hidden = !info.visible;
    $('setting-showTopSites').checked = !!info.visible;
    $('setting-favorites').checked = !!info.custom_links_enabled;
    $('setting-frecency').checked = !info.custom_links_enabled;
    for (const tile of info.tiles) {
      const item = element('div', 'tile');
      item.dataset.url = tile.url;
      const link = element('a');
      link.href = tile.url;
      link.dir = tile.title_direction === 1 ? 'rtl' : 'ltr';
      const letter = element('span', 'letter',
                             (tile.title || tile.url).charAt(0).toUpperCase());
      link.append(letter, element('span', 'title', tile.title));
      const actions = element('div', 'actions');
      const edit = element('button', 'edit', text('editSiteTileMenuItem'));
      edit.addEventListener('click', () => openSiteDialog(tile));
      const remove = element('button', 'remove', text('removeTileMenuItem'));
      remove.addEventListener('click', () => {
        chrome.send('deleteMostVisitedTile', [tile.url]);
        $('undo-bar').hidden = false;
      });
      actions.append(edit, remove);
      item.append(link, actions);
      grid.appendChild(item);
    }
    const add = element('button', 'tile add', '+ ' + text('addSiteMenuLabel'));
    add.id = 'add-site';
    add.addEventListener('click', () => openSiteDialog(null));
    grid.appendChild(add);
  }

  let editing = null;

  function openSiteDialog(tile) {
    editing = tile;
    $('site-dialog-title').textContent =
        text(tile ? 'editTopSiteDialogTitle' : 'addTopSiteDialogTitle');
    $('site-url').value = tile ? tile.url : '';
    $('site-name').value = tile ? tile.title : '';
    $('site-dialog').showModal();
  }

  function saveSite() {
    const url = $('site-url').value.trim();
    const name = $('site-name').value.trim();
    if (editing) {
      chrome.send('editTopSite',
                  [editing.url, url === editing.url ? '' : url, name]);
    } else {
      chrome.send('addNewTopSite', [url, name]);
    }
    editing = null;
  }

  function savePref(key, value) {
    chrome.send('saveNewTabPagePref', [key, value]);
  }

  function setUp() {
    document.title = text('newTabTitle');
    for (const node of document.querySelectorAll('[data-i18n]')) {
      node.textContent = text(node.dataset.i18n);
    }
    $('site-url').placeholder = text('addTopSiteDialogURLInputPlaceHolder');
    $('site-name').placeholder = text('addTopSiteDialogNameInputPlaceHolder');
    $('site-form').addEventListener('submit', saveSite);
    $('site-cancel').addEventListener('click', () => {
      editing = null;
      $('site-dialog').close();
    });
    $('undo').addEventListener('click', () => {
      chrome.send('undoMostVisitedTileAction');
      $('undo-bar').hidden = true;
    });
    $('restore-all').addEventListener('click', () => {
      chrome.send('restoreMostVisitedDefaults');
      $('undo-bar').hidden = true;
    });
    $('close-undo').addEventListener('click', () => {
      $('undo-bar').hidden = true;
    });
    $('customize').addEventListener('click', () => {
      $('settings').hidden = false;
    });
    $('settings-done').addEventListener('click', () => {
      $('settings').hidden = true;
    });
    for (const key of ['showBackgroundImage', 'showStats', 'showClock']) {
      $('setting-' + key).addEventListener('change', (event) => {
        savePref(key, event.target.checked);
      });
    }
    $('setting-clockFormat').addEventListener('change', (event) => {
      savePref('clockFormat', event.target.value);
    });
    const sendTileSettings = () => {
      chrome.send('setMostVisitedSettings', [
        $('setting-favorites').checked, $('setting-showTopSites').checked,
      ]);
    };
    $('setting-showTopSites').addEventListener('change', sendTileSettings);
    $('setting-favorites').addEventListener('change', sendTileSettings);
    $('setting-frecency').addEventListener('change', sendTileSettings);

    cr.addWebUIListener('stats-updated', showStats);
    cr.addWebUIListener('preferences-changed', showPreferences);
    cr.addWebUIListener('most-visited-info-changed', showTopSites);
    cr.sendWithPromise('getNewTabPagePreferences').then(showPreferences);
    cr.sendWithPromise('getNewTabPageStats').then(showStats);
    chrome.send('updateMostVisitedInfo');
    if (window.pelvaNewTabBinding) {
      setUpBinding(window.pelvaNewTabBinding);
    }
  }

  setUp();
})();
