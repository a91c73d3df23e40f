/*
 * Holds the process-wide tables of open contexts and manager handles behind one critical section,
 * each created on first use. It also derives what a program sees from a context: posted messages
 * and lcStatus.
 */
#include "context_registry.h"

#include "wintab_constants.h"

namespace wt32 {
namespace {

CRITICAL_SECTION* Lock() {
    static CRITICAL_SECTION lock;
    // The comma expression initializes the section once, on the first call, because a local
    // static's initializer runs only once even when threads race; the section is never deleted.
    static const bool ready = (InitializeCriticalSection(&lock), true);
    (void)ready;
    return &lock;
}

}  // namespace

RegistryLock::RegistryLock() {
    EnterCriticalSection(Lock());
}
RegistryLock::~RegistryLock() {
    LeaveCriticalSection(Lock());
}

std::vector<std::unique_ptr<OpenContext>>& OpenContexts() {
    static std::vector<std::unique_ptr<OpenContext>> contexts;
    return contexts;
}

OpenContext* FindContext(const void* handle) {
    for (auto& context : OpenContexts())
        if (context->handle == reinterpret_cast<uintptr_t>(handle)) return context.get();
    return nullptr;
}

OpenContext* FindContextById(uint32_t contextId) {
    for (auto& context : OpenContexts())
        if (context->link.ContextId() == contextId) return context.get();
    return nullptr;
}

ManagerTable& Managers() {
    static ManagerTable managers;
    return managers;
}

uintptr_t NextContextHandle() {
    static uintptr_t next = 0;
    // Counting starts at 1, so 0 is never a handle.
    return ++next;  // never reused within the process
}

void PostToProgram(const OpenContext& context, uint32_t offset, WPARAM wParam, LPARAM lParam) {
    if (context.window != nullptr)
        PostMessageA(context.window, context.state.Context().lcMsgBase + offset, wParam, lParam);
}

uint32_t ContextStatus(const OpenContext& context) {
    uint32_t status = context.enabled ? 0 : CXS_DISABLED;
    // The first entry is on top, so only it gets CXS_ONTOP, alongside CXS_DISABLED when it is
    // disabled.
    if (!OpenContexts().empty() && OpenContexts().front().get() == &context) status |= CXS_ONTOP;
    return status;
}

}  // namespace wt32
