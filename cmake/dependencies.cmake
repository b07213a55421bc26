find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(box2d REQUIRED)
find_package(GTest REQUIRED)
pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer)
pkg_check_modules(Deflate REQUIRED IMPORTED_TARGET libdeflate)
pkg_check_modules(Fonts REQUIRED IMPORTED_TARGET freetype2 fontconfig libunibreak)
pkg_check_modules(Utf8proc REQUIRED IMPORTED_TARGET libutf8proc)
pkg_check_modules(Pcre2 REQUIRED IMPORTED_TARGET libpcre2-8)
pkg_check_modules(ImGui REQUIRED IMPORTED_TARGET imgui stb)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

# Their -D flags are of no use to us, and would keep the libraries from sharing one precompiled header.
set_target_properties(PkgConfig::Sdl PkgConfig::Fonts PkgConfig::Utf8proc PkgConfig::Pcre2 PkgConfig::ImGui
                      PROPERTIES INTERFACE_COMPILE_OPTIONS "")
