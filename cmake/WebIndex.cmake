# cmake -DIN=page.html -DOUT=FILE -DMODE=site|single -DICON=icon.svg [-DMESSAGE=text] -P WebIndex.cmake
#
# site: index.html, the page that loads the program's script from beside it, with the web app
# manifest, the icons and the service worker. Opened as a file (file://) it loads nothing and
# says why (the browser fetches no program beside a file), and asks for no manifest either.
# single: the template emscripten writes the one-file page from (the script goes inside), with
# the icon inside too.
file(READ ${IN} page)
if(MODE STREQUAL "site")
  string(REPLACE "<!--site-->" "<link rel=\"icon\" href=\"icon.svg\" type=\"image/svg+xml\">
<link rel=\"apple-touch-icon\" href=\"icon-192.png\">
<meta name=\"theme-color\" content=\"#000000\">" page "${page}")
  file(READ ${MESSAGE} message)
  string(STRIP "${message}" message)
  string(REPLACE "{{{ SCRIPT }}}" "<script>
  if (location.protocol === 'file:') {
    document.getElementById('message').textContent = '${message}';
    document.body.classList.add('message');
  } else {
    var manifest = document.createElement('link');
    manifest.rel = 'manifest';
    manifest.href = 'ortskurven.webmanifest';
    document.head.appendChild(manifest);
    var script = document.createElement('script');
    script.src = 'ortskurven.js';
    document.body.appendChild(script);
  }
</script>" page "${page}")
else()
  file(READ ${ICON} icon)
  string(REGEX REPLACE "[\r\n\t ]+" " " icon "${icon}")
  string(REPLACE "%" "%25" icon "${icon}")
  string(REPLACE "#" "%23" icon "${icon}")
  string(REPLACE "\"" "'" icon "${icon}")
  string(REPLACE "<" "%3C" icon "${icon}")
  string(REPLACE ">" "%3E" icon "${icon}")
  string(REPLACE "<!--site-->" "<link rel=\"icon\" href=\"data:image/svg+xml,${icon}\">" page "${page}")
endif()
file(WRITE ${OUT} "${page}")
