#include "engine/platform/UserFiles.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace eng {

void FlushUserFiles() {
#ifdef __EMSCRIPTEN__
  // Copies are asynchronous; one started while another runs is queued by the page.
  EM_ASM({
    if (Module.dpFlushUserFiles) Module.dpFlushUserFiles();
  });
#endif
}

}  // namespace eng
