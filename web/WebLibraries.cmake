# The libraries of the browser build: static wasm archives that scripts/web-deps.sh built into
# its prefix, under the target names the desktop build finds with find_package. They are
# linked by path: this emscripten ships no prebuilt ports, and its cache is read-only.
set(DP_WEB_PREFIX "$ENV{HOME}/.cache/duelparty-web/prefix" CACHE PATH
  "Where scripts/web-deps.sh installed the wasm libraries")
if(NOT EXISTS "${DP_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "No wasm libraries in ${DP_WEB_PREFIX}: run scripts/web-deps.sh first")
endif()

function(dp_web_library target file)
  cmake_parse_arguments(W "" "" "INCLUDES;LINKS" ${ARGN})
  set(path "${DP_WEB_PREFIX}/lib/${file}")
  if(NOT EXISTS "${path}")
    message(FATAL_ERROR "${path} is missing: run scripts/web-deps.sh")
  endif()
  add_library(${target} STATIC IMPORTED)
  set(includes)
  foreach(dir ${W_INCLUDES})
    list(APPEND includes "${DP_WEB_PREFIX}/include/${dir}")
  endforeach()
  set_target_properties(${target} PROPERTIES IMPORTED_LOCATION "${path}"
    INTERFACE_INCLUDE_DIRECTORIES "${includes}" INTERFACE_LINK_LIBRARIES "${W_LINKS}")
endfunction()

dp_web_library(SDL2::SDL2 libSDL2.a INCLUDES SDL2)
dp_web_library(dp_web_freetype libfreetype.a INCLUDES freetype2)
dp_web_library(dp_web_harfbuzz libharfbuzz.a INCLUDES harfbuzz LINKS dp_web_freetype)
dp_web_library(SDL2_ttf::SDL2_ttf libSDL2_ttf.a INCLUDES SDL2 LINKS SDL2::SDL2 dp_web_harfbuzz dp_web_freetype)
dp_web_library(SDL2_mixer::SDL2_mixer libSDL2_mixer.a INCLUDES SDL2 LINKS SDL2::SDL2)
dp_web_library(SDL2_image::SDL2_image libSDL2_image.a INCLUDES SDL2 LINKS SDL2::SDL2)
dp_web_library(box2d::box2d libbox2d.a INCLUDES .)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${DP_WEB_PREFIX}/include")

# The game throws and catches (damaged files, bad JSON): exceptions must be real ones.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# This libc++ has coroutines only as <experimental/coroutine> (engine/routine/Coroutine.h).
add_compile_options(-Wno-deprecated-experimental-coroutine)
