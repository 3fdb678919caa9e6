find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(Protobuf REQUIRED)

pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_ttf)
pkg_check_modules(SDL_IMAGE REQUIRED IMPORTED_TARGET SDL2_image)
pkg_check_modules(GLIB REQUIRED IMPORTED_TARGET glib-2.0)
# The game loads these only when it needs them (src/platform/system/shared_library.h), so it uses
# their headers alone.
pkg_check_modules(SDL_MIXER REQUIRED SDL2_mixer)
pkg_check_modules(CURL REQUIRED libcurl)
pkg_check_modules(LZ4 REQUIRED IMPORTED_TARGET liblz4)
pkg_check_modules(LZMA REQUIRED IMPORTED_TARGET liblzma)
pkg_check_modules(PUGIXML REQUIRED IMPORTED_TARGET pugixml)
pkg_check_modules(SECRET REQUIRED libsecret-1)
pkg_check_modules(UNIBREAK REQUIRED IMPORTED_TARGET libunibreak)
