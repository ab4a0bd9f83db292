// The layout check every window's test makes: each control at its place in twips, with its
// caption, inside its parent.
#pragma once

#include "platform/forms.h"
#include "platform/text_box.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

#include <initializer_list>

namespace testing_support {

// What a control shows as its caption: a label's or a button's text, a frame's title, a text
// box's text; nothing for any other control.
inline QString ShownCaption(const QWidget* control)
{
    if (auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    if (auto* frame = qobject_cast<const QGroupBox*>(control))
        return frame->title();
    if (auto* box = qobject_cast<const platform::TextBox*>(control))
        return box->Text();
    return QString();
}

struct ControlPlace
{
    QWidget* control;
    QWidget* parent; // nullptr: not checked
    QString caption;
    int left, top, width, height;
};

inline void ExpectPlaces(std::initializer_list<ControlPlace> places)
{
    using platform::Twips;
    for (const ControlPlace& c : places) {
        const std::string name = c.control->metaObject()->className() + (" " + c.caption.toStdString());
        EXPECT_EQ(ShownCaption(c.control), c.caption) << name;
        if (c.parent) {
            EXPECT_EQ(c.control->parentWidget(), c.parent) << name;
        }
        EXPECT_EQ(c.control->geometry(), QRect(Twips(c.left), Twips(c.top), Twips(c.width), Twips(c.height)))
            << name;
    }
}

} // namespace testing_support
