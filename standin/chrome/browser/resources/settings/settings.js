// The settings page's shell: a menu of sections and the section the
// location's fragment names (the first one without). Each section comes
// from a script of its own, which the shell loads after itself from the
// load-time value "sectionScripts", and which adds the section through
//
//   settingsShell.addSection({id: 'filters', title: 'Filter lists',
//                             build(container) { ... }});
//
// Sections build their content with DOM calls; the page keeps trusted
// types on.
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

  // The embedder's section scripts, by file name from the page's own origin
  // only; they run in order, after this one.
  const scriptNames = trustedTypes.createPolicy('settings-sections', {
    createScriptURL(name) {
      if (!/^[a-z0-9_]+\.js$/.test(name)) {
        throw new TypeError('not a section script: ' + name);
      }
      return name;
    },
  });
  const names = (loadTimeData.data.sectionScripts || '').split(',');
  for (const name of names.filter((name) => name)) {
    const script = document.createElement('script');
    script.async = false;
    script.src = scriptNames.createScriptURL(name);
    document.body.appendChild(script);
  }
})();
