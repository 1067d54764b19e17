#include "platform/x11/XkbLayouts.h"

#include <QGuiApplication>
#include <QString>
#include <QStringList>

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace miraku {
namespace {

Display* Dpy(void* display) {
    return static_cast<Display*>(display);
}

/// The layout codes of the groups, from the root window's _XKB_RULES_NAMES
/// (rules, model, layout, variant, options as NUL-separated strings).
QStringList GroupLayouts(Display* dpy) {
    const Atom atom = XInternAtom(dpy, "_XKB_RULES_NAMES", True);
    if (atom == None)
        return {};
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(dpy, DefaultRootWindow(dpy), atom, 0, 1024, False, XA_STRING, &type,
                           &format, &count, &after, &data) != Success ||
        !data)
        return {};
    const QList<QByteArray> parts =
        QByteArray(reinterpret_cast<char*>(data), static_cast<qsizetype>(count)).split('\0');
    XFree(data);
    if (parts.size() < 3)
        return {};
    return QString::fromLatin1(parts[2]).split(u',');
}

int ActiveGroup(Display* dpy) {
    XkbStateRec state{};
    if (XkbGetState(dpy, XkbUseCoreKbd, &state) != Success)
        return -1;
    return state.group;
}

} // namespace

XkbLayouts::XkbLayouts() {
    if (auto* x11 =
            qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr)
        m_display = x11->display();
}

std::u16string XkbLayouts::activeLayout() {
    if (!m_display)
        return {};
    const QStringList layouts = GroupLayouts(Dpy(m_display));
    const int group = ActiveGroup(Dpy(m_display));
    if (group < 0 || group >= layouts.size())
        return {};
    return layouts[group].trimmed().toStdU16String();
}

bool XkbLayouts::activateLayout(const std::u16string& name) {
    if (!m_display || name.empty())
        return false;
    const QStringList layouts = GroupLayouts(Dpy(m_display));
    for (int i = 0; i < layouts.size(); ++i) {
        if (layouts[i].trimmed().toStdU16String() == name) {
            XkbLockGroup(Dpy(m_display), XkbUseCoreKbd, static_cast<unsigned>(i));
            XFlush(Dpy(m_display));
            return true;
        }
    }
    return false;
}

std::u16string XkbLayouts::vietnameseLayout() {
    if (!m_display)
        return {};
    for (const QString& layout : GroupLayouts(Dpy(m_display))) {
        if (layout.trimmed() == u"vn")
            return u"vn";
    }
    return {};
}

bool XkbLayouts::capsLockOn() {
    if (!m_display)
        return false;
    unsigned int indicators = 0;
    if (XkbGetIndicatorState(Dpy(m_display), XkbUseCoreKbd, &indicators) != Success)
        return false;
    return (indicators & 1u) != 0; // Caps Lock is the first indicator
}

} // namespace miraku
