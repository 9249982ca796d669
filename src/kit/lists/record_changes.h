#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

namespace velto {

// Where a page that changed a record says so, and the lists kept under it hear it: a list
// patches the row that shows the record instead of loading again.
class RecordChanges : public QObject
{
    Q_OBJECT

public:
    static RecordChanges *instance();

    // kind names the record type ("order"); record is the changed record as the pages
    // pass it around.
    void publish(const QString &kind, const QVariant &record) { emit changed(kind, record); }

signals:
    void changed(const QString &kind, const QVariant &record);
};

} // namespace velto
