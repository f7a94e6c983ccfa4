// The key codes that the shortcut table stores: the window system's virtual-key numbers of
// the keys a shortcut may name, with their names, and the map from Qt keys to those codes.
#pragma once

#include <QString>
#include <Qt>
#include <QtGlobal>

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

    static constexpr quint16 kControl = 17; // the Ctrl key itself
    static constexpr quint16 kCapsLock = 20;
};

// The spelling the shortcut code of the program calls it by.
inline quint16 key_name_to_code(const QString& keyName)
{
    return KeyCodes::fromName(keyName);
}
