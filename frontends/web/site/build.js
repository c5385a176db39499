// The build's version, stamped into the page (stamp_site.py), on the URL of
// each of the build's files the page asks for: a server may let the browser
// keep such a URL for good, since the next build's files come under another.
'use strict';

const Build = {
  version: document.querySelector('meta[name="magicshop-version"]').content,
  url: (file) => file + '?v=' + Build.version,
};
