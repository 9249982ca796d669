#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace velto {

// The colours of one in-app notification card.
struct NotificationColors
{
    Q_GADGET
    QML_VALUE_TYPE(notificationColors)
    Q_PROPERTY(QColor background MEMBER background CONSTANT)
    Q_PROPERTY(QColor border MEMBER border CONSTANT)
    Q_PROPERTY(QColor foreground MEMBER foreground CONSTANT)
public:
    QColor background;
    QColor border;
    QColor foreground; // text and icon
    bool operator==(const NotificationColors &) const = default;
};

// Colours of the in-app notification cards by their type, compared exactly ("SUCCESS",
// "INFO", "WARNING", "ERROR"; anything else is grey). They are fixed: the cards read the
// same over light and dark pages.
// QML: InAppNotificationStyle.colorsFor(type).background / .border / .foreground
class InAppNotificationStyle : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;
    Q_INVOKABLE static velto::NotificationColors colorsFor(const QString &type);
};

} // namespace velto
