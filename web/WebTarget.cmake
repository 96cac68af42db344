# The browser build of the executable: site/index.html, index.js, index.wasm and index.data
# (the data folder and the fonts, cut to the characters the game shows).
set(DP_WEB_SITE "${CMAKE_BINARY_DIR}/site")
set(DP_WEB_FONTS "${CMAKE_BINARY_DIR}/fonts")
find_program(DP_SYSTEM_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)

# Every text the game can show: the data folder and the literals of the sources.
file(GLOB_RECURSE DP_WEB_TEXTS CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/data/*.json")
foreach(dir engine context catalog lang util core ads games shell app)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${dir}/*.cpp" "${CMAKE_SOURCE_DIR}/${dir}/*.h")
  list(FILTER found EXCLUDE REGEX "/tests/")
  list(APPEND DP_WEB_TEXTS ${found})
endforeach()
set(DP_WEB_FONT_STAMP "${DP_WEB_FONTS}/.stamp")
add_custom_command(OUTPUT "${DP_WEB_FONT_STAMP}"
  COMMAND "${DP_SYSTEM_PYTHON}" "${CMAKE_SOURCE_DIR}/scripts/web-fonts.py" "${DP_WEB_FONTS}" ${DP_WEB_TEXTS}
  COMMAND "${CMAKE_COMMAND}" -E touch "${DP_WEB_FONT_STAMP}"
  DEPENDS "${CMAKE_SOURCE_DIR}/scripts/web-fonts.py" ${DP_WEB_TEXTS}
  COMMENT "Cutting the fonts to the game's characters" VERBATIM)
add_custom_target(dp_web_fonts DEPENDS "${DP_WEB_FONT_STAMP}")
add_dependencies(duelparty dp_web_fonts)

set(web "${CMAKE_SOURCE_DIR}/web")
set_target_properties(duelparty PROPERTIES OUTPUT_NAME index SUFFIX ".html"
  RUNTIME_OUTPUT_DIRECTORY "${DP_WEB_SITE}"
  LINK_DEPENDS "${web}/shell.html;${web}/library-funcs.txt;${web}/runtime-methods.txt;${DP_WEB_FONT_STAMP};${DP_WEB_TEXTS}")
target_link_options(duelparty PRIVATE
  # SHELL: keeps the repeated options from being merged into one.
  "SHELL:--shell-file ${web}/shell.html"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/data@/data"
  "SHELL:--preload-file ${DP_WEB_FONTS}@/fonts"
  "SHELL:--exclude-file *.stamp"
  "SHELL:--exclude-file *.md"
  -lidbfs.js
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=64MB
  -sFORCE_FILESYSTEM=1
  -sINVOKE_RUN=0
  -sEXIT_RUNTIME=0
  # This emscripten calls its HTML minifier wrongly; the page is small anyway.
  -sMINIFY_HTML=0
  # SDL2's own port would add these for its audio; we link SDL2 ourselves. They come from
  # files because a "$" does not survive CMake's quoting.
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${web}/library-funcs.txt"
  "-sEXPORTED_RUNTIME_METHODS=@${web}/runtime-methods.txt")
