// What Windows itself knows, for the tests and the release check under Wine: a window's style
// bits, its client area on the screen and its dpi (a window manager's frame under Wine can say
// otherwise); the text on the clipboard; a program's version resource. And a
// program run with variables in its environment: Wine hands no Windows program a variable
// whose name starts with QT_.
// Usage: winprobe window TITLE | winprobe clipboard | winprobe version FILE
//        winprobe run NAME=VALUE... -- PROGRAM [ARG...]
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

namespace {

int window(const wchar_t *title)
{
    HWND window = FindWindowW(nullptr, title);
    if (!window) {
        std::fwprintf(stderr, L"no window titled %ls\n", title);
        return 1;
    }
    const auto style = static_cast<unsigned long>(GetWindowLongPtrW(window, GWL_STYLE));
    RECT client{};
    GetClientRect(window, &client);
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    std::wprintf(L"maximise box: %ls\n", (style & WS_MAXIMIZEBOX) ? L"yes" : L"no");
    std::wprintf(L"sizing border: %ls\n", (style & WS_THICKFRAME) ? L"yes" : L"no");
    std::wprintf(L"minimise box: %ls\n", (style & WS_MINIMIZEBOX) ? L"yes" : L"no");
    std::wprintf(L"system menu: %ls\n", (style & WS_SYSMENU) ? L"yes" : L"no");
    std::wprintf(L"client: %ldx%ld at %ld,%ld\n", client.right - client.left,
                 client.bottom - client.top, origin.x, origin.y);
    std::wprintf(L"dpi: %u\n", GetDpiForWindow(window));
    return 0;
}

int clipboard()
{
    if (!OpenClipboard(nullptr))
        return 1;
    int status = 1;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto *text = static_cast<const wchar_t *>(GlobalLock(data))) {
            std::wprintf(L"%ls\n", text);
            GlobalUnlock(data);
            status = 0;
        }
    }
    CloseClipboard();
    return status;
}

int version(const wchar_t *file)
{
    DWORD ignored = 0;
    std::vector<char> data(GetFileVersionInfoSizeW(file, &ignored));
    if (data.empty() || !GetFileVersionInfoW(file, 0, DWORD(data.size()), data.data()))
        return 1;
    for (const wchar_t *name : {L"ProductName", L"ProductVersion", L"FileVersion"}) {
        wchar_t path[64];
        std::swprintf(path, 64, L"\\StringFileInfo\\040904B0\\%ls", name);
        void *value = nullptr;
        UINT length = 0;
        if (!VerQueryValueW(data.data(), path, &value, &length))
            std::swprintf(path, 64, L"\\StringFileInfo\\040904b0\\%ls", name);
        if (VerQueryValueW(data.data(), path, &value, &length))
            std::wprintf(L"%ls: %ls\n", name, static_cast<const wchar_t *>(value));
    }
    return 0;
}

// Sets the variables, then runs the rest of the command line as it was given and returns the
// program's exit status.
int run(int argc, wchar_t *argv[])
{
    for (int i = 2; i < argc && std::wcscmp(argv[i], L"--") != 0; ++i) {
        const std::wstring pair = argv[i];
        const auto equals = pair.find(L'=');
        if (equals == std::wstring::npos)
            return 2;
        SetEnvironmentVariableW(pair.substr(0, equals).c_str(), pair.substr(equals + 1).c_str());
    }
    const wchar_t *rest = std::wcsstr(GetCommandLineW(), L" -- ");
    if (!rest)
        return 2;
    std::wstring command = rest + 4;
    // The program writes where this one does, a windowed program too.
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                        &startup, &process)) {
        std::fwprintf(stderr, L"cannot start %ls\n", command.c_str());
        return 127;
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 1;
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return static_cast<int>(status);
}

} // namespace

int wmain(int argc, wchar_t *argv[])
{
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    if (argc == 3 && std::wcscmp(argv[1], L"window") == 0)
        return window(argv[2]);
    if (argc == 2 && std::wcscmp(argv[1], L"clipboard") == 0)
        return clipboard();
    if (argc == 3 && std::wcscmp(argv[1], L"version") == 0)
        return version(argv[2]);
    if (argc >= 4 && std::wcscmp(argv[1], L"run") == 0)
        return run(argc, argv);
    std::fwprintf(stderr, L"usage: winprobe window TITLE | clipboard | version FILE"
                          L" | run NAME=VALUE... -- PROGRAM [ARG...]\n");
    return 2;
}
