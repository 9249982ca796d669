#pragma once

#include "action_runner.h"
#include "json_fwd.h"
#include "order/lab_order_item.h"

#include <QObject>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace velto {

// What a press on a tool of the actions card does: utility requests (reminder, en-route
// notice), the file view, telephone / message / map links through the URL launcher, the
// address to the clipboard, the special-instructions dialog, pages of the order, the
// patient and the agent, and the card's sheet routing for "BOTTOM_SHEET" tools. A tool
// press itself never changes the order.
//
// The actions card owns one and hands it every tool press. QML input: order (an opaque
// order value). dispatchAction(code, actionType, payload); isBusy(code) while its utility
// request runs. Signals: sheetRequested(code, payload) for the card's sheet routing;
// instructionsDialogRequested(title, text); fileViewRequested(fileId, fileName).
class OrderToolsController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant order READ order WRITE setOrder NOTIFY orderChanged)

public:
    explicit OrderToolsController(QObject *parent = nullptr);

    QVariant order() const;
    void setOrder(const QVariant &order);
    void setOrder(const LabOrderItem &order);

    void dispatchAction(const LabOrderAction &action);
    // `payload` is the JsonObject value the card hands over, or nothing.
    Q_INVOKABLE void dispatchAction(const QString &code, const QString &actionType, const QVariant &payload);
    Q_INVOKABLE bool isBusy(const QString &code) const { return m_actions->isBusy(code); }
    // The tool's own effect by its code (links, copies, dialogs, pages, "coming soon"),
    // whatever its actionType: what a "BOTTOM_SHEET" tool does when no sheet serves it.
    // A tool has no event record, so this never sends a transition.
    void runEffect(const LabOrderAction &action);
    // The action of a press: the order's own label for the code when it offers one.
    LabOrderAction actionOf(const QString &code, const QString &actionType, const QVariant &payload) const;

    // The links the tools open; an empty URL when there is none to open.
    static QUrl telLink(const QString &number);
    static QUrl smsLink(const QString &number);
    static QUrl mapLink(const Json &lat, const Json &lng);
    // Only http and https links with a host leave the app.
    static QUrl webLink(const QString &text);
    // Why a FILE_VIEW payload cannot be opened, or "" when it can.
    static QString fileViewProblem(const Json *payload);

signals:
    void orderChanged();
    void busyChanged(const QString &code, bool busy);
    void sheetRequested(const QString &code, const QVariant &payload);
    void instructionsDialogRequested(const QString &title, const QString &text);
    void fileViewRequested(const QString &fileId, const QString &fileName);

private:
    void callUtilityAction(const LabOrderAction &action);
    void openFileView(const std::optional<JsonObject> &payload);

    std::optional<LabOrderItem> m_order;
    ActionRunner *m_actions;
};

} // namespace velto
