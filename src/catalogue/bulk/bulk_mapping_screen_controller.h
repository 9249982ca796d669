#pragma once

#include "catalogue/import_result.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace velto {

// The bulk mapping page of one lab: exports of a department's mappings saved where the
// user chooses, and a chosen spreadsheet validated or imported by the server, with the
// outcome per sheet. An accepted import tells the lab's test list (importCompleted, and
// RecordChanges kind "labTestImport" with the lab's id) so that it loads again.
//
// QML:
//   labId                 the lab (set by the page)
//   departments           [{code, title}] of the selector; department the chosen code ("" none)
//   serviceTypes          the disabled selector's entries ("All" first)
//   fileName, hasFile     the chosen spreadsheet
//   busy                  an operation is running (the import buttons wait for it)
//   hasResult, result     the last accepted outcome (see resultView())
//   failureText           why the last validation or import was not accepted ("" none)
// Invokables: pickFile(), clearFile(), validate(), importData(), exportTemplate(),
// exportFilledData(), exportAllData().
class BulkMappingScreenController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString labId READ labId WRITE setLabId NOTIFY labIdChanged)
    Q_PROPERTY(QVariantList departments READ departments CONSTANT)
    Q_PROPERTY(QString department READ department WRITE setDepartment NOTIFY departmentChanged)
    Q_PROPERTY(QStringList serviceTypes READ serviceTypes CONSTANT)
    Q_PROPERTY(QString fileName READ fileName NOTIFY fileChanged)
    Q_PROPERTY(bool hasFile READ hasFile NOTIFY fileChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(bool hasResult READ hasResult NOTIFY resultChanged)
    Q_PROPERTY(QVariantMap result READ resultView NOTIFY resultChanged)
    Q_PROPERTY(QString failureText READ failureText NOTIFY resultChanged)

public:
    explicit BulkMappingScreenController(QObject *parent = nullptr);

    QString labId() const { return m_labId; }
    void setLabId(const QString &id);
    static QVariantList departments();
    QString department() const { return m_department; }
    void setDepartment(const QString &code);
    static QStringList serviceTypes();
    QString fileName() const { return m_fileName; }
    QString filePath() const { return m_filePath; }
    bool hasFile() const { return !m_filePath.isEmpty(); }
    bool busy() const { return m_running > 0; }
    bool hasResult() const { return m_result.has_value(); }
    // validation, title ("Validation Summary" / "Import Summary"), hasErrors, badge,
    // total, success, thirdLabel ("Failed" / "Skipped"), third, rate (0 to 1), rateText,
    // sheets [{name, badge, badgeKind ("error", "success", "muted"), hasErrors, rate,
    // rateText, total, success, third, errorCount ("2 error(s) found"), errors ["Row 7: …"]}].
    QVariantMap resultView() const;
    QString failureText() const { return m_failure; }

    Q_INVOKABLE void pickFile();
    Q_INVOKABLE void clearFile();
    Q_INVOKABLE void validate();
    Q_INVOKABLE void importData();
    Q_INVOKABLE void exportTemplate();
    Q_INVOKABLE void exportFilledData();
    Q_INVOKABLE void exportAllData();

signals:
    void labIdChanged();
    void departmentChanged();
    void fileChanged();
    void busyChanged();
    void resultChanged();
    // An import the server accepted.
    void importCompleted();

private:
    void upload(bool validateOnly);
    void exportFile(const char *kind, const QString &filePrefix, const QString &failurePrefix);
    void saveFileViaPicker(const QByteArray &bytes, const QString &fileName, std::function<void()> done);
    void setRunning(int delta);

    QString m_labId;
    QString m_department;
    QString m_fileName;
    QString m_filePath;
    int m_running = 0;
    std::optional<ImportResult> m_result;
    bool m_validation = false; // the last result came from a validation
    QString m_failure;
};

namespace bulkmapping {

// Passed records: those that validated, or for an import those created or updated.
qint64 successCount(const ImportCounts &counts, bool validation);
// Success over the total in percent; 0 below one record.
double successRate(const ImportCounts &counts, bool validation);
// "70.0%".
QString rateText(double rate);
// "Has Errors" with errors, else "Complete" when every record passed, else "Partial".
QString sheetBadge(const SheetResult &sheet, bool validation);

} // namespace bulkmapping

} // namespace velto
