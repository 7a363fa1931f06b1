# The Debian package, built by CPack from the install rules (`make deb`). Its dependencies come
# from dpkg-shlibdeps, so that they name exactly the libraries the program links, and from
# CPACK_DEBIAN_PACKAGE_DEPENDS for the two it loads when it opens a window and cairo, which it
# loads when it writes a PDF.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ortskurven)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_CONTACT "The Ortskurven developers <developers@ortskurven.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "teaching program about the locus curves of AC circuits")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Ortskurven is a teaching program, in German or English, about the locus
curves of simple alternating-current circuits built from a resistor R, a coil
L and a capacitor C. You choose one of seven circuits, type the component
values, see the cutoff or resonance frequency with its formula and hints on
sensible values, and watch the locus of the impedance being plotted point by
point, with frequency marks and phasor diagrams. For the Wien network it also
draws the pass band and the locus of the output voltage.
.
The program reproduces a classic 640 x 480, 16-colour program and is driven
from the keyboard, or by clicks and taps on its choices. A headless mode runs
it from a key script and writes the picture as a PNG file.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# libSDL2 and Xlib are loaded at run time (src/host/window_sdl.h, window_x11_errors.cpp), so
# dpkg-shlibdeps cannot see them. 2.0.12: the oldest SDL that has every function the window host
# calls, as the symbols file of libsdl2-2.0-0 gives it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libsdl2-2.0-0 (>= 2.0.12), libx11-6, libcairo2")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# A stripped install (the package's) also drops the compilers' version notes, as Debian's own
# packages do.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
                    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/ortskurven\"
                    COMMAND_ERROR_IS_FATAL ANY)
  endif()")
include(CPack)
