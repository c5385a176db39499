# The shipped fonts cut down to the characters the game can show, for every
# front end: magicshop_game_font(<output> [FAMILY <name>] [LANGUAGE <language>])
# adds the rule that writes <output> (TrueType or OpenType, or a web font for a
# name ending in .woff2) and sets MAGICSHOP_GAME_FONT_FOUND in the caller's
# scope; without the font or python3-fonttools it adds nothing and warns.
# Without LANGUAGE it cuts the Japanese font, from the sources and from every
# catalogue in po/, so that each language draws in it; a language whose script
# needs a font of its own (the table below) is left out of that cut, and with
# LANGUAGE its own font is cut from its catalogue's translations.
set(MAGICSHOP_GAME_FONT_TOOLS ${CMAKE_CURRENT_LIST_DIR})

# Languages drawn in a font of their own: the font file, where Debian puts it,
# and which font of the collection it is.
set(MAGICSHOP_OWN_FONT_LANGUAGES zh_CN)
set(MAGICSHOP_FONT_FILE_ja ipagp.ttf)
set(MAGICSHOP_FONT_PATHS_ja /usr/share/fonts/opentype/ipafont-gothic /usr/share/fonts/truetype/ipafont-gothic)
set(MAGICSHOP_FONT_INDEX_ja -1)
set(MAGICSHOP_FONT_FILE_zh_CN NotoSansCJK-Regular.ttc)  # fonts-noto-cjk: Noto Sans CJK SC
set(MAGICSHOP_FONT_PATHS_zh_CN /usr/share/fonts/opentype/noto)
set(MAGICSHOP_FONT_INDEX_zh_CN 2)

function(magicshop_game_font output)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "FAMILY;LANGUAGE" "")
  set(language ja)
  if(arg_LANGUAGE)
    set(language ${arg_LANGUAGE})
  endif()
  set(font_file ${MAGICSHOP_FONT_FILE_${language}})
  set(font_index ${MAGICSHOP_FONT_INDEX_${language}})
  find_file(MAGICSHOP_SOURCE_FONT_${language} ${font_file} PATHS ${MAGICSHOP_FONT_PATHS_${language}} NO_DEFAULT_PATH
    NO_CMAKE_FIND_ROOT_PATH)
  set(source_font ${MAGICSHOP_SOURCE_FONT_${language}})
  # The building machine's own (a cross build's sysroot holds neither), and its
  # system Python, where Debian's python3-fonttools is (and python3-brotli for
  # a web font).
  find_program(MAGICSHOP_FONT_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
  find_program(MAGICSHOP_FONT_PYTHON python3 NO_CMAKE_FIND_ROOT_PATH)
  set(modules fontTools)
  if(output MATCHES "\\.woff2$")
    list(APPEND modules brotli)
  endif()
  list(JOIN modules ", " imports)
  set(missing 1)
  if(MAGICSHOP_FONT_PYTHON)
    execute_process(COMMAND ${MAGICSHOP_FONT_PYTHON} -c "import ${imports}" RESULT_VARIABLE missing
      OUTPUT_QUIET ERROR_QUIET)
  endif()
  if(NOT source_font OR NOT missing EQUAL 0)
    message(WARNING "No ${font_file} or no Python module ${imports}: ${output} is not cut")
    set(MAGICSHOP_GAME_FONT_FOUND FALSE PARENT_SCOPE)
    return()
  endif()
  set(options "")
  if(arg_FAMILY)
    list(APPEND options --family ${arg_FAMILY})
  endif()
  if(NOT font_index EQUAL -1)
    list(APPEND options --index ${font_index})
  endif()
  if(language STREQUAL "ja")
    set(folders game view media frontends po docs/help)
    # Every text of the sources' is in the template, kept current by a test; the
    # page's own scripts and the how-to-play pages are read as they are.
    file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/po/*.po ${PROJECT_SOURCE_DIR}/po/*.pot
      ${PROJECT_SOURCE_DIR}/docs/help/*.html ${PROJECT_SOURCE_DIR}/frontends/web/site/*.js
      ${PROJECT_SOURCE_DIR}/frontends/web/site/*.html)
    foreach(own IN LISTS MAGICSHOP_OWN_FONT_LANGUAGES)
      list(APPEND options --skip po/${own}.po --skip docs/help/help.${own}.html)
    endforeach()
  else()
    # The page's own words and the boxes' answers are in the catalogue too.
    set(folders "")
    set(sources ${PROJECT_SOURCE_DIR}/po/${language}.po)
    list(APPEND options --translations po/${language}.po)
    # The window was laid out for the Japanese font's line height.
    find_file(MAGICSHOP_SOURCE_FONT_ja ${MAGICSHOP_FONT_FILE_ja} PATHS ${MAGICSHOP_FONT_PATHS_ja} NO_DEFAULT_PATH
      NO_CMAKE_FIND_ROOT_PATH)
    if(MAGICSHOP_SOURCE_FONT_ja)
      list(APPEND options --metrics-of ${MAGICSHOP_SOURCE_FONT_ja})
    endif()
  endif()
  add_custom_command(OUTPUT ${output}
    COMMAND ${MAGICSHOP_FONT_PYTHON} ${MAGICSHOP_GAME_FONT_TOOLS}/cut_font.py ${source_font} ${output}
      ${options} ${folders}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    DEPENDS ${MAGICSHOP_GAME_FONT_TOOLS}/cut_font.py ${MAGICSHOP_GAME_FONT_TOOLS}/game_characters.py ${sources}
    COMMENT "Cutting the game's font for ${language} down to the characters it shows"
    VERBATIM)
  set(MAGICSHOP_GAME_FONT_FOUND TRUE PARENT_SCOPE)
endfunction()

# The cuts a desktop program builds in, one line each: the file, the family it
# is renamed to (so that it never stands in for a system's own font), the
# language it is cut for (empty: the Japanese cut, which every other language
# draws in) and the name the program's sources know it by (<name>_FAMILY, and
# <name>_RESOURCE on Windows).
set(MAGICSHOP_DESKTOP_FONT_CUTS
  "game-font.ttf|Magic Shop Gothic||MAGICSHOP_GAME_FONT"
  "game-font-zh_CN.otf|Magic Shop Sans SC|zh_CN|MAGICSHOP_CHINESE_FONT")

# magicshop_desktop_fonts(<folder>) adds the rules that cut each of them into
# <folder> and sets MAGICSHOP_DESKTOP_FONTS in the caller's scope to those
# that can be made, each as "<path>|<family>|<name>".
function(magicshop_desktop_fonts folder)
  set(made "")
  foreach(cut IN LISTS MAGICSHOP_DESKTOP_FONT_CUTS)
    string(REPLACE "|" ";" fields "${cut}")
    list(GET fields 0 file)
    list(GET fields 1 family)
    list(GET fields 2 language)
    list(GET fields 3 name)
    set(path ${folder}/${file})
    if(language)
      magicshop_game_font(${path} FAMILY ${family} LANGUAGE ${language})
    else()
      magicshop_game_font(${path} FAMILY ${family})
    endif()
    if(MAGICSHOP_GAME_FONT_FOUND)
      list(APPEND made "${path}|${family}|${name}")
    endif()
  endforeach()
  set(MAGICSHOP_DESKTOP_FONTS ${made} PARENT_SCOPE)
endfunction()
