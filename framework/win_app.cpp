#include "win_app.h"

#include "dialog.h"
#include "resource_module.h"

namespace {
CWinApp* g_app = nullptr;
}

CWinApp::CWinApp() {
    g_app = this;
}

CWinApp::~CWinApp() {
    if (g_app == this) g_app = nullptr;
}

BOOL CWinApp::InitInstance() {
    return TRUE;
}

int CWinApp::Run() {
    MSG msg;
    while (CDialog::PumpMessage(msg)) {
    }
    return static_cast<int>(msg.wParam);
}

int CWinApp::ExitInstance(int exitCode) {
    return exitCode;
}

CWinApp* AfxGetApp() {
    return g_app;
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    CWinApp* app = AfxGetApp();
    if (app == nullptr) return 1;
    app->m_hInstance = instance;
    AfxSetResourceHandle(instance);
    int exitCode = 0;
    if (app->InitInstance()) exitCode = app->Run();
    exitCode = app->ExitInstance(exitCode);
    // A page deleted before its window went is a fault the tests must see, even in a program that ends
    // well otherwise.
    return exitCode == 0 && CDialog::WindowsOutlivingObjects() > 0 ? kLifetimeFaultExitCode : exitCode;
}
