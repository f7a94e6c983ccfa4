// Key names, stored key codes and Qt keys of the shortcut table.
#include "platform/key_codes.h"

#include <QKeyEvent>
#include <QStringView>
#include <utility>

namespace
{

struct NamedKey {
    const char* name;
    quint16 code;
    int qtKey;
};

// The named keys. "Plus" and "Minus" are the main keyboard's keys, codes 187 and 189.
const NamedKey kNamedKeys[] = {
    { "Esc", 27, Qt::Key_Escape },
    { "Enter", 13, Qt::Key_Return },
    { "F1", 112, Qt::Key_F1 },
    { "F2", 113, Qt::Key_F2 },
    { "F3", 114, Qt::Key_F3 },
    { "F4", 115, Qt::Key_F4 },
    { "F5", 116, Qt::Key_F5 },
    { "F6", 117, Qt::Key_F6 },
    { "F7", 118, Qt::Key_F7 },
    { "F8", 119, Qt::Key_F8 },
    { "F9", 120, Qt::Key_F9 },
    { "F10", 121, Qt::Key_F10 },
    { "F11", 122, Qt::Key_F11 },
    { "F12", 123, Qt::Key_F12 },
    { "PageUp", 33, Qt::Key_PageUp },
    { "PageDown", 34, Qt::Key_PageDown },
    { "Up", 38, Qt::Key_Up },
    { "Down", 40, Qt::Key_Down },
    { "Left", 37, Qt::Key_Left },
    { "Right", 39, Qt::Key_Right },
    { "Plus", 187, Qt::Key_Plus },
    { "Minus", 189, Qt::Key_Minus },
    { "Space", 32, Qt::Key_Space },
    { "Tab", 9, Qt::Key_Tab },
    { "Delete", 46, Qt::Key_Delete },
    { "Home", 36, Qt::Key_Home },
    { "End", 35, Qt::Key_End },
    { "Ins", 45, Qt::Key_Insert },
};

// The symbols Shift makes of the US layout's keys, with the key each is on.
const std::pair<char, char> kUsShiftedSymbols[] = {
    { '!', '1' },
    { '@', '2' },
    { '#', '3' },
    { '$', '4' },
    { '%', '5' },
    { '^', '6' },
    { '&', '7' },
    { '*', '8' },
    { '(', '9' },
    { ')', '0' },
    { '_', '-' },
    { '~', '`' },
    { '{', '[' },
    { '}', ']' },
    { '|', '\\' },
    { ':', ';' },
    { '"', '\'' },
    { '<', ',' },
    { '>', '.' },
    { '?', '/' },
};

bool isLetterOrDigit(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

} // namespace

quint16 KeyCodes::fromName(const QString& keyName)
{
    for (const NamedKey& k : kNamedKeys)
        if (keyName == QLatin1String(k.name))
            return k.code;
    if (!keyName.isEmpty() && isLetterOrDigit(keyName.at(0)))
        return keyName.at(0).unicode();
    return 0;
}

quint16 KeyCodes::fromQtKey(int qtKey, Qt::KeyboardModifiers modifiers)
{
    if (modifiers.testFlag(Qt::KeypadModifier))
        return 0;
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return quint16(qtKey);
    switch (qtKey) {
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Backtab:
        return 9;
    case Qt::Key_Control:
        return kControl;
    case Qt::Key_CapsLock:
        return kCapsLock;
    case Qt::Key_Equal: // the key that carries "+" on most layouts
        return 187;
    default:
        break;
    }
    for (const NamedKey& k : kNamedKeys)
        if (k.qtKey == qtKey)
            return k.code;
    return 0;
}

int KeyCodes::toQtKey(quint16 code)
{
    if ((code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9'))
        return code;
    for (const NamedKey& k : kNamedKeys)
        if (k.code == code)
            return k.qtKey;
    return 0;
}

QString KeyCodes::nameOf(quint16 code)
{
    if ((code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9'))
        return QString(QChar(code));
    for (const NamedKey& k : kNamedKeys)
        if (k.code == code)
            return QLatin1String(k.name);
    return QString();
}

int KeyCodes::unshiftedKey(int qtKey, quint32 nativeKey, quint32 scanCode, Qt::KeyboardModifiers modifiers)
{
    // The digit row's keys 1 to 9 and 0, by their place on the keyboard.
    constexpr quint32 kFirstDigitKey = 10;
    constexpr quint32 kLastDigitKey = 19;
    if (scanCode >= kFirstDigitKey && scanCode <= kLastDigitKey && !modifiers.testFlag(Qt::KeypadModifier))
        return scanCode == kLastDigitKey ? '0' : int('1' + (scanCode - kFirstDigitKey));
    int key = qtKey;
    // Printable keysyms are their Latin-1 characters, which are also the Qt keys, letters in
    // upper case. Keys of the numeric pad have keysyms of their own and keep the Qt key.
    if (nativeKey >= 0x20 && nativeKey <= 0x7E)
        key = (nativeKey >= 'a' && nativeKey <= 'z') ? int(nativeKey - 'a' + 'A') : int(nativeKey);
    if (!modifiers.testFlag(Qt::ShiftModifier) || modifiers.testFlag(Qt::KeypadModifier))
        return key;
    for (const auto& [shifted, base] : kUsShiftedSymbols)
        if (key == shifted)
            return base;
    return key;
}

int KeyCodes::unshiftedKey(const QKeyEvent& event)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    // X11 and Wayland give the keysym as the native virtual key and the key code as the scan
    // code.
    const quint32 nativeKey = event.nativeVirtualKey();
    const quint32 scanCode = event.nativeScanCode();
#else
    // Elsewhere the native key is no symbol: the Qt key and the table must do.
    const quint32 nativeKey = 0;
    const quint32 scanCode = 0;
#endif
    return unshiftedKey(event.key(), nativeKey, scanCode, event.modifiers());
}

quint16 KeyCodes::fromKeyEvent(const QKeyEvent& event)
{
    return fromQtKey(unshiftedKey(event), event.modifiers());
}
