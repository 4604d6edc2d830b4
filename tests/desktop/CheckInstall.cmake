# Installs the build tree into a staging folder, as a package build does (DESTDIR, prefix /usr),
# and checks what arrived: exactly the expected files, each of the right kind, and the names that
# tie the desktop entry, the icon and the metainfo together.
#
#   cmake -D BUILD_DIR=<build tree> -D STAGE=<staging folder> -D APP_ID=<application id>
#         -D DATA_FOLDER=<shipped files' folder under the prefix> -D BINDIR=<program's folder>
#         -D MANDIR=<manual pages' folder> -D ICON_SIZES=<16,24,...>
#         -D SHIPPED_DATABASE=<the fresh database the build made> -D APPSTREAMCLI=<path>
#         -P CheckInstall.cmake

cmake_minimum_required(VERSION 3.25)

set(problems "")
function(problem text)
  set(problems "${problems}\n  ${text}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${STAGE})
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${STAGE} ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix /usr
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${result}):\n${output}")
endif()

# ---- The file list: nothing missing, nothing else (also nothing outside the prefix) ----------
string(REPLACE "," ";" ICON_SIZES "${ICON_SIZES}")
set(expected
  usr/${BINDIR}/sevens
  usr/${DATA_FOLDER}/MoxBil.mdb
  usr/${DATA_FOLDER}/sevens.ini
  usr/${DATA_FOLDER}/MOXBIL.lnx
  usr/${MANDIR}/man6/sevens.6.gz
  usr/share/doc/moxbil-sevens/copyright
  usr/share/doc/moxbil-sevens/changelog.gz
  usr/share/applications/${APP_ID}.desktop
  usr/share/metainfo/${APP_ID}.metainfo.xml
  usr/share/icons/hicolor/scalable/apps/${APP_ID}.svg)
foreach(size ${ICON_SIZES})
  list(APPEND expected usr/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()
file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE ${STAGE} ${STAGE}/*)
foreach(path ${expected})
  if(NOT path IN_LIST installed)
    problem("missing: ${path}")
  endif()
endforeach()
foreach(path ${installed})
  if(NOT path IN_LIST expected)
    problem("not expected: ${path}")
  endif()
endforeach()
if(problems)
  message(FATAL_ERROR "The installed files are not the expected ones:${problems}")
endif()

set(usr ${STAGE}/usr)

# ---- The desktop shortcut the program offers: its own entry, starting the installed program --
file(STRINGS ${STAGE}/usr/${DATA_FOLDER}/MOXBIL.lnx launcherExec REGEX "^Exec=")
if(NOT launcherExec STREQUAL "Exec=/usr/${BINDIR}/sevens")
  problem("MOXBIL.lnx starts \"${launcherExec}\", not the installed program")
endif()

# ---- The program ---------------------------------------------------------------------------
file(READ ${usr}/${BINDIR}/sevens magic LIMIT 4 HEX)
execute_process(COMMAND test -x ${usr}/${BINDIR}/sevens RESULT_VARIABLE notExecutable)
if(NOT magic STREQUAL "7f454c46" OR notExecutable)
  problem("${BINDIR}/sevens is not an executable program")
endif()

# ---- The database and the settings a first start copies ------------------------------------
file(READ ${usr}/${DATA_FOLDER}/MoxBil.mdb header LIMIT 16)
if(header MATCHES "^SQLite format 3")
  problem("MoxBil.mdb is a plain SQLite file, not protected by the game's password")
endif()
file(SHA256 ${usr}/${DATA_FOLDER}/MoxBil.mdb installedDatabase)
file(SHA256 ${SHIPPED_DATABASE} freshDatabase)
if(NOT installedDatabase STREQUAL freshDatabase)
  problem("MoxBil.mdb is not the fresh database the build made (${SHIPPED_DATABASE})")
endif()

# Compared byte for byte: file(READ) as text would drop the carriage returns.
file(READ ${usr}/${DATA_FOLDER}/sevens.ini settings HEX)
string(JOIN "\r\n" defaults "[Options]" "user_id=0" "db_path=APPPATH" "maxform=0" "soundon=TRUE"
       "animspd=80" "copylnk=TRUE" "animals=FALSE" "")
string(HEX "${defaults}" defaults)
if(NOT settings STREQUAL defaults)
  problem("sevens.ini is not the eight default lines, each ending in CR LF")
endif()

# ---- The icons -------------------------------------------------------------------------------
foreach(size ${ICON_SIZES})
  set(png ${usr}/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
  # A PNG's signature, then the header chunk with the width and height as 32-bit numbers.
  file(READ ${png} head LIMIT 24 HEX)
  string(SUBSTRING "${head}" 0 16 signature)
  string(SUBSTRING "${head}" 32 8 width)
  string(SUBSTRING "${head}" 40 8 height)
  math(EXPR width "0x${width}")
  math(EXPR height "0x${height}")
  if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT width EQUAL size OR NOT height EQUAL size)
    problem("${size}x${size}/apps/${APP_ID}.png is not a ${size} x ${size} PNG (${width} x ${height})")
  endif()
endforeach()
file(READ ${usr}/share/icons/hicolor/scalable/apps/${APP_ID}.svg svg)
if(NOT svg MATCHES "<svg[^>]* viewBox=\"0 0 64 64\"")
  problem("scalable/apps/${APP_ID}.svg is not the icon's vector drawing")
endif()

# ---- The names that tie the pieces together --------------------------------------------------
file(STRINGS ${usr}/share/applications/${APP_ID}.desktop entry)
foreach(line "Exec=sevens" "Icon=${APP_ID}")
  if(NOT line IN_LIST entry)
    problem("${APP_ID}.desktop lacks the line ${line}")
  endif()
endforeach()
file(READ ${usr}/share/metainfo/${APP_ID}.metainfo.xml metainfo)
foreach(tag "<id>${APP_ID}</id>" "<launchable type=\"desktop-id\">${APP_ID}.desktop</launchable>"
            "<binary>sevens</binary>")
  string(FIND "${metainfo}" "${tag}" at)
  if(at LESS 0)
    problem("${APP_ID}.metainfo.xml lacks ${tag}")
  endif()
endforeach()

# AppStream's own look at the installed tree: the metainfo with the desktop entry and icon it
# names. Errors and warnings fail; the metainfo's own test reads its remarks more closely (one,
# the `developer` tag that Debian 12's validator does not know yet, stays).
execute_process(COMMAND ${APPSTREAMCLI} validate-tree --no-net ${usr}
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  problem("appstreamcli validate-tree:\n${output}")
endif()

if(problems)
  message(FATAL_ERROR "The installation is not right:${problems}")
endif()
message(STATUS "Installed and checked: ${STAGE}")
