#pragma once

#include "api_response.h"
#include "json_fwd.h"

#include <QFuture>
#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <exception>
#include <functional>

namespace velto {

class ActionRunner;

// What every section of a lab's settings shares: the lab it edits, the first load once
// the section is made, the loading and saving flags, how many edits wait to be saved, and
// the snack bars it reports through. A section loads and saves its own data; the hub only
// hands it the lab's id.
//
// QML:
//   labId          the lab; setting it (once the section is complete) loads again
//   loading        a load is out
//   saving         a save is out
//   changeCount    edits waiting to be saved (0 hides the save bar)
// Invokables: load(), save().
class SettingsSection : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    QML_UNCREATABLE("A section of the lab settings")
    Q_PROPERTY(QString labId READ labId WRITE setLabId NOTIFY labIdChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(bool saving READ saving NOTIFY savingChanged)
    Q_PROPERTY(int changeCount READ changeCount NOTIFY changeCountChanged)

public:
    explicit SettingsSection(QObject *parent = nullptr);

    QString labId() const { return m_labId; }
    void setLabId(const QString &labId);
    bool loading() const { return m_loading; }
    bool saving() const { return m_saving; }
    virtual int changeCount() const = 0;

    Q_INVOKABLE virtual void load() = 0;
    Q_INVOKABLE virtual void save() = 0;

    void classBegin() override { m_complete = false; }
    void componentComplete() override;

    // The text of a failure that a call threw, as the snack bars word it: after "Exception: "
    // or after `prefix`.
    static QString thrownText(const std::exception &error);
    static QString thrownText(const char *prefix, const std::exception &error);

signals:
    void labIdChanged();
    void loadingChanged();
    void savingChanged();
    void changeCountChanged();

protected:
    void setLoading(bool loading);
    void setSaving(bool saving);
    static void showSuccess(const QString &text);
    static void showError(const QString &text);
    // Sends `call` on the section's action runner: saving until it answers, then `saved`
    // on success and the answer's message or the failure; the edits stay on failure. A
    // save asked while one is out sends nothing.
    void runSave(std::function<QFuture<ApiResponse<Json>>()> call, std::function<void()> saved);

private:
    QString m_labId;
    bool m_loading = false;
    bool m_saving = false;
    ActionRunner *m_runner;
    // Made in C++ a section is complete at once; QML completes it after its properties.
    bool m_complete = true;
};

} // namespace velto
