/*
 * Publish duplicates all four connection handles within this process. Only when every duplicate
 * exists does it write their values into the control block and swap them in for the previous set,
 * so the block never names a partial set. CloseAll closes each non-null member and nulls it, so
 * repeating it is harmless.
 */
#include "published_handles.h"

#include <cstdint>
#include <initializer_list>

namespace ktpen {
namespace {

HANDLE DuplicateOwn(HANDLE handle) {
    HANDLE copy = nullptr;
    // Zero desired access with DUPLICATE_SAME_ACCESS gives each copy the rights of its source.
    if (!DuplicateHandle(GetCurrentProcess(), handle, GetCurrentProcess(), &copy, 0, FALSE, DUPLICATE_SAME_ACCESS))
        return nullptr;
    return copy;
}

void CloseAll(ConnectionHandles& set) {
    for (HANDLE* handle : {&set.mapping, &set.closeEvent, &set.commandEvent, &set.clientEvent}) {
        if (*handle != nullptr) CloseHandle(*handle);
        *handle = nullptr;
    }
}

uint32_t HandleValue(HANDLE handle) {
    // The control block holds 32-bit fields, so each handle value is narrowed to fit.
    return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(handle));
}

}  // namespace

bool PublishedHandles::Publish(pz::WintabControlBlock& control, const ConnectionHandles& connection) {
    // A null or invalid handle in `connection` fails its duplicate and with it the whole publish.
    ConnectionHandles copies{DuplicateOwn(connection.mapping), DuplicateOwn(connection.closeEvent),
                             DuplicateOwn(connection.commandEvent), DuplicateOwn(connection.clientEvent)};
    if (copies.mapping == nullptr || copies.closeEvent == nullptr || copies.commandEvent == nullptr ||
        copies.clientEvent == nullptr) {
        CloseAll(copies);
        return false;
    }
    control.ContextMappingHandle = HandleValue(copies.mapping);
    control.CloseEventHandle = HandleValue(copies.closeEvent);
    control.CommandEventHandle = HandleValue(copies.commandEvent);
    control.ClientEventHandle = HandleValue(copies.clientEvent);
    // The previous set is closed only after the block names the new one.
    CloseAll(handles_);
    handles_ = copies;
    return true;
}

void PublishedHandles::Release() {
    CloseAll(handles_);
}

}  // namespace ktpen
