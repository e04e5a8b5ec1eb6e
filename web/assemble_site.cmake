# Assembles the static site (cmake -P) and its zip, the same to the byte for the same inputs
# and SOURCE_DATE_EPOCH: the page's own files, the program, the font subset and the icons,
# and a service worker that names its cache by the site's contents, so that a new site
# replaces an old one in a visitor's cache at once.
file(REMOVE_RECURSE ${SITE})
file(MAKE_DIRECTORY ${SITE})
# index.html carries its style, its script and the window's description, so that the table
# shows after one request and the font's, before the program runs.
file(READ ${SOURCE}/style.css PAGE_STYLE)
file(READ ${SOURCE}/page.js PAGE_SCRIPT)
file(READ ${WINDOW} WINDOW_DESCRIPTION)
foreach(part PAGE_STYLE PAGE_SCRIPT WINDOW_DESCRIPTION)
  string(STRIP "${${part}}" ${part})
endforeach()
configure_file(${SOURCE}/index.html.in ${SITE}/index.html @ONLY)
file(COPY_FILE ${PROGRAM}.js ${SITE}/zorbin.js)
file(COPY_FILE ${PROGRAM}.wasm ${SITE}/zorbin.wasm)
file(COPY_FILE ${FONT} ${SITE}/ipagp-zorbin.woff2)
foreach(size 32 180 192 512)
  file(COPY_FILE ${ICONS}/${size}x${size}/apps/zorbin.png ${SITE}/icon-${size}.png)
endforeach()
file(COPY_FILE ${ICONS}/scalable/apps/zorbin.svg ${SITE}/icon.svg)
configure_file(${SOURCE}/manifest.webmanifest.in ${SITE}/manifest.webmanifest @ONLY)

file(GLOB cached RELATIVE ${SITE} ${SITE}/*)
list(SORT cached)
set(contents "")
set(CACHED_FILES "")
foreach(member ${cached})
  file(SHA256 ${SITE}/${member} digest)
  string(APPEND contents "${member} ${digest}\n")
  string(APPEND CACHED_FILES "  \"./${member}\",\n")
endforeach()
string(SHA256 CACHE_ID "${contents}")
string(SUBSTRING ${CACHE_ID} 0 16 CACHE_ID)
configure_file(${SOURCE}/sw.js.in ${SITE}/sw.js @ONLY)

file(GLOB members RELATIVE ${SITE} ${SITE}/*)
list(SORT members)
foreach(member ${members})
  file(CHMOD ${SITE}/${member} PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
endforeach()
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  execute_process(COMMAND touch -d @$ENV{SOURCE_DATE_EPOCH} ${members}
                  WORKING_DIRECTORY ${SITE} COMMAND_ERROR_IS_FATAL ANY)
endif()
find_program(ZIP zip REQUIRED)
file(REMOVE ${ZIP_FILE})
execute_process(COMMAND ${CMAKE_COMMAND} -E env TZ=UTC0 ${ZIP} -X -D -q -9 ${ZIP_FILE} ${members}
                WORKING_DIRECTORY ${SITE} COMMAND_ERROR_IS_FATAL ANY)
