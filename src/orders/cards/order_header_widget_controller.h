#pragma once

#include "icon_glyph.h"
#include "order/lab_order_item.h"
#include "semantic_colors.h"

#include <QObject>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace velto {

class UIConfigResolver;

// What the order page's header shows of an order. Colours and icons of the department,
// service type and stage come from the order UI configuration while it is loaded, else
// from fixed fallbacks; they follow the theme and the configuration as they change.
//
// QML:
//   order        the shown order (an opaque value from the page)
//   desktop      the page's desktop flag: the title reads "Order #<id>" then, else "<id>"
//   title        the title text
//   department, serviceType   {label, color, icon}
//   status       {label, color}
//   slaBreached  the order broke its service-level terms
//   originChips  [{field, label, color, icon}] of the origin codes present
//   createdText  the creation line (formatCreatedAt)
//   prescriber   {text, icon, doctor}, or an empty map without a prescribing doctor
//   reason       {text, icon}: the reschedule reason (it wins), else the cancellation
//                reason, else an empty map
class OrderHeaderWidgetController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant order READ order WRITE setOrder NOTIFY orderChanged)
    Q_PROPERTY(bool desktop READ desktop WRITE setDesktop NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QVariantMap department READ department NOTIFY changed)
    Q_PROPERTY(QVariantMap serviceType READ serviceType NOTIFY changed)
    Q_PROPERTY(QVariantMap status READ status NOTIFY changed)
    Q_PROPERTY(bool slaBreached READ slaBreached NOTIFY changed)
    Q_PROPERTY(QVariantList originChips READ originChips NOTIFY changed)
    Q_PROPERTY(QString createdText READ createdText NOTIFY changed)
    Q_PROPERTY(QVariantMap prescriber READ prescriber NOTIFY changed)
    Q_PROPERTY(QVariantMap reason READ reason NOTIFY changed)

public:
    explicit OrderHeaderWidgetController(QObject *parent = nullptr);

    QVariant order() const { return m_orderValue; }
    void setOrder(const QVariant &order);
    void setOrder(const LabOrderItem &order);
    bool desktop() const { return m_desktop; }
    void setDesktop(bool desktop);

    QString title() const;
    QVariantMap department() const;
    QVariantMap serviceType() const;
    QVariantMap status() const;
    bool slaBreached() const { return m_order && m_order->slaBreached.value_or(false); }
    QVariantList originChips() const;
    QString createdText() const;
    QVariantMap prescriber() const;
    QVariantMap reason() const;

    // The chip colours and icons of an order, from the resolver when there is one.
    struct Looks
    {
        QColor stage;
        QColor department;
        IconGlyph departmentIcon;
        QColor serviceType;
        IconGlyph serviceTypeIcon;
    };
    static Looks looksOf(const LabOrderItem &order, const UIConfigResolver *resolver, const SemanticColors &colors);

signals:
    void orderChanged();
    void changed();

private:
    Looks looks() const;

    std::optional<LabOrderItem> m_order;
    QVariant m_orderValue;
    bool m_desktop = false;
};

} // namespace velto
