#include "settings_section.h"

#include "future_helper.h"
#include "widget_helper.h"

#include <nlohmann/json.hpp>

namespace velto {

SettingsSection::SettingsSection(QObject *parent) : QObject(parent) {}

void SettingsSection::setLabId(const QString &labId)
{
    if (m_labId == labId)
        return;
    m_labId = labId;
    emit labIdChanged();
    if (m_complete && !m_labId.isEmpty())
        load();
}

void SettingsSection::componentComplete()
{
    m_complete = true;
    if (!m_labId.isEmpty())
        load();
}

QString SettingsSection::thrownText(const std::exception &error)
{
    return thrownText("Exception: ", error);
}

QString SettingsSection::thrownText(const char *prefix, const std::exception &error)
{
    return QString::fromUtf8(prefix) + QString::fromUtf8(error.what());
}

void SettingsSection::setLoading(bool loading)
{
    if (m_loading == loading)
        return;
    m_loading = loading;
    emit loadingChanged();
}

void SettingsSection::setSaving(bool saving)
{
    if (m_saving == saving)
        return;
    m_saving = saving;
    emit savingChanged();
}

void SettingsSection::showSuccess(const QString &text)
{
    WidgetHelper::instance()->showMessage(text, QStringLiteral("success"));
}

void SettingsSection::showError(const QString &text)
{
    WidgetHelper::instance()->showMessage(text, QStringLiteral("error"));
}

void SettingsSection::runSave(const QFuture<ApiResponse<Json>> &call, std::function<void()> saved)
{
    setSaving(true);
    continueWith(
        call, this,
        [this, saved = std::move(saved)](const ApiResponse<Json> &answer) {
            setSaving(false);
            if (answer.success) {
                saved();
                showSuccess(answer.message);
            } else {
                showError(answer.message);
            }
        },
        [this](const std::exception &error) {
            setSaving(false);
            showError(QStringLiteral("An error occurred: ") + QString::fromUtf8(error.what()));
        });
}

} // namespace velto
