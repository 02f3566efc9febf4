// The site's own script: marks the page as loaded.
document.documentElement.dataset.loaded = "1";
