#include "platform/x11/X11Windows.h"

#include <QGuiApplication>
#include <QWindow>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <unistd.h>
#include <vector>

namespace miraku {
namespace {

Display* Dpy(void* display) {
    return static_cast<Display*>(display);
}

Atom Intern(Display* dpy, const char* name) {
    return XInternAtom(dpy, name, False);
}

/// Errors of requests on windows that vanished meanwhile are expected here;
/// Xlib's default handler would end the program.
class IgnoreXErrors {
public:
    explicit IgnoreXErrors(Display* dpy) : m_dpy(dpy) {
        XSync(m_dpy, False);
        m_previous = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    }
    ~IgnoreXErrors() {
        XSync(m_dpy, False);
        XSetErrorHandler(m_previous);
    }
    IgnoreXErrors(const IgnoreXErrors&) = delete;
    IgnoreXErrors& operator=(const IgnoreXErrors&) = delete;

private:
    Display* m_dpy;
    XErrorHandler m_previous = nullptr;
};

/// A window property as raw items; empty when absent.
template <typename Item>
std::vector<Item> Property(Display* dpy, Window window, Atom property, Atom type) {
    Atom actualType = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(dpy, window, property, 0, 4096, False, type, &actualType, &format,
                           &count, &after, &data) != Success ||
        !data)
        return {};
    std::vector<Item> items;
    if (actualType != 0 && count > 0) {
        if (format == 32) { // Xlib hands 32-bit items as longs
            const auto* longs = reinterpret_cast<const unsigned long*>(data);
            items.assign(longs, longs + count);
        } else {
            const auto* bytes = reinterpret_cast<const unsigned char*>(data);
            items.assign(bytes, bytes + count * static_cast<unsigned long>(format / 8));
        }
    }
    XFree(data);
    return items;
}

bool Supports(Display* dpy, Atom feature) {
    const auto supported = Property<unsigned long>(dpy, DefaultRootWindow(dpy),
                                                   Intern(dpy, "_NET_SUPPORTED"), XA_ATOM);
    return std::find(supported.begin(), supported.end(), feature) != supported.end();
}

/// The top-level window holding `window`: the child of the root on its path,
/// or below it the client window that carries WM_STATE (window managers wrap
/// clients in frames).
Window TopLevel(Display* dpy, Window window) {
    const Window root = DefaultRootWindow(dpy);
    const Atom wmState = Intern(dpy, "WM_STATE");
    Window current = window;
    while (current != 0 && current != root) {
        if (!Property<unsigned char>(dpy, current, wmState, AnyPropertyType).empty())
            return current;
        Window parentRoot = 0, parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(dpy, current, &parentRoot, &parent, &children, &count))
            return 0;
        if (children)
            XFree(children);
        if (parent == root)
            return current;
        current = parent;
    }
    return 0;
}

Window ActiveWindow(Display* dpy) {
    const Atom active = Intern(dpy, "_NET_ACTIVE_WINDOW");
    if (Supports(dpy, active)) {
        const auto windows =
            Property<unsigned long>(dpy, DefaultRootWindow(dpy), active, XA_WINDOW);
        return windows.empty() ? 0 : static_cast<Window>(windows.front());
    }
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(dpy, &focus, &revert);
    if (focus == PointerRoot || focus == 0)
        return 0;
    return TopLevel(dpy, focus);
}

std::u16string Title(Display* dpy, Window window) {
    const auto utf8 = Property<unsigned char>(dpy, window, Intern(dpy, "_NET_WM_NAME"),
                                              Intern(dpy, "UTF8_STRING"));
    if (!utf8.empty())
        return QString::fromUtf8(reinterpret_cast<const char*>(utf8.data()),
                                 static_cast<qsizetype>(utf8.size()))
            .toStdU16String();
    XTextProperty property{};
    if (!XGetWMName(dpy, window, &property) || !property.value)
        return {};
    std::u16string title;
    char** list = nullptr;
    int count = 0;
    if (Xutf8TextPropertyToTextList(dpy, &property, &list, &count) >= Success && list) {
        if (count > 0)
            title = QString::fromUtf8(list[0]).toStdU16String();
        XFreeStringList(list);
    }
    XFree(property.value);
    return title;
}

std::u16string WindowClass(Display* dpy, Window window) {
    XClassHint hint{};
    if (!XGetClassHint(dpy, window, &hint))
        return {};
    QString names = QString::fromLocal8Bit(hint.res_name ? hint.res_name : "");
    names += u' ';
    names += QString::fromLocal8Bit(hint.res_class ? hint.res_class : "");
    if (hint.res_name)
        XFree(hint.res_name);
    if (hint.res_class)
        XFree(hint.res_class);
    return names.trimmed().toStdU16String();
}

WindowKind Kind(Display* dpy, Window window) {
    const auto types =
        Property<unsigned long>(dpy, window, Intern(dpy, "_NET_WM_WINDOW_TYPE"), XA_ATOM);
    const Atom desktop = Intern(dpy, "_NET_WM_WINDOW_TYPE_DESKTOP");
    const Atom dock = Intern(dpy, "_NET_WM_WINDOW_TYPE_DOCK");
    for (const unsigned long type : types) {
        if (type == desktop)
            return WindowKind::Desktop;
        if (type == dock)
            return WindowKind::Dock;
    }
    return WindowKind::Normal;
}

bool OwnWindow(Display* dpy, Window window) {
    for (const QWindow* own : QGuiApplication::allWindows())
        if (own->handle() && own->winId() == window)
            return true;
    const auto pid = Property<unsigned long>(dpy, window, Intern(dpy, "_NET_WM_PID"), XA_CARDINAL);
    return !pid.empty() && pid.front() == static_cast<unsigned long>(getpid());
}

/// A window that still exists; an iconified one counts, the window manager
/// restores it when asked to activate it.
bool WindowExists(Display* dpy, Window window) {
    XWindowAttributes attributes{};
    return XGetWindowAttributes(dpy, window, &attributes) != 0;
}

} // namespace

X11Windows::X11Windows() {
    if (auto* x11 =
            qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr)
        m_display = x11->display();
    if (m_display) {
        int event = 0, error = 0, major = 0, minor = 0;
        m_xtest = XTestQueryExtension(Dpy(m_display), &event, &error, &major, &minor);
    }
}

bool X11Windows::available() {
    return m_display != nullptr;
}

std::optional<ForegroundWindow> X11Windows::foreground() {
    if (!m_display)
        return std::nullopt;
    Display* dpy = Dpy(m_display);
    const IgnoreXErrors guard(dpy);
    const Window window = ActiveWindow(dpy);
    if (window == 0)
        return std::nullopt;
    ForegroundWindow front;
    front.id = window;
    front.title = Title(dpy, window);
    front.windowClass = WindowClass(dpy, window);
    front.kind = Kind(dpy, window);
    front.ownProcess = OwnWindow(dpy, window);
    return front;
}

bool X11Windows::activate(WindowId id) {
    if (!m_display || id == 0)
        return false;
    Display* dpy = Dpy(m_display);
    const IgnoreXErrors guard(dpy);
    const auto window = static_cast<Window>(id);
    if (!WindowExists(dpy, window))
        return false;
    const Atom active = Intern(dpy, "_NET_ACTIVE_WINDOW");
    if (Supports(dpy, active)) {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = active;
        event.xclient.format = 32;
        event.xclient.data.l[0] = 2; // source: a pager, so the request is honoured
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(dpy, DefaultRootWindow(dpy), False,
                   SubstructureRedirectMask | SubstructureNotifyMask, &event);
    } else {
        XMapRaised(dpy, window);
        XSetInputFocus(dpy, window, RevertToParent, CurrentTime);
    }
    XFlush(dpy);
    return true;
}

bool X11Windows::sendPaste() {
    if (!m_display || !m_xtest)
        return false;
    Display* dpy = Dpy(m_display);
    const KeyCode control = XKeysymToKeycode(dpy, XK_Control_L);
    if (control == 0)
        return false;
    KeyCode v = XKeysymToKeycode(dpy, XK_v);
    // A layout without a Latin v: lend a spare key code to v for the stroke.
    int minCode = 0, maxCode = 0, perCode = 0;
    KeyCode spare = 0;
    KeySym* saved = nullptr;
    if (v == 0) {
        XDisplayKeycodes(dpy, &minCode, &maxCode);
        KeySym* map = XGetKeyboardMapping(dpy, static_cast<KeyCode>(minCode), maxCode - minCode + 1,
                                          &perCode);
        for (int code = maxCode; code >= minCode && map; --code) {
            const KeySym* syms = map + (code - minCode) * perCode;
            if (std::all_of(syms, syms + perCode, [](KeySym s) { return s == NoSymbol; })) {
                spare = static_cast<KeyCode>(code);
                break;
            }
        }
        if (map)
            XFree(map);
        if (spare == 0)
            return false;
        saved = XGetKeyboardMapping(dpy, spare, 1, &perCode);
        KeySym vSyms[2] = {XK_v, XK_V};
        XChangeKeyboardMapping(dpy, spare, 2, vSyms, 1);
        XSync(dpy, False);
        v = spare;
    }
    XTestFakeKeyEvent(dpy, control, True, CurrentTime);
    XTestFakeKeyEvent(dpy, v, True, CurrentTime);
    XTestFakeKeyEvent(dpy, v, False, CurrentTime);
    XTestFakeKeyEvent(dpy, control, False, CurrentTime);
    XSync(dpy, False);
    if (spare != 0 && saved) { // give the key its old meaning back
        XChangeKeyboardMapping(dpy, spare, perCode, saved, 1);
        XFree(saved);
        XFlush(dpy);
    }
    return true;
}

} // namespace miraku
