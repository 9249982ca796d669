#pragma once

#include "option.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace velto {

// The list behind PhlebotomistSelector and TechnicianSelector: the lab's agents of one
// kind, one of them marked, and "Assign <name>" for the marked one.
//
// QML inputs: kind (Phlebotomist | Technician), labId; start() loads once, retry() again.
// State: title, emptyText, options (maps {label, value}), loading, errorText ("" or the
// load-error text), selectedValue, assignText ("" while nothing is marked).
// select(value) marks a row; choose() emits chosen(value, label) for the marked one.
class AgentSelectorController : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(Kind kind READ kind WRITE setKind NOTIFY kindChanged)
    Q_PROPERTY(QString labId READ labId WRITE setLabId NOTIFY kindChanged)
    Q_PROPERTY(QString title READ title NOTIFY kindChanged)
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY kindChanged)
    Q_PROPERTY(QVariantList options READ options NOTIFY stateChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY stateChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY stateChanged)
    Q_PROPERTY(QString selectedValue READ selectedValue NOTIFY selectionChanged)
    Q_PROPERTY(QString assignText READ assignText NOTIFY selectionChanged)

public:
    enum Kind { Phlebotomist, Technician };
    Q_ENUM(Kind)

    explicit AgentSelectorController(QObject *parent = nullptr);

    Kind kind() const { return m_kind; }
    void setKind(Kind kind);
    QString labId() const { return m_labId; }
    void setLabId(const QString &labId);
    QString title() const;
    QString emptyText() const;
    QVariantList options() const;
    const QList<Option> &optionList() const { return m_options; }
    bool loading() const { return m_loading; }
    QString errorText() const { return m_error; }
    QString selectedValue() const { return m_selected ? m_selected->value : QString(); }
    QString assignText() const { return m_selected ? QStringLiteral("Assign ") + m_selected->label : QString(); }

    Q_INVOKABLE void start();

    // Starts once QML has set every property the page gives it.
    void classBegin() override {}
    void componentComplete() override { start(); }
    Q_INVOKABLE void retry();
    Q_INVOKABLE void select(const QString &value);
    Q_INVOKABLE void choose();

signals:
    void kindChanged();
    void stateChanged();
    void selectionChanged();
    void chosen(const QString &value, const QString &label);

private:
    void fetch();

    Kind m_kind = Phlebotomist;
    QString m_labId;
    QList<Option> m_options;
    bool m_started = false;
    bool m_loading = true;
    QString m_error;
    std::optional<Option> m_selected;
    quint64 m_generation = 0;
};

} // namespace velto
