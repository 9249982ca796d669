#pragma once

#include "action_runner.h"
#include "reagent.h"
#include "record_screen_controller.h"

#include <optional>

namespace velto {

// One reagent of a lab (the page sets labId and reagentId). "Use one" takes one unit from
// the stock on the server and shows, and hands the list, the answer.
// QML: name, stockText (empty until loaded), busy while "Use one" runs.
class ReagentScreenController : public velto::RecordScreenController
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString labId MEMBER m_labId NOTIFY changed)
    Q_PROPERTY(QString reagentId MEMBER m_reagentId NOTIFY changed)
    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(QString stockText READ stockText NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    explicit ReagentScreenController(QObject *parent = nullptr);
    QString name() const { return m_reagent ? m_reagent->name : QString(); }
    QString stockText() const;
    bool busy() const;
    Q_INVOKABLE void useOne();

signals:
    void changed();
    void busyChanged();

protected:
    QFuture<RecordLoad> fetch() override;
    bool takeRecord(const QVariant &record) override;
    QVariant record() const override;

private:
    ActionRunner *m_actions;
    QString m_labId;
    QString m_reagentId;
    std::optional<Reagent> m_reagent;
};

} // namespace velto
