/*
 * Starts a section's loads and saves at the right moment and reports how they end. The first load
 * goes out once the object is complete and has a non-empty lab id, from setLabId or
 * componentComplete, whichever comes last. Saves go through one action runner, whose busy signal
 * drives the saving flag, and the snack bars go through the shared WidgetHelper.
 */
#include "settings_section.h"

#include "action_runner.h"
#include "widget_helper.h"

#include <nlohmann/json.hpp>

namespace velto {

namespace {
const QString kSave = QStringLiteral("save");
} // namespace

// No load starts here: load() is virtual and the derived section is not built yet.
SettingsSection::SettingsSection(QObject *parent) : QObject(parent), m_runner(new ActionRunner(this))
{
    m_runner->setMarkedMessages(true);
    connect(m_runner, &ActionRunner::busyChanged, this, [this](const QString &, bool busy) { setSaving(busy); });
}

void SettingsSection::setLabId(const QString &labId)
{
    if (m_labId == labId)
        return;
    m_labId = labId;
    emit labIdChanged();
    // While QML is still setting properties this waits for componentComplete, so a single load
    // goes out with the other properties in place. An empty id is announced but loads nothing.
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
    // The runner's busy signal and runSave's callback both clear the flag; whichever comes second
    // emits nothing.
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

void SettingsSection::runSave(std::function<QFuture<ApiResponse<Json>>()> call, std::function<void()> saved)
{
    if (m_runner->isBusy(kSave))
        return;
    Action save;
    save.errorPrefix = QStringLiteral("An error occurred: ");
    save.call = [call = std::move(call)](const std::optional<QString> &) { return answerOf(call()); };
    m_runner->run(kSave, std::move(save),
                  [this, saved = std::move(saved)](ActionRunner::Outcome outcome, const ActionAnswer &) {
                      // The section is no longer saving by the time it takes the saved state.
                      setSaving(false);
                      if (outcome == ActionRunner::Succeeded)
                          saved();
                  });
}

} // namespace velto
