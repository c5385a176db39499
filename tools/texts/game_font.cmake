# The shipped Japanese font cut down to the characters the game can show, for
# every front end: magicshop_game_font(<output> [FAMILY <name>]) adds the rule
# that writes <output> (TrueType, or a web font for a name ending in .woff2)
# and sets MAGICSHOP_GAME_FONT_FOUND in the caller's scope; without the font
# or python3-fonttools it adds nothing and warns. The characters come from the
# sources and from every catalogue in po/, so each language draws in it.
set(MAGICSHOP_GAME_FONT_TOOLS ${CMAKE_CURRENT_LIST_DIR})

function(magicshop_game_font output)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" FAMILY "")
  find_file(MAGICSHOP_SOURCE_FONT ipagp.ttf
    PATHS /usr/share/fonts/opentype/ipafont-gothic /usr/share/fonts/truetype/ipafont-gothic NO_DEFAULT_PATH
    NO_CMAKE_FIND_ROOT_PATH)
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
  if(NOT MAGICSHOP_SOURCE_FONT OR NOT missing EQUAL 0)
    message(WARNING "No ipagp.ttf or no Python module ${imports}: ${output} is not cut")
    set(MAGICSHOP_GAME_FONT_FOUND FALSE PARENT_SCOPE)
    return()
  endif()
  set(folders game view media frontends po docs/help)
  # Every text of the sources' is in the template, kept current by a test; the
  # page's own scripts and the how-to-play pages are read as they are.
  file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/po/*.po ${PROJECT_SOURCE_DIR}/po/*.pot
    ${PROJECT_SOURCE_DIR}/docs/help/*.html ${PROJECT_SOURCE_DIR}/frontends/web/site/*.js
    ${PROJECT_SOURCE_DIR}/frontends/web/site/*.html)
  set(family_option "")
  if(arg_FAMILY)
    set(family_option --family ${arg_FAMILY})
  endif()
  add_custom_command(OUTPUT ${output}
    COMMAND ${MAGICSHOP_FONT_PYTHON} ${MAGICSHOP_GAME_FONT_TOOLS}/cut_font.py ${MAGICSHOP_SOURCE_FONT} ${output}
      ${family_option} ${folders}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    DEPENDS ${MAGICSHOP_GAME_FONT_TOOLS}/cut_font.py ${MAGICSHOP_GAME_FONT_TOOLS}/game_characters.py ${sources}
    COMMENT "Cutting the game's font down to the characters it shows"
    VERBATIM)
  set(MAGICSHOP_GAME_FONT_FOUND TRUE PARENT_SCOPE)
endfunction()
