#pragma once

#include "action_runner.h"
#include "option.h"
#include "order/lab_order_item.h"

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace velto {

// What the agent card shows of an order, derived afresh from each order handed in.
struct AgentView
{
    bool hasAgent = false;
    bool phlebotomist = false; // the kind: the phlebotomist wins when both are present
    QString title;             // "Phlebotomist" or "Field Technician"
    QString agentId;
    QString agentName;
    QString agentPhone;
    bool assignedToMe = false;
    bool live = false;
    QString equipment; // the technician's equipment badge text, "" when none
    bool showCall = false;
    bool showReassign = false;
    bool showProfile = false;
    bool showTrack = false;

    static AgentView of(const LabOrderItem &order, const QString &userId, bool trackerRunning);
};

// The agent card of the order page: the phlebotomist or field technician with Call,
// Reassign, Profile and Track/Live.
//
// QML inputs: order (an opaque order value), userId (the signed-in user), trackerRunning.
// State: hasAgent, phlebotomist, title, agentName, agentPhone, live, equipmentText,
// showCall/showReassign/showProfile/showTrack, trackLabel, calling, reassigning,
// selector ("PhlebotomistSelector" or "TechnicianSelector" for Reassign).
// call(), track(), viewProfile(); reassignTo(value, label) after the selector's choice:
// confirmation, then the generic ASSIGN_AGENT transition. updated(order) after a success.
class OrderAgentCardController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant order READ order WRITE setOrder NOTIFY changed)
    Q_PROPERTY(QString userId READ userId WRITE setUserId NOTIFY changed)
    Q_PROPERTY(bool trackerRunning READ trackerRunning WRITE setTrackerRunning NOTIFY changed)
    Q_PROPERTY(bool hasAgent READ hasAgent NOTIFY changed)
    Q_PROPERTY(bool phlebotomist READ phlebotomist NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString agentName READ agentName NOTIFY changed)
    Q_PROPERTY(QString agentPhone READ agentPhone NOTIFY changed)
    Q_PROPERTY(bool live READ live NOTIFY changed)
    Q_PROPERTY(QString equipmentText READ equipmentText NOTIFY changed)
    Q_PROPERTY(bool showCall READ showCall NOTIFY changed)
    Q_PROPERTY(bool showReassign READ showReassign NOTIFY changed)
    Q_PROPERTY(bool showProfile READ showProfile NOTIFY changed)
    Q_PROPERTY(bool showTrack READ showTrack NOTIFY changed)
    Q_PROPERTY(QString trackLabel READ trackLabel NOTIFY changed)
    Q_PROPERTY(QString selector READ selector NOTIFY changed)
    Q_PROPERTY(bool calling READ calling NOTIFY busyChanged)
    Q_PROPERTY(bool reassigning READ reassigning NOTIFY busyChanged)

public:
    explicit OrderAgentCardController(QObject *parent = nullptr);

    QVariant order() const;
    void setOrder(const QVariant &order);
    void setOrder(const LabOrderItem &order);
    QString userId() const { return m_userId; }
    void setUserId(const QString &userId);
    bool trackerRunning() const { return m_trackerRunning; }
    void setTrackerRunning(bool running);

    const AgentView &view() const { return m_view; }
    bool hasAgent() const { return m_view.hasAgent; }
    bool phlebotomist() const { return m_view.phlebotomist; }
    QString title() const { return m_view.title; }
    QString agentName() const { return m_view.agentName; }
    QString agentPhone() const { return m_view.agentPhone; }
    bool live() const { return m_view.live; }
    QString equipmentText() const { return m_view.equipment; }
    bool showCall() const { return m_view.showCall; }
    bool showReassign() const { return m_view.showReassign; }
    bool showProfile() const { return m_view.showProfile; }
    bool showTrack() const { return m_view.showTrack; }
    QString trackLabel() const { return m_view.live ? QStringLiteral("Live") : QStringLiteral("Track"); }
    QString selector() const;
    bool calling() const { return m_calling; }
    bool reassigning() const;

    Q_INVOKABLE void call();
    Q_INVOKABLE void track();
    Q_INVOKABLE void viewProfile();
    Q_INVOKABLE void reassignTo(const QString &value, const QString &label);

signals:
    void changed();
    void busyChanged();
    void updated(const QVariant &order);

private:
    void derive();

    std::optional<LabOrderItem> m_order;
    QString m_userId;
    bool m_trackerRunning = false;
    AgentView m_view;
    bool m_calling = false;
    ActionRunner *m_actions;
};

} // namespace velto
