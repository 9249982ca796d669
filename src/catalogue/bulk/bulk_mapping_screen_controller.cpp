/*
 * Backs the bulk mapping page with two flows that share the chosen department and lab. An upload
 * sends the picked spreadsheet to the server, either to be checked or to be imported, and keeps
 * the accepted outcome in m_result, from which resultView() builds the maps that QML shows. An
 * export downloads a workbook and passes it to a save dialog. Both flows raise the m_running
 * counter when they start and must lower it once on each way out, since busy() is derived from it.
 */
#include "bulk_mapping_screen_controller.h"

#include "catalog_api.h"
#include "display_format.h"
#include "enum_traits.h"
#include "enums.h"
#include "file_dialogs.h"
#include "future_helper.h"
#include "record_changes.h"
#include "whole_file.h"
#include "widget_helper.h"

#include <QFileInfo>
#include <QtNumeric>

#include <functional>
#include <limits>

namespace velto {

namespace {

// Returns nothing, so a caller can leave with "return toast(...)" in one statement.
void toast(const QString &text, const char *kind)
{
    WidgetHelper::instance()->showMessage(text, QString::fromLatin1(kind));
}

// The figure shown beside total and success: records that failed a validation, or records that an
// import skipped.
qint64 thirdCount(const ImportCounts &counts, bool validation)
{
    return validation ? counts.validationFailedCount : counts.skippedCount;
}

// Serves the whole result and a single sheet alike, since both are passed as ImportCounts. With 7
// passed out of 10, the percentage is 70, so "rate" becomes 0.7 for a progress bar and "rateText"
// becomes "70.0%".
QVariantMap countsView(const ImportCounts &counts, bool validation)
{
    const double rate = bulkmapping::successRate(counts, validation);
    return {{QStringLiteral("total"), QString::number(counts.totalRecords)},
            {QStringLiteral("success"), QString::number(bulkmapping::successCount(counts, validation))},
            {QStringLiteral("third"), QString::number(thirdCount(counts, validation))},
            {QStringLiteral("rate"), rate / 100.0},
            {QStringLiteral("rateText"), bulkmapping::rateText(rate)}};
}

} // namespace

namespace bulkmapping {

// A validation has one count for passed records, while an import has two that must be added.
qint64 successCount(const ImportCounts &counts, bool validation)
{
    if (validation)
        return counts.validationPassedCount;
    // The counts are the server's: their sum stops at the ends of the range instead of
    // overflowing.
    qint64 sum = 0;
    // Two numbers overflow only when they have the same sign, so the sign of createdCount alone
    // tells which end was passed. The largest qint64 plus 1 thus gives the largest qint64.
    if (qAddOverflow(counts.createdCount, counts.updatedCount, &sum))
        return counts.createdCount < 0 ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max();
    return sum;
}

double successRate(const ImportCounts &counts, bool validation)
{
    // Keeps a zero or negative total out of the division below.
    if (counts.totalRecords < 1)
        return 0;
    // Both sides become double before the division; with integers, 7 / 10 would be 0 instead of
    // 0.7.
    return double(successCount(counts, validation)) / double(counts.totalRecords) * 100.0;
}

// Takes a percentage, not the fraction that countsView() stores under "rate".
QString rateText(double rate)
{
    return display_format::fixed(rate, 1) + u'%';
}

QString sheetBadge(const SheetResult &sheet, bool validation)
{
    // Errors are tested first, so a sheet that lists errors is marked with them even when its
    // success count equals its total.
    if (!sheet.errors.isEmpty())
        return QStringLiteral("Has Errors");
    // A sheet without records and without errors is "Complete" as well, because 0 equals 0,
    // although successRate() gives 0 for it.
    if (successCount(sheet, validation) == sheet.totalRecords)
        return QStringLiteral("Complete");
    return QStringLiteral("Partial");
}

} // namespace bulkmapping

BulkMappingScreenController::BulkMappingScreenController(QObject *parent) : QObject(parent) {}

void BulkMappingScreenController::setLabId(const QString &id)
{
    // Setting the same id again emits nothing, so a QML binding that writes it back does not go
    // round in circles.
    if (m_labId == id)
        return;
    m_labId = id;
    emit labIdChanged();
}

// The code is the wire text. The page passes it back through setDepartment(), and uploads and
// exports send it to the server unchanged.
QVariantList BulkMappingScreenController::departments()
{
    QVariantList out;
    for (const auto &value : enumValues<ELabDepartment>())
        out.append(QVariantMap{{QStringLiteral("code"), enumWireText(value.value)},
                               {QStringLiteral("title"), enumTitle(value.value)}});
    return out;
}

void BulkMappingScreenController::setDepartment(const QString &code)
{
    // The chosen file and the shown result stay.
    if (m_department == code)
        return;
    m_department = code;
    emit departmentChanged();
}

QStringList BulkMappingScreenController::serviceTypes()
{
    QStringList out{QStringLiteral("All")};
    for (const auto &value : enumValues<ELabServiceType>())
        out << enumTitle(value.value);
    return out;
}

// Counts operations instead of holding a flag, because an upload and several exports may overlap.
// The signal goes out only when the count leaves or reaches zero: 0 to 1 emits, 1 to 2 does not, 2
// to 1 does not, 1 to 0 emits.
void BulkMappingScreenController::setRunning(int delta)
{
    const bool was = busy();
    m_running += delta;
    if (busy() != was)
        emit busyChanged();
}

// Builds the map anew on each read from m_result and m_validation, so resultChanged() has to
// follow a change to either of them.
QVariantMap BulkMappingScreenController::resultView() const
{
    // An empty map means there is no accepted outcome; hasResult() tells the same.
    if (!m_result)
        return {};
    const ImportResult &r = *m_result;
    const bool validation = m_validation;
    bool anyErrors = false;
    QVariantList sheets;
    for (const SheetResult &sheet : r.results) {
        const bool errors = !sheet.errors.isEmpty();
        // Gathered over the sheets, as the overall badge and "hasErrors" below need to know
        // whether at least one sheet has errors.
        anyErrors = anyErrors || errors;
        const QString badge = bulkmapping::sheetBadge(sheet, validation);
        QStringList lines;
        // An error not tied to a row has no number, so the line reads "Row N/A: " and the message;
        // with row 7 it reads "Row 7: " and the message.
        for (const ImportError &e : sheet.errors)
            lines << QStringLiteral("Row ") + (e.row ? QString::number(*e.row) : QStringLiteral("N/A")) +
                         QStringLiteral(": ") + e.errorMessage;
        // Starts from the count fields, so a sheet carries the same keys as the overall map.
        QVariantMap s = countsView(sheet, validation);
        s.insert(QStringLiteral("name"), sheet.sheet);
        s.insert(QStringLiteral("badge"), badge);
        // Errors are checked before the badge text, in the same order as sheetBadge(), so that the
        // colour kind and the words agree. The comparison relies on the exact text "Complete".
        s.insert(QStringLiteral("badgeKind"), errors                 ? QStringLiteral("error")
                                              : badge == u"Complete" ? QStringLiteral("success")
                                                                     : QStringLiteral("muted"));
        s.insert(QStringLiteral("hasErrors"), errors);
        s.insert(QStringLiteral("errorCount"),
                 QString::number(sheet.errors.size()) + QStringLiteral(" error(s) found"));
        s.insert(QStringLiteral("errors"), lines);
        sheets.append(s);
    }
    // The overall figures are the result's own counts, not a sum over the sheets.
    QVariantMap v = countsView(r, validation);
    v.insert(QStringLiteral("validation"), validation);
    v.insert(QStringLiteral("title"),
             validation ? QStringLiteral("Validation Summary") : QStringLiteral("Import Summary"));
    v.insert(QStringLiteral("hasErrors"), anyErrors);
    // The overall badge knows two states only: a result with partial sheets but no listed errors
    // reads "Successful".
    v.insert(QStringLiteral("badge"), anyErrors ? QStringLiteral("Has Errors") : QStringLiteral("Successful"));
    v.insert(QStringLiteral("thirdLabel"), validation ? QStringLiteral("Failed") : QStringLiteral("Skipped"));
    v.insert(QStringLiteral("sheets"), sheets);
    return v;
}

void BulkMappingScreenController::pickFile()
{
    continueWith(FileDialogs::instance()->openFile({QStringLiteral("xlsx"), QStringLiteral("xls")}), this,
                 [this](const std::optional<QString> &path) {
                     // A cancelled dialog leaves the earlier file and its outcome as they are.
                     if (!path || path->isEmpty())
                         return;
                     m_filePath = *path;
                     m_fileName = QFileInfo(*path).fileName();
                     // The outcome and the failure text belong to the file they came from, so a
                     // new choice drops both.
                     m_result.reset();
                     m_failure.clear();
                     // Emitted after all four members are set, so a handler of either signal reads
                     // a consistent state.
                     emit fileChanged();
                     emit resultChanged();
                 });
}

// Drops the outcome along with the file, as pickFile() does, but leaves the department chosen.
void BulkMappingScreenController::clearFile()
{
    m_filePath.clear();
    m_fileName.clear();
    m_result.reset();
    m_failure.clear();
    emit fileChanged();
    emit resultChanged();
}

void BulkMappingScreenController::validate()
{
    upload(true);
}

void BulkMappingScreenController::importData()
{
    upload(false);
}

void BulkMappingScreenController::upload(bool validateOnly)
{
    // These checks come before setRunning(1), so the early returns leave the counter balanced.
    if (m_department.isEmpty())
        return toast(QStringLiteral("Please select a department"), "error");
    if (m_filePath.isEmpty()) {
        return toast(validateOnly ? QStringLiteral("Please select a file to validate")
                                  : QStringLiteral("Please select a file to import"),
                     "error");
    }
    setRunning(1);
    // One way out for both a refused answer and a failed call: it keeps m_result, sets the text
    // and gives back the count taken above.
    const auto failed = [this, validateOnly](const QString &text) {
        // The result shown before stays; the failure is told beside it.
        m_failure = text;
        emit resultChanged();
        toast(text, "error");
        setRunning(-1);
    };
    continueWith(
        CatalogApi().importMappings(m_labId, m_department, m_filePath, validateOnly), this,
        [this, validateOnly, failed](const ApiResponse<ImportResult> &answer) {
            // A refused answer never shows as a pass, whatever counts it carries.
            if (!answer.success || !answer.data)
                return failed(answer.message);
            // The result and its kind are set together before the signal, because resultView()
            // reads the counts according to m_validation.
            m_result = *answer.data;
            m_validation = validateOnly;
            m_failure.clear();
            emit resultChanged();
            toast(validateOnly ? QStringLiteral("Validation completed")
                               : QStringLiteral("Import completed successfully"),
                  "success");
            setRunning(-1);
            // Only an import changes the lab's mappings; a validation leaves nothing for the test
            // list to load again.
            if (!validateOnly) {
                RecordChanges::instance()->publish(QStringLiteral("labTestImport"), m_labId);
                emit importCompleted();
            }
        },
        [validateOnly, failed](const std::exception &e) {
            // A failed call gets a prefix naming the operation, while a refused answer shows the
            // server's message alone.
            failed((validateOnly ? QStringLiteral("Validation failed: ") : QStringLiteral("Import failed: ")) +
                   QString::fromUtf8(e.what()));
        });
}

void BulkMappingScreenController::exportTemplate()
{
    exportFile("template", QStringLiteral("lab_test_template_"), QStringLiteral("Failed to export template: "));
}

void BulkMappingScreenController::exportFilledData()
{
    exportFile("filled", QStringLiteral("lab_mappings_filled_"), QStringLiteral("Failed to export filled data: "));
}

void BulkMappingScreenController::exportAllData()
{
    exportFile("all", QStringLiteral("lab_mappings_all_"), QStringLiteral("Failed to export all data: "));
}

void BulkMappingScreenController::exportFile(const char *kind, const QString &filePrefix, const QString &failurePrefix)
{
    if (m_department.isEmpty())
        return toast(QStringLiteral("Please select a department"), "error");
    // Copied, because the user may choose another department during the download and the file name
    // must carry the one that was exported.
    const QString department = m_department;
    const CatalogApi api;
    // The view compares characters; comparing the plain pointers would compare addresses. A kind
    // other than "template" or "filled" is exported as "all".
    const QByteArrayView which(kind);
    const QFuture<QByteArray> bytes = which == "template" ? api.exportEmptyTemplate(m_labId, department)
                                      : which == "filled" ? api.exportFilledData(m_labId, department)
                                                          : api.exportAllData(m_labId, department);
    // Each download holds the page busy until its save dialog has closed.
    setRunning(1);
    continueWith(
        bytes, this,
        [this, department, filePrefix](const QByteArray &data) {
            // An empty download would make an unusable workbook, so no save dialog opens and the
            // count is given back here.
            if (data.isEmpty()) {
                toast(QStringLiteral("Export failed or empty response"), "error");
                return setRunning(-1);
            }
            // The count is handed on with the callback, which releases it when saving ends. For a
            // department code X, the proposed template name is "lab_test_template_X.xlsx".
            saveFileViaPicker(data, filePrefix + department + QStringLiteral(".xlsx"), [this] { setRunning(-1); });
        },
        [this, failurePrefix](const std::exception &e) {
            toast(failurePrefix + QString::fromUtf8(e.what()), "error");
            setRunning(-1);
        });
}

// Calls done once on each of its ways out, namely a chosen path, a cancelled dialog and a failed
// dialog. The lambdas hold their own copies of the bytes and the callback, since the dialog
// answers after this method has returned.
void BulkMappingScreenController::saveFileViaPicker(const QByteArray &bytes, const QString &fileName,
                                                    std::function<void()> done)
{
    continueWith(
        FileDialogs::instance()->saveFile(fileName, {{QStringLiteral("Excel"), {QStringLiteral("xlsx")}}},
                                          QStringLiteral("Save Excel file")),
        this,
        [bytes, done](const std::optional<QString> &path) {
            // A cancelled dialog or a failed write ends without a word.
            if (path) {
                // An empty return counts as a successful write, and only then is the path
                // announced.
                if (writeWholeFile(*path, bytes).isEmpty())
                    toast(QStringLiteral("Saved to: ") + *path, "success");
            }
            done();
        },
        [done](const std::exception &) { done(); });
}

} // namespace velto
