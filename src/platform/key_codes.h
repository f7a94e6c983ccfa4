// The key codes that the shortcut table stores: the window system's virtual-key numbers of
// the keys a shortcut may name, with their names, and the map from key presses to those codes.
#pragma once

#include <QString>
#include <Qt>
#include <QtGlobal>

class QKeyEvent;

class KeyCodes
{
public:
    // The code of a key name ("Esc", "F5", "PageUp", "Plus", ...), compared exactly. Any other
    // name counts by its first character: an upper-case letter A-Z or a digit 0-9 gives that
    // character's code, anything else (and an empty name) 0, no key.
    static quint16 fromName(const QString& keyName);

    // The stored code of a Qt key; 0 for keys no shortcut can name. Keys of the numeric pad
    // give 0: a shortcut names the main keys only.
    static quint16 fromQtKey(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    // The Qt key of a stored code, for menu shortcuts; 0 for a code without a key.
    static int toQtKey(quint16 code);

    // The name a shortcut gives the key of a stored code ("Plus", "F5", "A", "7", ...); empty
    // for 0 and for keys no shortcut can name (Ctrl, Caps Lock).
    static QString nameOf(quint16 code);

    // The key a key press names in a shortcut: the key itself, not the symbol Shift makes of
    // it, so that Shift+1 is the key 1 and not "!". The digit row is known by its physical key,
    // `scanCode` (X11 and Wayland key codes 10 to 19; 0 when unknown), whatever symbols the
    // keyboard layout puts on it: on a Swedish layout Shift+7 is the key 7, not "/". Otherwise
    // `nativeKey`, the window system's key symbol (X11 and Wayland keysyms; 0 when unknown),
    // names the key when printable, and with Shift held a shifted symbol of the US layout is
    // taken back to its key.
    static int unshiftedKey(int qtKey, quint32 nativeKey, quint32 scanCode, Qt::KeyboardModifiers modifiers);
    static int unshiftedKey(const QKeyEvent& event);
    // The stored code of a key press: what the shortcut lookup compares and the computer
    // settings dialog names.
    static quint16 fromKeyEvent(const QKeyEvent& event);

    static constexpr quint16 kControl = 17; // the Ctrl key itself
    static constexpr quint16 kCapsLock = 20;
    static constexpr quint16 kPageUp = 33;
    static constexpr quint16 kPageDown = 34;
    static constexpr quint16 kDelete = 46;
    static constexpr quint16 kF3 = 114;
};

// The spelling the shortcut code of the program calls it by.
inline quint16 key_name_to_code(const QString& keyName)
{
    return KeyCodes::fromName(keyName);
}
