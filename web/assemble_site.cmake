# Assembles the static site (cmake -P) and its zip, the same to the byte for the same inputs
# and SOURCE_DATE_EPOCH: the page's own files, the program, the font subset and the icons,
# sealed as one build (seal_site.py): the page and the service worker carry every file's
# digest, and the worker's cache is named by the build.
file(REMOVE_RECURSE ${SITE})
file(MAKE_DIRECTORY ${SITE})
# index.html carries its style, its scripts and the window's description, so that the table
# shows after one request and the font's, before the program runs.
file(READ ${SOURCE}/style.css PAGE_STYLE)
file(READ ${SOURCE}/loader.js LOADER_SCRIPT)
# The touch layout rides with the page: its style after the desktop's.
file(READ ${SOURCE}/touch.css TOUCH_STYLE)
string(APPEND PAGE_STYLE "\n${TOUCH_STYLE}")
# The page's script, one file a job, as one script: each file before those that call it as the
# script runs, and page.js, which starts the page, last.
set(PAGE_SCRIPT "")
foreach(part touch_layout events layout labels menu dialogs keys announcer page)
  file(READ ${SOURCE}/${part}.js text)
  string(APPEND PAGE_SCRIPT "${text}\n")
endforeach()
file(READ ${WINDOW} WINDOW_DESCRIPTION)
# The numbers the page and the program share are the program's enums, which its description
# names: the page writes contract.Enum.Name, each of which the description must hold, lest a
# renamed enumerator leave the page sending nothing the program knows.
string(REGEX MATCHALL "contract\\.[A-Za-z]+\\.[A-Za-z]+" named "${PAGE_SCRIPT}")
string(REGEX MATCH "contract(\\.[A-Za-z]+[^.A-Za-z]|\\[)" unnamed "${PAGE_SCRIPT}")
if(NOT named OR unnamed)
  message(FATAL_ERROR "the page must name the program's numbers as contract.Enum.Name: "
                      "found \"${unnamed}\"")
endif()
list(REMOVE_DUPLICATES named)
foreach(use IN LISTS named)
  string(REPLACE "." ";" parts "${use}")
  list(GET parts 1 enum)
  list(GET parts 2 name)
  string(JSON number ERROR_VARIABLE missing GET "${WINDOW_DESCRIPTION}" contract ${enum} ${name})
  if(missing)
    message(FATAL_ERROR "the page names ${enum}.${name}, which the program's description lacks")
  endif()
endforeach()
# The notice for a cache that cannot start the game offline: the page's, and the worker's when
# the page itself is what it cannot serve.
file(READ ${SOURCE}/offline_notice.html OFFLINE_NOTICE)
set(RETRY "もう一度試す / Try again")
# Left for seal_site.py, which writes the build once every other file is in place.
set(BUILD "@BUILD@")
foreach(inlined PAGE_STYLE LOADER_SCRIPT PAGE_SCRIPT WINDOW_DESCRIPTION OFFLINE_NOTICE)
  string(STRIP "${${inlined}}" ${inlined})
endforeach()
# Inside its element, a text that closes it would end it there, and the rest would be HTML.
function(refuse_closing name closing)
  string(TOLOWER "${${name}}" lowered)
  string(FIND "${lowered}" "${closing}" found)
  if(NOT found EQUAL -1)
    message(FATAL_ERROR "${name} holds \"${closing}\", which would close its element in index.html")
  endif()
endfunction()
refuse_closing(PAGE_STYLE "</style")
refuse_closing(LOADER_SCRIPT "</script")
refuse_closing(PAGE_SCRIPT "</script")
refuse_closing(WINDOW_DESCRIPTION "</script")
configure_file(${SOURCE}/index.html.in ${SITE}/index.html @ONLY)
file(COPY_FILE ${PROGRAM}.js ${SITE}/zorbin.js)
file(COPY_FILE ${PROGRAM}.wasm ${SITE}/zorbin.wasm)
file(COPY_FILE ${FONT} ${SITE}/ipagp-zorbin.woff2)
foreach(size 32 180 192 512)
  file(COPY_FILE ${ICONS}/${size}x${size}/apps/zorbin.png ${SITE}/icon-${size}.png)
endforeach()
file(COPY_FILE ${ICONS}/scalable/apps/zorbin.svg ${SITE}/icon.svg)
foreach(size 192 512)
  file(COPY_FILE ${ICONS}/maskable-${size}.png ${SITE}/icon-maskable-${size}.png)
endforeach()
configure_file(${SOURCE}/manifest.webmanifest.in ${SITE}/manifest.webmanifest @ONLY)

configure_file(${SOURCE}/sw.js.in ${SCRATCH}/sw.js.in @ONLY)
execute_process(COMMAND ${PYTHON} ${SEAL} ${SITE} ${SCRATCH}/sw.js.in COMMAND_ERROR_IS_FATAL ANY)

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
