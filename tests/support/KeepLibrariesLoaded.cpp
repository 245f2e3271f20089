// Linked into a test program whose platform plugin loads graphics drivers
// (Qt's Wayland client loads mesa's EGL, which loads a DRI driver): every
// library stays loaded until the process ends. Mesa's driver unloads itself
// at exit while one of its own statics still points at a buffer it
// allocated, so the leak check, which runs after that, would report the
// buffer as lost in an unknown module. Kept loaded, the buffer is reachable
// from the driver's data, as it is in every process that simply exits. The
// leak check still sees every allocation of the program's own code.
//
// The program exports this definition (see its CMake target), so it takes
// the place of the C library's for every library loaded into the process.

#include <dlfcn.h>

extern "C" int dlclose(void* /*handle*/) noexcept { return 0; }
