// Keyboard state. Caps Lock is set through XKB when the program runs on X11 and was built
// with the X11 library (QUELT_HAVE_X11); otherwise setting it is a no-op.
#include "platform/keyboard.h"

#include <QGuiApplication>

#ifdef QUELT_HAVE_X11
#include <X11/XKBlib.h>
#endif

bool keyboardCtrlHeld()
{
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier);
}

bool setCapsLockState(bool on)
{
#ifdef QUELT_HAVE_X11
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 ? x11->display() : nullptr;
    if (!display)
        return false;
    const bool done = XkbLockModifiers(display, XkbUseCoreKbd, LockMask, on ? LockMask : 0);
    XFlush(display);
    return done;
#else
    Q_UNUSED(on);
    return false;
#endif
}
