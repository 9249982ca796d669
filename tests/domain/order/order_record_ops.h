#pragma once

// The record engine run on the order area's records by name, for tables of cases.

#include "../record_ops.h"

#include <QFile>
#include <QTest>

#include "order/appointment_shift.h"
#include "order/holiday.h"
#include "order/lab_order_item.h"
#include "order/lab_order_list_item.h"
#include "order/sla_status.h"

namespace velto::test {

// A fixture of tests/data/orders, parsed (an empty object when it cannot be read).
inline Json orderFixture(const char *name)
{
    QFile file(QStringLiteral(VELTO_TEST_DATA_DIR "/orders/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        return Json::object();
    return Json::parse(file.readAll().toStdString());
}

inline const RecordOps &orderRecordOps(const QString &name)
{
    static const QHash<QString, RecordOps> all{
        {"AppointmentSlot", opsFor<AppointmentSlot>()},
        {"AppointmentShift", opsFor<AppointmentShift>()},
        {"Holiday", opsFor<Holiday>()},
        {"ScheduleHoliday", opsFor<ScheduleHoliday>()},
        {"LabOrderEvent", opsFor<LabOrderEvent>()},
        {"LabOrderAction", opsFor<LabOrderAction>()},
        {"OrderTimelineEntry", opsFor<OrderTimelineEntry>()},
        {"ConsumerProfile", opsFor<ConsumerProfile>()},
        {"ConsumerAddress", opsFor<ConsumerAddress>()},
        {"PrescribedDoctor", opsFor<PrescribedDoctor>()},
        {"Phlebotomist", opsFor<Phlebotomist>()},
        {"Technician", opsFor<Technician>()},
        {"LabOrderLineItem", opsFor<LabOrderLineItem>()},
        {"Refund", opsFor<Refund>()},
        {"LabReport", opsFor<LabReport>()},
        {"SLAInstance", opsFor<SLAInstance>()},
        {"SLASummary", opsFor<SLASummary>()},
        {"SLAStatus", opsFor<SLAStatus>()},
        {"LabOrderItem", opsFor<LabOrderItem>()},
        {"LabOrderListItem", opsFor<LabOrderListItem>()},
    };
    static const RecordOps none;
    const auto it = all.constFind(name);
    return it == all.cend() ? none : *it;
}

// Reads `json` as `record` and checks the written JSON text against `written`, or that
// the read fails when `written` is empty. A record that reads also writes the same text
// straight, reads back equal with the same hash, and prints under its own name.
inline void checkReadWrite(const QString &record, const QByteArray &json, const QByteArray &written)
{
    const RecordOps &ops = orderRecordOps(record);
    QVERIFY2(ops.readWrite, "no such record");
    const Json in = Json::parse(json.constData());
    try {
        const Json out = ops.readWrite(in);
        QVERIFY2(!written.isEmpty(), "the read should have failed");
        QCOMPARE(QByteArray::fromStdString(out.dump()), written);
        QCOMPARE(QByteArray::fromStdString(ops.jsonText(in)), written);
        QVERIFY(ops.stable(in));
        QVERIFY(ops.text(in).startsWith(record + u'('));
    } catch (const ReadError &e) {
        QVERIFY2(written.isEmpty(), e.what());
    }
}

} // namespace velto::test
