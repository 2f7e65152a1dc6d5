#include "engine/platform/driver_leaks.h"

#ifdef __SANITIZE_ADDRESS__
#include <string_view>

#include <dlfcn.h>
#include <link.h>
#include <sanitizer/lsan_interface.h>
#endif

namespace glitzway::engine {

#ifdef __SANITIZE_ADDRESS__
namespace {

/// What the driver allocates later, as it first draws, hangs from its own globals, and would look lost if it were
/// unloaded.
int KeepLoadedIfDriver(dl_phdr_info* module, std::size_t, void*) {
    if (std::string_view(module->dlpi_name).ends_with("_dri.so")) {
        dlopen(module->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    }
    return 0;
}

}  // namespace

IgnoreDriverLeaks::IgnoreDriverLeaks() {
    __lsan_disable();
}

IgnoreDriverLeaks::~IgnoreDriverLeaks() {
    dl_iterate_phdr(KeepLoadedIfDriver, nullptr);
    __lsan_enable();
}
#else
IgnoreDriverLeaks::IgnoreDriverLeaks() = default;
IgnoreDriverLeaks::~IgnoreDriverLeaks() = default;
#endif

}  // namespace glitzway::engine
