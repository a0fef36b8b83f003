/* Linked into the programs of the sanitizer build only. LeakSanitizer looks for live pointers
   in the data of every loaded library; once a library is unloaded (SDL and Mesa unload the X11
   and GL libraries they opened when they shut down) whatever its globals still held shows up as
   leaked from "<unknown module>". In the sanitizer build nothing is unloaded, so every report
   is a real leak and names its library. */
#include <dlfcn.h>

__attribute__((visibility("default"))) int dlclose(void* handle) {
    (void)handle;
    return 0;
}
