#include "generate_report_sheet_controller.h"

#include "file_dialogs.h"
#include "future_helper.h"
#include "order/file_api.h"
#include "order/lab_order_api.h"
#include "order_access.h"
#include "widget_helper.h"

#include <QFile>
#include <QFileInfo>

#include <nlohmann/json.hpp>

#include <exception>

namespace velto {

namespace {

Json text(const std::optional<QString> &value)
{
    return value ? Json(value->toStdString()) : Json(nullptr);
}

} // namespace

GenerateReportSheetController::GenerateReportSheetController(QObject *parent) : QObject(parent) {}

void GenerateReportSheetController::setOrder(const QVariant &order)
{
    m_orderValue = order;
    m_order = orders::fromVariant(order);
    emit changed();
}

void GenerateReportSheetController::setRemarks(const QString &remarks)
{
    if (m_remarks == remarks)
        return;
    m_remarks = remarks;
    emit remarksChanged();
}

QString GenerateReportSheetController::fileLabel() const
{
    if (!m_file)
        return QString();
    return m_file->name.isEmpty() ? QStringLiteral("Report uploaded") : m_file->name;
}

QVariantList GenerateReportSheetController::tests() const
{
    QVariantList out;
    if (!m_order)
        return out;
    for (const LabOrderLineItem &line : m_order->items)
        out.append(QVariantMap{{QStringLiteral("labTestId"), line.labTestId},
                               {QStringLiteral("testName"), line.testName},
                               {QStringLiteral("ticked"), m_ready.contains(line.labTestId)}});
    return out;
}

QString GenerateReportSheetController::selectAllText() const
{
    const qsizetype lines = m_order ? m_order->items.size() : 0;
    return m_ready.size() == lines ? QStringLiteral("Clear all") : QStringLiteral("Select all");
}

QString GenerateReportSheetController::countText() const
{
    if (m_ready.isEmpty() || !m_order)
        return QString();
    const qsizetype lines = m_order->items.size();
    return QString::number(m_ready.size()) + QStringLiteral(" of ") + QString::number(lines) + QStringLiteral(" test") +
           (lines >= 2 ? QStringLiteral("s") : QString()) + QStringLiteral(" selected");
}

QString GenerateReportSheetController::hint() const
{
    if (canSubmit())
        return QString();
    return m_file ? QStringLiteral("Please select at least one test")
                  : QStringLiteral("Please upload the report file first");
}

Json GenerateReportSheetController::payload(const File &file, const QStringList &readyTestIds)
{
    Json formats = nullptr;
    if (file.formats) {
        formats = Json::array();
        for (const QString &f : *file.formats)
            formats.push_back(f.toStdString());
    }
    Json ids = Json::array();
    for (const QString &id : readyTestIds)
        ids.push_back(id.toStdString());
    const Json record{{"id", file.id.toStdString()},
                      {"mime", file.mime.toStdString()},
                      {"name", file.name.toStdString()},
                      {"path", file.path.toStdString()},
                      {"provider", text(file.provider)},
                      {"url", text(file.url)},
                      {"ext", file.ext.toStdString()},
                      {"size", file.size},
                      {"formats", formats},
                      {"width", file.width ? Json(*file.width) : Json(nullptr)},
                      {"height", file.height ? Json(*file.height) : Json(nullptr)}};
    return Json{{"file", record}, {"readyTestIds", ids}};
}

void GenerateReportSheetController::pickAndUpload()
{
    if (m_uploading || !m_order)
        return;
    continueWith(FileDialogs::instance()->openFile({QStringLiteral("pdf")}), this,
                 [this](const std::optional<QString> &path) {
                     if (path && !path->isEmpty())
                         upload(*path);
                 });
}

void GenerateReportSheetController::upload(const QString &path)
{
    m_uploading = true;
    m_uploadError.clear();
    m_file.reset();
    emit changed();
    const auto finish = [this](const QString &error) {
        m_uploadError = error;
        m_uploading = false;
        emit changed();
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return finish(QStringLiteral("Upload failed: ") + file.errorString());
    MultipartForm form;
    form.addFile(QStringLiteral("file"), QFileInfo(path).fileName(), file.readAll(), QStringLiteral("application/pdf"));
    form.addField(QStringLiteral("uploadType"), QStringLiteral("LAB_REPORT"));
    form.addField(QStringLiteral("entity"), QStringLiteral("LAB_ORDER"));
    form.addField(QStringLiteral("entityId"), m_order->id);
    continueWith(
        FileApi().upload(form), this,
        [this, finish](const ApiResponse<File> &reply) {
            if (reply.success && reply.data) {
                m_file = reply.data;
                return finish(QString());
            }
            finish(reply.message.isEmpty() ? QStringLiteral("Upload failed") : reply.message);
        },
        [finish](const std::exception &e) { finish(QStringLiteral("Upload failed: ") + QString::fromUtf8(e.what())); });
}

void GenerateReportSheetController::toggle(const QString &labTestId)
{
    if (m_ready.contains(labTestId))
        m_ready.removeAll(labTestId);
    else
        m_ready.append(labTestId);
    emit changed();
}

void GenerateReportSheetController::toggleAll()
{
    if (!m_order)
        return;
    if (selectAllText() == QLatin1String("Clear all")) {
        m_ready.clear();
    } else {
        for (const LabOrderLineItem &line : m_order->items) {
            if (!m_ready.contains(line.labTestId))
                m_ready.append(line.labTestId);
        }
    }
    emit changed();
}

void GenerateReportSheetController::submit()
{
    if (!canSubmit() || m_submitting)
        return;
    m_submitting = true;
    emit changed();
    const Json body = payload(*m_file, m_ready);
    const QString trimmed = m_remarks.trimmed();
    const std::optional<QString> remarks = trimmed.isEmpty() ? std::nullopt : std::optional<QString>(trimmed);
    const auto finish = [this] {
        m_submitting = false;
        emit changed();
    };
    continueWith(
        LabOrderApi().callTypedEndpoint(m_order->labId, m_order->id, QStringLiteral("report"), remarks, &body), this,
        [this, finish](const ApiResponse<LabOrderItem> &reply) {
            WidgetHelper::instance()->showToast(reply.message,
                                                reply.success ? QStringLiteral("success") : QStringLiteral("error"));
            finish();
            if (reply.success)
                emit done(reply.data ? orders::toVariant(*reply.data) : QVariant());
        },
        [finish](const std::exception &e) {
            WidgetHelper::instance()->showToast(QStringLiteral("Error: ") + QString::fromUtf8(e.what()),
                                                QStringLiteral("error"));
            finish();
        });
}

} // namespace velto
