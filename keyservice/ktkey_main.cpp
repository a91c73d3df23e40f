// Entry point of KtKey.dll: the KeySetBlock and the key file at load, their release at unload.
#include <windows.h>

#include "key_set_view.h"
#include "object_security.h"

BOOL WINAPI DllMain(HINSTANCE, DWORD reason, void*) {
    switch (reason) {
        case DLL_PROCESS_ATTACH:
            // The block launches programs: only the host's own user (who also runs the settings program) may
            // open it, from whichever session's path. The host process itself is opened to no one.
            pz::BuildUserOnlySecurity(pz::ObjectSecurity, pz::kSharedBlockAccess);
            ktkey::AttachKeySet();
            break;
        case DLL_PROCESS_DETACH:
            ktkey::DetachKeySet();
            pz::FreeObjectSecurity(pz::ObjectSecurity);
            break;
        default:
            break;
    }
    return TRUE;
}
