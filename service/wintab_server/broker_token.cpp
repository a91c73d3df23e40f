/*
 * Builds the broker's primary token from this process's own. The user SID is read out of the
 * token, and the administrators and Everyone SIDs are made from their well-known types.
 * CreateRestrictedToken then combines them, and the integrity label is lowered last. A failure in
 * any step before the integrity step yields nullptr. A failed integrity step leaves the token
 * restricted at its inherited level.
 */
#include "broker_token.h"

namespace ktpen {
namespace {

struct WellKnownSid {
    explicit WellKnownSid(WELL_KNOWN_SID_TYPE type) {
        // In and out: the buffer's capacity goes in, the bytes written come back; a type the
        // system does not know leaves valid false.
        DWORD size = sizeof buffer;
        valid = CreateWellKnownSid(type, nullptr, buffer, &size) != FALSE;
    }
    PSID sid() { return buffer; }
    BYTE buffer[SECURITY_MAX_SID_SIZE] = {};
    bool valid = false;
};

bool ReadUser(HANDLE token, BYTE (&buffer)[SECURITY_MAX_SID_SIZE]) {
    union {
        TOKEN_USER user;
        // GetTokenInformation writes the SID just after the TOKEN_USER, so the union sizes the
        // buffer for both and aligns it for the struct.
        BYTE bytes[sizeof(TOKEN_USER) + SECURITY_MAX_SID_SIZE];
    } info{};
    DWORD needed = 0;
    // The SID is copied out because User.Sid points into this stack buffer, which ends with the
    // call.
    return GetTokenInformation(token, TokenUser, &info, sizeof info, &needed) &&
           CopySid(sizeof buffer, buffer, info.user.User.Sid);
}

// Low integrity (S-1-16-4096); systems before Vista have no integrity levels and keep the token as it is.
void LowerIntegrity(HANDLE token) {
    WellKnownSid low(WinLowLabelSid);
    if (!low.valid) return;
    TOKEN_MANDATORY_LABEL label{};
    label.Label.Attributes = SE_GROUP_INTEGRITY;
    label.Label.Sid = low.sid();
    SetTokenInformation(token, TokenIntegrityLevel, &label, sizeof label + GetLengthSid(low.sid()));
}

}  // namespace

HANDLE CreateBrokerToken() {
    HANDLE own = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_DUPLICATE | TOKEN_QUERY | TOKEN_ASSIGN_PRIMARY, &own))
        return nullptr;
    BYTE user[SECURITY_MAX_SID_SIZE] = {};
    WellKnownSid administrators(WinBuiltinAdministratorsSid);
    WellKnownSid everyone(WinWorldSid);
    HANDLE restricted = nullptr;
    if (ReadUser(own, user) && administrators.valid && everyone.valid) {
        // Attributes 0 in the deny-only list make these SIDs deny access and never grant it.
        SID_AND_ATTRIBUTES denyOnly[2] = {{user, 0}, {administrators.sid(), 0}};
        SID_AND_ATTRIBUTES restrictTo[1] = {{everyone.sid(), 0}};
        if (!CreateRestrictedToken(own, DISABLE_MAX_PRIVILEGE, 2, denyOnly, 0, nullptr, 1, restrictTo, &restricted))
            restricted = nullptr;
    }
    // The source token is closed on every path once the attempt is made; only the restricted
    // token, or nullptr, leaves.
    CloseHandle(own);
    if (restricted != nullptr) LowerIntegrity(restricted);
    return restricted;
}

}  // namespace ktpen
