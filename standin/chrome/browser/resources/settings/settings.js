// The settings page's shell: a menu of sections and the section the
// location's fragment names (the first one without). Each section comes
// from a script of its own, loaded after this one, through
//
//   settingsShell.addSection({id: 'filters', title: 'Filter lists',
//                             build(container) { ... }});
//
// Sections build their content with DOM calls; the page keeps trusted
// types on. An embedder names its sections' scripts in the page's data
// under keys "settingsSection.<order>"; they load after this one, in key
// order.
(function() {
  'use strict';

  const sections = [];
  const menu = document.getElementById('menu');
  const main = document.getElementById('sections');

  function show() {
    const wanted = location.hash.slice(1);
    const current = sections.find((section) => section.id === wanted) ||
        sections[0];
    for (const section of sections) {
      const isCurrent = section === current;
      section.element.hidden = !isCurrent;
      if (isCurrent) {
        section.link.setAttribute('aria-current', 'page');
      } else {
        section.link.removeAttribute('aria-current');
      }
    }
  }

  window.settingsShell = {
    addSection({id, title, build}) {
      const link = document.createElement('a');
      link.href = '#' + id;
      link.textContent = title;
      menu.appendChild(link);
      const element = document.createElement('section');
      element.id = 'section-' + id;
      const heading = document.createElement('h1');
      heading.textContent = title;
      element.appendChild(heading);
      main.appendChild(element);
      sections.push({id, link, element});
      if (build) {
        build(element);
      }
      show();
    },
    sectionIds() {
      return sections.map((section) => section.id);
    },
  };

  window.addEventListener('hashchange', show);

  // Only plain script names of this page's own origin.
  const sectionScripts = trustedTypes.createPolicy('settings-sections', {
    createScriptURL(name) {
      if (!/^[a-z0-9_]+\.js$/.test(name)) {
        throw new TypeError('Not a section script: ' + name);
      }
      return name;
    },
  });
  const data = (window.loadTimeData && loadTimeData.data) || {};
  for (const key of Object.keys(data)
           .filter((key) => key.startsWith('settingsSection.'))
           .sort()) {
    const script = document.createElement('script');
    script.async = false;
    script.src = sectionScripts.createScriptURL(String(data[key]));
    document.body.appendChild(script);
  }
})();
