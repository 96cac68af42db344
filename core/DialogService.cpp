/*
 * Keeps the pointer to the live dialog manager in the application context, so a fresh context
 * starts with none.
 */
#include "core/DialogService.h"

#include "context/PureSingleton.h"

namespace dp {
namespace {
struct DialogSlot { DialogService* service = nullptr; };
}

DialogService* DialogService::Current() { return AppContext::Current().Get<DialogSlot>().service; }
void DialogService::SetCurrent(DialogService* s) { AppContext::Current().Get<DialogSlot>().service = s; }

}  // namespace dp
