/*
 * Converts twips and packed colour values for Qt and gives dialogs their common frame and key
 * handling. The Form constructor sets flags, caption, font and geometry before a derived
 * constructor adds its controls. Escape arrives at reject(), which clicks the registered cancel
 * button, while the close box goes through closeEvent() and bypasses that button.
 */
#include "platform/forms.h"

#include <QCloseEvent>

#include <array>

namespace platform {

void PlaceTwips(QWidget* widget, int left, int top, int width, int height)
{
    // Each value is divided by 15 and truncated separately, so 100 twips become 6 pixels.
    widget->setGeometry(Twips(left), Twips(top), Twips(width), Twips(height));
}

QFont DialogFont(qreal points)
{
    QFont font;
    font.setFamilies(
        {QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    font.setPointSizeF(points);
    return font;
}

QColor QBColor(int index)
{
    static constexpr std::array<QRgb, 16> kColours = {
        0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
        0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF,
    };
    // The mask wraps the index into the table: 16 gives entry 0 and -1 gives entry 15.
    return QColor(kColours.at(std::size_t(index & 15)));
}

int ColourValue(const QColor& colour)
{
    // Red 255, green 128, blue 0 gives 255 + 128 * 256 = 33023; alpha is dropped.
    return colour.red() | (colour.green() << 8) | (colour.blue() << 16);
}

QColor FromColourValue(int value)
{
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

Form::Form(const QString& caption, const QRect& designTwips, QWidget* parent, Border border) : QDialog(parent)
{
    // CustomizeWindowHint turns off the default title bar hints, so only those listed here appear.
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (border == Border::Sizable)
        flags |= Qt::WindowMinMaxButtonsHint;
    if (border == Border::FixedToolWindow)
        flags = (flags & ~Qt::Dialog) | Qt::Tool;
    setWindowFlags(flags);
    setWindowTitle(caption);
    setFont(DialogFont());
    setSizeGripEnabled(false);
    PlaceTwips(this, designTwips.x(), designTwips.y(), designTwips.width(), designTwips.height());
    // This must follow PlaceTwips, because it freezes whatever size the window has now.
    if (border != Border::Sizable)
        setFixedSize(size());
}

void Form::Show()
{
    show();
    raise();
    activateWindow();
}

void Form::setDefaultButton(QPushButton* button)
{
    button->setDefault(true);
}

void Form::setCancelButton(QAbstractButton* button)
{
    m_cancelButton = button;
}

void Form::reject()
{
    // Escape: the cancel button's own action, or nothing. Hiding or discarding is the form's to say.
    if (m_cancelButton && m_cancelButton->isEnabled())
        m_cancelButton->click();
}

void Form::closeEvent(QCloseEvent* event)
{
    // A dialog's close box would only reject; here it closes the window, which discards the form.
    QWidget::closeEvent(event);
}

} // namespace platform
