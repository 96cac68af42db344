/*
 * Keeps the services pointer in a slot of the current AppContext, so the wiring belongs to that
 * context and starts as null.
 */
#include "core/HostServices.h"

#include "context/PureSingleton.h"

namespace dp {
namespace {
struct HostServicesSlot { HostServices* services = nullptr; };
}

HostServices* HostServices::Current() { return AppContext::Current().Get<HostServicesSlot>().services; }
void HostServices::SetCurrent(HostServices* s) { AppContext::Current().Get<HostServicesSlot>().services = s; }

}  // namespace dp
