// Reads a window as a Windows screen reader does, through UI Automation (IUIAutomation): the
// release check's way to see what a blind Windows user is told. Each line it prints is one
// element, as control type, name, tooltip (UI Automation's full description, where Qt puts a
// widget's tooltip) and whether it has the keyboard focus, separated by tabs.
// Usage: uiaprobe tree TITLE          every element in the window
//        uiaprobe tabs TITLE COUNT    presses Tab COUNT times and prints, for each press, the
//                                     element that the focus-changed events name last
#include <initguid.h>

#include <windows.h>

#include <ole2.h>
#include <uiautomation.h>

#include <cstdio>
#include <cwchar>
#include <mutex>
#include <string>

namespace {

// A line on standard output in UTF-8, whatever the console's code page: the words may be in
// any language.
void printLine(const std::wstring &text)
{
    const std::wstring line = text + L"\n";
    const int size = WideCharToMultiByte(CP_UTF8, 0, line.data(), int(line.size()), nullptr, 0,
                                         nullptr, nullptr);
    std::string bytes(std::size_t(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, line.data(), int(line.size()), bytes.data(), size, nullptr,
                        nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
}

std::wstring controlType(CONTROLTYPEID id)
{
    switch (id) {
    case UIA_ButtonControlTypeId:
        return L"button";
    case UIA_EditControlTypeId:
        return L"edit";
    case UIA_TextControlTypeId:
        return L"text";
    case UIA_WindowControlTypeId:
        return L"window";
    case UIA_PaneControlTypeId:
        return L"pane";
    case UIA_TitleBarControlTypeId:
        return L"title bar";
    default:
        return L"type " + std::to_wstring(id);
    }
}

// Wine's UI Automation answers a provider's own properties only when asked without defaults
// (the plain getters answer E_NOTIMPL for them), so every property is read that way.
VARIANT property(IUIAutomationElement *element, PROPERTYID id)
{
    VARIANT value;
    VariantInit(&value);
    if (FAILED(element->GetCurrentPropertyValueEx(id, TRUE, &value)))
        VariantInit(&value);
    return value;
}

std::wstring text(IUIAutomationElement *element, PROPERTYID id)
{
    VARIANT value = property(element, id);
    std::wstring result = value.vt == VT_BSTR && value.bstrVal ? value.bstrVal : L"";
    VariantClear(&value);
    return result;
}

std::wstring describe(IUIAutomationElement *element)
{
    CONTROLTYPEID type = 0;
    element->get_CurrentControlType(&type);
    VARIANT focus = property(element, UIA_HasKeyboardFocusPropertyId);
    const bool focused = focus.vt == VT_BOOL && focus.boolVal == VARIANT_TRUE;
    return controlType(type) + L"\t" + text(element, UIA_NamePropertyId) + L"\t"
           + text(element, UIA_FullDescriptionPropertyId) + L"\t"
           + (focused ? L"focused" : L"-");
}

// The focus-changed events, as UI Automation hands them to a client on threads of its own.
class FocusEvents final : public IUIAutomationFocusChangedEventHandler {
public:
    FocusEvents() { m_arrived = CreateEventW(nullptr, FALSE, FALSE, nullptr); }

    ULONG STDMETHODCALLTYPE AddRef() override { return 2; } // lives as long as the probe
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void **object) override
    {
        if (IsEqualIID(iid, IID_IUnknown)
            || IsEqualIID(iid, IID_IUIAutomationFocusChangedEventHandler)) {
            *object = this;
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    HRESULT STDMETHODCALLTYPE HandleFocusChangedEvent(IUIAutomationElement *sender) override
    {
        const std::wstring line = describe(sender);
        {
            const std::lock_guard lock(m_mutex);
            m_last = line;
        }
        SetEvent(m_arrived);
        return S_OK;
    }

    // The element named by the last event, once events have stopped coming for a moment.
    std::wstring next()
    {
        if (WaitForSingleObject(m_arrived, 5000) != WAIT_OBJECT_0)
            return L"(no focus event)";
        while (WaitForSingleObject(m_arrived, 300) == WAIT_OBJECT_0) {
        }
        const std::lock_guard lock(m_mutex);
        return m_last;
    }
    void forget() { ResetEvent(m_arrived); }

private:
    HANDLE m_arrived;
    std::mutex m_mutex;
    std::wstring m_last;
};

void pressTab()
{
    INPUT keys[2]{};
    keys[0].type = INPUT_KEYBOARD;
    keys[0].ki.wVk = VK_TAB;
    keys[1] = keys[0];
    keys[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, keys, sizeof(INPUT));
}

int tree(IUIAutomation *automation, IUIAutomationElement *root)
{
    IUIAutomationCondition *all = nullptr;
    IUIAutomationElementArray *found = nullptr;
    if (FAILED(automation->CreateTrueCondition(&all))
        || FAILED(root->FindAll(TreeScope_Descendants, all, &found)) || !found) {
        std::fwprintf(stderr, L"UI Automation found no elements in the window\n");
        return 1;
    }
    int count = 0;
    found->get_Length(&count);
    for (int i = 0; i < count; ++i) {
        IUIAutomationElement *element = nullptr;
        if (SUCCEEDED(found->GetElement(i, &element)) && element) {
            printLine(describe(element));
            element->Release();
        }
    }
    found->Release();
    all->Release();
    return 0;
}

int tabs(IUIAutomation *automation, HWND window, int count)
{
    static FocusEvents events;
    if (FAILED(automation->AddFocusChangedEventHandler(nullptr, &events))) {
        std::fwprintf(stderr, L"UI Automation took no focus-changed handler\n");
        return 1;
    }
    SetForegroundWindow(window);
    Sleep(500);
    events.forget();
    for (int i = 0; i < count; ++i) {
        pressTab();
        printLine(events.next());
    }
    automation->RemoveFocusChangedEventHandler(&events);
    return 0;
}

} // namespace

int wmain(int argc, wchar_t *argv[])
{
    const bool isTree = argc == 3 && std::wcscmp(argv[1], L"tree") == 0;
    const bool isTabs = argc == 4 && std::wcscmp(argv[1], L"tabs") == 0;
    if (!isTree && !isTabs) {
        std::fwprintf(stderr, L"usage: uiaprobe tree TITLE | uiaprobe tabs TITLE COUNT\n");
        return 2;
    }
    HWND window = FindWindowW(nullptr, argv[2]);
    if (!window) {
        std::fwprintf(stderr, L"no window titled %ls\n", argv[2]);
        return 1;
    }
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    IUIAutomation *automation = nullptr;
    IUIAutomationElement *root = nullptr;
    if (FAILED(CoCreateInstance(CLSID_CUIAutomation, nullptr, CLSCTX_INPROC_SERVER,
                                IID_IUIAutomation, reinterpret_cast<void **>(&automation)))
        || FAILED(automation->ElementFromHandle(window, &root)) || !root) {
        std::fwprintf(stderr, L"no UI Automation for the window titled %ls\n", argv[2]);
        return 1;
    }
    const int status = isTree ? tree(automation, root)
                              : tabs(automation, window, std::wcstol(argv[3], nullptr, 10));
    std::fflush(stdout);
    root->Release();
    automation->Release();
    CoUninitialize();
    return status;
}
