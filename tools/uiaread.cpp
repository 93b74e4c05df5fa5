/*
    SPDX-FileCopyrightText: 2026 The kanjiaid developers

    SPDX-License-Identifier: GPL-3.0-or-later
*/

// What a UI Automation client (Narrator, for one) reads of a window: the
// window with the title given is found, and every element of its control
// view is written as one line, depth first:
//   DEPTH <tab> TYPE <tab> NAME <tab> VALUE <tab> LEFT,TOP,WIDTH,HEIGHT <tab> PATTERNS
// PATTERNS lists the patterns the element says it offers (invoke, value,
// text). VALUE is the element's Value property or, where that is empty, the
// text its Text pattern gives. Screen coordinates are physical pixels.
// Written in UTF-8; a tab or line break inside a text is written as a space.
//   kanjiaid_uiaread.exe TITLE [SECONDS [DEPTH [INVOKE]]]
//                                          waits SECONDS (default 20) for
//                                          the window, then as long for its
//                                          elements, DEPTH levels of them
//                                          (default: all); exit status 1 when the
//                                          window is not found, 2 when UIA
//                                          gives no node for it, 3 when the
//                                          tree stops answering (what was
//                                          read is written)
// With INVOKE, the first element of that name is then pressed through its
// Invoke pattern, and one more line says how it went:
//   invoke <tab> NAME <tab> invoked | what failed
// The reading goes through UI Automation's COM client (CUIAutomation), as
// Narrator's does, where the system has it; otherwise through its core
// functions (Wine 8 has only those). Standard error names the client used.

#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

// The order matters: windows.h first; initguid.h before the headers whose
// GUIDs this file defines. Wine's headers declare the client side of UI
// Automation, which mingw-w64's lack, and its client header needs its core
// header's enumerations. Of that client side, Wine answers the core
// functions (nodes, properties, navigation), not the COM client
// (CUIAutomation).
// clang-format off
#include <windows.h>
#include <initguid.h>
#include <ole2.h>
#include <wine/windows/uiautomationcore.h>
#include <wine/windows/uiautomationclient.h>
#include <wine/windows/uiautomationcoreapi.h>
// clang-format on

namespace {

std::string utf8(const wchar_t *text, UINT length)
{
    if (text == nullptr || length == 0)
        return {};
    const int size = WideCharToMultiByte(
        CP_UTF8, 0, text, static_cast<int>(length), nullptr, 0, nullptr, nullptr);
    std::string result(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(
        CP_UTF8, 0, text, static_cast<int>(length), result.data(), size, nullptr, nullptr);
    for (char &c : result) {
        if (c == '\t' || c == '\n' || c == '\r')
            c = ' ';
    }
    return result;
}

const char *typeName(CONTROLTYPEID type)
{
    switch (type) {
    case UIA_ButtonControlTypeId:
        return "button";
    case UIA_CheckBoxControlTypeId:
        return "check box";
    case UIA_EditControlTypeId:
        return "edit";
    case UIA_GroupControlTypeId:
        return "group";
    case UIA_MenuBarControlTypeId:
        return "menu bar";
    case UIA_MenuControlTypeId:
        return "menu";
    case UIA_MenuItemControlTypeId:
        return "menu item";
    case UIA_PaneControlTypeId:
        return "pane";
    case UIA_ScrollBarControlTypeId:
        return "scroll bar";
    case UIA_TextControlTypeId:
        return "text";
    case UIA_TitleBarControlTypeId:
        return "title bar";
    case UIA_WindowControlTypeId:
        return "window";
    case UIA_DocumentControlTypeId:
        return "document";
    case UIA_CustomControlTypeId:
        return "custom";
    default:
        return "other";
    }
}

// One property of a node, as UIA gives it; empty (VT_EMPTY) when the node
// has none or UIA cannot say.
class Property
{
public:
    Property(HUIANODE node, PROPERTYID id)
    {
        VariantInit(&m_value);
        if (FAILED(UiaGetPropertyValue(node, id, &m_value)))
            VariantInit(&m_value);
    }
    Property(const Property &) = delete;
    Property &operator=(const Property &) = delete;
    ~Property() { VariantClear(&m_value); }

    [[nodiscard]] std::string text() const
    {
        return m_value.vt == VT_BSTR ? utf8(m_value.bstrVal, SysStringLen(m_value.bstrVal))
                                     : std::string();
    }
    [[nodiscard]] long number() const { return m_value.vt == VT_I4 ? m_value.lVal : 0; }
    [[nodiscard]] bool yes() const
    {
        return m_value.vt == VT_BOOL && m_value.boolVal == VARIANT_TRUE;
    }
    // Left, top, width and height, as UIA gives a rectangle (doubles).
    [[nodiscard]] std::string rectangle() const
    {
        if (m_value.vt != (VT_ARRAY | VT_R8) || m_value.parray->rgsabound[0].cElements != 4)
            return "0,0,0,0";
        const auto *box = static_cast<const double *>(m_value.parray->pvData);
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.0f,%.0f,%.0f,%.0f", box[0], box[1], box[2], box[3]);
        return buffer;
    }

private:
    VARIANT m_value;
};

// Wine's headers declare the COM client's Invoke pattern only by name.
struct InvokePatternClient : public IUnknown
{
    virtual HRESULT STDMETHODCALLTYPE Invoke() = 0;
};
DEFINE_GUID(IID_InvokePatternClient, 0xfb377fbe, 0x8ea6, 0x46d5, 0x9c, 0x73, 0x64, 0x99, 0x64, 0x2d,
    0x30, 0x59);

// The core functions of UI Automation's patterns, looked up as the program
// runs: Wine 8's library lacks them, and Wine 10's aborts the caller of
// UiaGetPatternProvider, so they are called only where the COM client is
// missing and the library is Windows' own.
struct PatternFunctions
{
    using GetPattern = HRESULT(WINAPI *)(HUIANODE, PATTERNID, HUIAPATTERNOBJECT *);
    using Invoke = HRESULT(WINAPI *)(HUIAPATTERNOBJECT);
    using DocumentRange = HRESULT(WINAPI *)(HUIAPATTERNOBJECT, HUIATEXTRANGE *);
    using RangeText = HRESULT(WINAPI *)(HUIATEXTRANGE, int, BSTR *);
    using ReleasePattern = BOOL(WINAPI *)(HUIAPATTERNOBJECT);
    using ReleaseRange = BOOL(WINAPI *)(HUIATEXTRANGE);

    PatternFunctions()
    {
        HMODULE library = GetModuleHandleW(L"uiautomationcore.dll");
        if (library == nullptr)
            return;
        getPattern = reinterpret_cast<GetPattern>(
            reinterpret_cast<void *>(GetProcAddress(library, "UiaGetPatternProvider")));
        invoke = reinterpret_cast<Invoke>(
            reinterpret_cast<void *>(GetProcAddress(library, "InvokePattern_Invoke")));
        documentRange = reinterpret_cast<DocumentRange>(
            reinterpret_cast<void *>(GetProcAddress(library, "TextPattern_get_DocumentRange")));
        rangeText = reinterpret_cast<RangeText>(
            reinterpret_cast<void *>(GetProcAddress(library, "TextRange_GetText")));
        releasePattern = reinterpret_cast<ReleasePattern>(
            reinterpret_cast<void *>(GetProcAddress(library, "UiaPatternRelease")));
        releaseRange = reinterpret_cast<ReleaseRange>(
            reinterpret_cast<void *>(GetProcAddress(library, "UiaTextRangeRelease")));
    }

    [[nodiscard]] bool offersPatterns() const
    {
        return getPattern != nullptr && releasePattern != nullptr;
    }

    GetPattern getPattern = nullptr;
    Invoke invoke = nullptr;
    DocumentRange documentRange = nullptr;
    RangeText rangeText = nullptr;
    ReleasePattern releasePattern = nullptr;
    ReleaseRange releaseRange = nullptr;
};

const PatternFunctions &patternFunctions()
{
    static const PatternFunctions functions;
    return functions;
}

// What the element's Text pattern holds, or nothing.
std::string patternText(HUIANODE node)
{
    const PatternFunctions &f = patternFunctions();
    if (!f.offersPatterns() || f.documentRange == nullptr || f.rangeText == nullptr
        || f.releaseRange == nullptr)
        return {};
    HUIAPATTERNOBJECT pattern = nullptr;
    if (FAILED(f.getPattern(node, UIA_TextPatternId, &pattern)) || pattern == nullptr)
        return {};
    std::string text;
    HUIATEXTRANGE range = nullptr;
    if (SUCCEEDED(f.documentRange(pattern, &range)) && range != nullptr) {
        BSTR held = nullptr;
        if (SUCCEEDED(f.rangeText(range, -1, &held)) && held != nullptr)
            text = utf8(held, SysStringLen(held));
        SysFreeString(held);
        f.releaseRange(range);
    }
    f.releasePattern(pattern);
    return text;
}

// Presses the element through its Invoke pattern: "invoked", or the
// HRESULT of the step that failed.
std::string invoke(HUIANODE node)
{
    const PatternFunctions &f = patternFunctions();
    if (!f.offersPatterns() || f.invoke == nullptr)
        return "no pattern functions in uiautomationcore.dll";
    HUIAPATTERNOBJECT pattern = nullptr;
    HRESULT result = f.getPattern(node, UIA_InvokePatternId, &pattern);
    char failed[64];
    if (FAILED(result) || pattern == nullptr) {
        std::snprintf(
            failed, sizeof failed, "no Invoke pattern (%#lx)", static_cast<unsigned long>(result));
        return failed;
    }
    result = f.invoke(pattern);
    f.releasePattern(pattern);
    if (FAILED(result)) {
        std::snprintf(
            failed, sizeof failed, "Invoke failed (%#lx)", static_cast<unsigned long>(result));
        return failed;
    }
    return "invoked";
}

// One line of the reading, as the header says.
void printElement(int depth, CONTROLTYPEID type, const std::string &name, const std::string &value,
    const std::string &rectangle, const std::string &patterns)
{
    std::printf("%d\t%s\t%s\t%s\t%s\t%s\n", depth, typeName(type), name.c_str(), value.c_str(),
        rectangle.c_str(), patterns.c_str());
    std::fflush(stdout);
}

// The patterns an element is asked whether it offers, by the property that tells.
const struct
{
    PROPERTYID property;
    const char *name;
} OfferedPatterns[] = {
    { UIA_IsInvokePatternAvailablePropertyId, "invoke" },
    { UIA_IsValuePatternAvailablePropertyId, "value" },
    { UIA_IsTextPatternAvailablePropertyId, "text" },
};

void write(HUIANODE node, int depth, bool callPatterns)
{
    std::string patterns;
    for (const auto &pattern : OfferedPatterns) {
        if (Property(node, pattern.property).yes())
            patterns += (patterns.empty() ? "" : ",") + std::string(pattern.name);
    }
    std::string value = Property(node, UIA_ValueValuePropertyId).text();
    if (value.empty() && callPatterns)
        value = patternText(node);
    printElement(depth,
        static_cast<CONTROLTYPEID>(Property(node, UIA_ControlTypePropertyId).number()),
        Property(node, UIA_NamePropertyId).text(), value,
        Property(node, UIA_BoundingRectanglePropertyId).rectangle(), patterns);
}

// The node one step from this one in the raw view, or null.
HUIANODE step(HUIANODE node, NavigateDirection direction)
{
    UiaCondition everything { ConditionType_True };
    UiaCacheRequest request {};
    request.pViewCondition = &everything;
    request.Scope = TreeScope_Element;
    request.automationElementMode = AutomationElementMode_Full;
    SAFEARRAY *found = nullptr;
    BSTR structure = nullptr;
    HUIANODE next = nullptr;
    if (SUCCEEDED(UiaNavigate(node, direction, &everything, &request, &found, &structure))
        && found != nullptr) {
        LONG at[2] = { 0, 0 };
        VARIANT element;
        VariantInit(&element);
        if (SUCCEEDED(SafeArrayGetElement(found, at, &element)))
            UiaHUiaNodeFromVariant(&element, &next);
        // The node is the caller's now; the array's copy is not released.
        if (next == nullptr)
            VariantClear(&element);
    }
    if (found != nullptr)
        SafeArrayDestroy(found);
    SysFreeString(structure);
    return next;
}

struct Reading
{
    HWND window;
    int deepest;
    std::string invoked; // the name of the element to press, then how it went
    HRESULT result;
    bool patterns = false; // the core pattern functions may be called
};

// Marks the element as pressed, with how it went.
void pressed(Reading &reading, const std::string &outcome)
{
    reading.invoked = '\n' + reading.invoked + '\t' + outcome;
}

[[nodiscard]] bool toPress(const Reading &reading, const std::string &name)
{
    return !reading.invoked.empty() && reading.invoked.front() != '\n' && name == reading.invoked;
}

std::string failure(const char *what, HRESULT result)
{
    char text[96];
    std::snprintf(text, sizeof text, "%s (%#lx)", what, static_cast<unsigned long>(result));
    return text;
}

// How the COM client finds an element's children: a tree walker, or where
// the client has none, a search of the children that matches everything.
struct Children
{
    IUIAutomationTreeWalker *walker = nullptr;
    IUIAutomationCondition *everything = nullptr;

    [[nodiscard]] std::vector<IUIAutomationElement *> of(IUIAutomationElement *element) const
    {
        std::vector<IUIAutomationElement *> found;
        if (walker != nullptr) {
            IUIAutomationElement *child = nullptr;
            walker->GetFirstChildElement(element, &child);
            while (child != nullptr) {
                found.push_back(child);
                IUIAutomationElement *next = nullptr;
                walker->GetNextSiblingElement(child, &next);
                child = next;
            }
        } else if (everything != nullptr) {
            IUIAutomationElementArray *array = nullptr;
            if (SUCCEEDED(element->FindAll(TreeScope_Children, everything, &array))
                && array != nullptr) {
                int length = 0;
                array->get_Length(&length);
                for (int i = 0; i < length; ++i) {
                    IUIAutomationElement *child = nullptr;
                    if (SUCCEEDED(array->GetElement(i, &child)) && child != nullptr)
                        found.push_back(child);
                }
                array->Release();
            }
        }
        return found;
    }
};

// One element as the COM client reads it, then its children.
void walkClient(
    const Children &children, IUIAutomationElement *element, int depth, Reading &reading)
{
    CONTROLTYPEID type = 0;
    element->get_CurrentControlType(&type);
    BSTR held = nullptr;
    std::string name;
    if (SUCCEEDED(element->get_CurrentName(&held)) && held != nullptr)
        name = utf8(held, SysStringLen(held));
    SysFreeString(held);
    std::string value;
    VARIANT property;
    VariantInit(&property);
    if (SUCCEEDED(element->GetCurrentPropertyValue(UIA_ValueValuePropertyId, &property))
        && property.vt == VT_BSTR)
        value = utf8(property.bstrVal, SysStringLen(property.bstrVal));
    VariantClear(&property);
    if (value.empty()) {
        IUIAutomationValuePattern *pattern = nullptr;
        if (SUCCEEDED(element->GetCurrentPatternAs(UIA_ValuePatternId,
                IID_IUIAutomationValuePattern, reinterpret_cast<void **>(&pattern)))
            && pattern != nullptr) {
            held = nullptr;
            if (SUCCEEDED(pattern->get_CurrentValue(&held)) && held != nullptr)
                value = utf8(held, SysStringLen(held));
            SysFreeString(held);
            pattern->Release();
        }
    }
    std::string patterns;
    for (const auto &offered : OfferedPatterns) {
        VariantInit(&property);
        if (SUCCEEDED(element->GetCurrentPropertyValue(offered.property, &property))
            && property.vt == VT_BOOL && property.boolVal == VARIANT_TRUE)
            patterns += (patterns.empty() ? "" : ",") + std::string(offered.name);
        VariantClear(&property);
    }
    RECT box {};
    element->get_CurrentBoundingRectangle(&box);
    char rectangle[64];
    std::snprintf(rectangle, sizeof rectangle, "%ld,%ld,%ld,%ld", box.left, box.top,
        box.right - box.left, box.bottom - box.top);
    printElement(depth, static_cast<CONTROLTYPEID>(type), name, value, rectangle, patterns);

    if (toPress(reading, name)) {
        InvokePatternClient *pattern = nullptr;
        const HRESULT found = element->GetCurrentPatternAs(
            UIA_InvokePatternId, IID_InvokePatternClient, reinterpret_cast<void **>(&pattern));
        if (FAILED(found) || pattern == nullptr) {
            pressed(reading, failure("no Invoke pattern", found));
        } else {
            const HRESULT invoked = pattern->Invoke();
            pattern->Release();
            pressed(reading, FAILED(invoked) ? failure("Invoke failed", invoked) : "invoked");
        }
    }
    if (depth == reading.deepest)
        return;
    for (IUIAutomationElement *child : children.of(element)) {
        walkClient(children, child, depth + 1, reading);
        child->Release();
    }
}

// Reads through the COM client; false, having read nothing, where the system
// has none or it cannot walk the tree.
bool readWithClient(Reading &reading)
{
    IUIAutomation *automation = nullptr;
    if (FAILED(CoCreateInstance(CLSID_CUIAutomation, nullptr, CLSCTX_INPROC_SERVER,
            IID_IUIAutomation, reinterpret_cast<void **>(&automation)))
        || automation == nullptr)
        return false;
    IUIAutomationElement *root = nullptr;
    Children children;
    HRESULT result = automation->ElementFromHandle(reading.window, &root);
    const char *lacking = "element for the window";
    if (SUCCEEDED(result) && root != nullptr) {
        lacking = "tree walker and no search";
        if (FAILED(automation->get_RawViewWalker(&children.walker)))
            children.walker = nullptr;
        if (children.walker == nullptr
            && FAILED(automation->CreateTrueCondition(&children.everything)))
            children.everything = nullptr;
    }
    const bool reads
        = root != nullptr && (children.walker != nullptr || children.everything != nullptr);
    if (reads) {
        std::fprintf(stderr, "client: COM (CUIAutomation), %s\n",
            children.walker != nullptr ? "its raw view's tree walker"
                                       : "a search of each element's children");
        reading.result = S_OK;
        walkClient(children, root, 0, reading);
    } else {
        std::fprintf(stderr, "client: COM (CUIAutomation) gives no %s (%#lx)\n", lacking,
            static_cast<unsigned long>(result));
    }
    if (children.walker != nullptr)
        children.walker->Release();
    if (children.everything != nullptr)
        children.everything->Release();
    if (root != nullptr)
        root->Release();
    automation->Release();
    return reads;
}

void walk(HUIANODE node, int depth, Reading &reading)
{
    write(node, depth, reading.patterns);
    if (toPress(reading, Property(node, UIA_NamePropertyId).text()))
        pressed(reading, reading.patterns ? invoke(node) : "no Invoke pattern in this client");
    if (depth == reading.deepest)
        return;
    for (HUIANODE child = step(node, NavigateDirection_FirstChild); child != nullptr;) {
        walk(child, depth + 1, reading);
        HUIANODE next = step(child, NavigateDirection_NextSibling);
        UiaNodeRelease(child);
        child = next;
    }
}

DWORD WINAPI read(void *parameter)
{
    auto *reading = static_cast<Reading *>(parameter);
    reading->result = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    if (FAILED(reading->result))
        return 0;
    if (readWithClient(*reading)) {
        CoUninitialize();
        return 0;
    }
    std::fputs("client: UI Automation's core functions\n", stderr);
    // Windows' own library has every core function; Wine's is known by the
    // function it alone exports.
    reading->patterns
        = GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") == nullptr;
    HUIANODE root = nullptr;
    reading->result = UiaNodeFromHandle(reading->window, &root);
    if (SUCCEEDED(reading->result) && root != nullptr) {
        walk(root, 0, *reading);
        UiaNodeRelease(root);
    }
    CoUninitialize();
    return 0;
}

} // namespace

int wmain(int argc, wchar_t **argv)
{
    if (argc < 2) {
        std::fputs("usage: kanjiaid_uiaread TITLE [SECONDS [DEPTH [INVOKE]]]\n", stderr);
        return 2;
    }
    const int seconds = argc > 2 ? _wtoi(argv[2]) : 20;
    Reading reading { nullptr, argc > 3 ? _wtoi(argv[3]) : -1,
        argc > 4 ? utf8(argv[4], static_cast<UINT>(std::wcslen(argv[4]))) : std::string(), E_FAIL };
    for (int tenths = 0; reading.window == nullptr && tenths <= seconds * 10; ++tenths) {
        reading.window = FindWindowW(nullptr, argv[1]);
        if (reading.window == nullptr)
            Sleep(100);
    }
    if (reading.window == nullptr) {
        std::fputs("no window with that title\n", stderr);
        return 1;
    }
    // A provider that never answers must not hold the caller: the reading
    // has its own thread, and what it wrote stands.
    HANDLE reader = CreateThread(nullptr, 0, &read, &reading, 0, nullptr);
    if (reader == nullptr)
        return 2;
    if (WaitForSingleObject(reader, static_cast<DWORD>(seconds) * 1000) != WAIT_OBJECT_0) {
        std::fprintf(stderr, "the element tree did not answer within %d s\n", seconds);
        std::fflush(stdout);
        ExitProcess(3);
    }
    CloseHandle(reader);
    if (!reading.invoked.empty()) {
        if (reading.invoked.front() == '\n')
            std::printf("invoke\t%s\n", reading.invoked.c_str() + 1);
        else
            std::printf("invoke\t%s\tno element of that name\n", reading.invoked.c_str());
    }
    if (FAILED(reading.result)) {
        std::fprintf(stderr, "UI Automation gave no node for the window (%#lx)\n",
            static_cast<unsigned long>(reading.result));
        return 2;
    }
    return 0;
}
