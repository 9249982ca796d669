/*
 * Builds the hub's cards from a constant table and fetches the lab record behind them. A new lab
 * id drops the old record and, once the component is complete, asks for a fresh load; fetch()
 * hands back a closure that fills m_lab when it is run. The card list is computed on demand from
 * the table and the current lab id, and openCard() reads that same list, so an index means the
 * same card to QML and to C++.
 */
#include "lab_settings_screen_controller.h"

#include "screen_context.h"

#include "route_table.h"

#include "material_tones.h"

#include "app_context.h"
#include "lab_api.h"
#include "navigator.h"
#include "router.h"

#include <QColor>
#include <QDebug>

namespace velto {

namespace {

// A row has either a section name and a null screen, or an empty section and a screen. Only the
// screen decides what openCard() does, because a null one gives an empty route.
struct Card
{
    const char *title;
    const char *description;
    int glyph;
    QRgb accent; // a Material palette primary colour
    const char *section;
    const char *screen; // the page it opens; null for a dialog
};

// The hub's cards in their fixed order.
constexpr Card kCards[] = {
    {"Order Notifications", "Configure notification channels", 57433, tones::blue, "orderNotifications", nullptr},
    {"Appointment Slots", "Manage time slots and availability", 57479, tones::green, "appointmentSlots", nullptr},
    {"Distance Fees", "Configure distance-based fees", 57617, tones::teal, "distanceFees", nullptr},
    {"Cart Value Fees", "Configure fees based on order value for home collection", 57692, tones::materialPink,
     "cartValueFees", nullptr},
    {"Departments", "Enable/disable lab departments", 58000, tones::purple, "departments", nullptr},
    {"Payout Config", "Setup bank/UPI for settlements", 57426, tones::amber, "payout", nullptr},
    {"Holidays", "Set weekly and scheduled holidays", 57443, tones::orange, "holidays", nullptr},
    {"Order Configuration", "Configure order parameters", 57684, tones::purple, "orderConfiguration", nullptr},
    {"Panel Doctors", "Manage doctors in your lab panel", 57764, tones::indigo, "panelDoctors", nullptr},
    {"Bulk Discount", "Apply discounts across lab test mappings", 58204, tones::red, "", "BulkDiscountScreen"},
};

} // namespace

LabSettingsScreenController::LabSettingsScreenController(QObject *parent)
    : RecordScreenController(QString(), QString(), QString(), parent)
{
    setReloadsOverRecord(true);
}

void LabSettingsScreenController::setLabId(const QString &labId)
{
    // Setting the same id again neither drops the record nor loads; reloadLab() is the way to
    // force that.
    if (m_labId == labId)
        return;
    m_labId = labId;
    // The record goes before the signals, so a handler that reads labLoaded never sees the
    // previous lab under the new id.
    m_lab.reset();
    emit labIdChanged();
    emit labChanged();
    // The flag is false between classBegin() and componentComplete(), so an id bound while QML
    // builds the page is only stored and the first load is left to componentComplete(). Outside
    // QML the flag starts true and the id loads at once.
    if (m_complete)
        refresh();
}

void LabSettingsScreenController::componentComplete()
{
    m_complete = true;
    start();
}

QFuture<RecordLoad> LabSettingsScreenController::fetch()
{
    if (m_labId.isEmpty())
        return QtFuture::makeReadyFuture(RecordLoad::nothing());
    return LabApi()
        .getLab(m_labId)
        .then([this](const ApiResponse<Lab> &answer) {
            if (!answer.success || !answer.data)
                return RecordLoad::nothing();
            // The closure keeps its own copy of the lab, and m_lab changes only when the closure
            // runs, not when the answer arrives.
            return RecordLoad::record([this, lab = *answer.data] {
                m_lab = lab;
                emit labChanged();
            });
        })
        .onFailed([](const std::exception &error) {
            qWarning().noquote() << "Error fetching lab:" << QString::fromUtf8(error.what());
            return RecordLoad::nothing();
        });
}

QVariantList LabSettingsScreenController::cards() const
{
    QVariantList out;
    for (const Card &card : kCards) {
        out.append(QVariantMap{
            {QStringLiteral("title"), QString::fromUtf8(card.title)},
            {QStringLiteral("description"), QString::fromUtf8(card.description)},
            {QStringLiteral("glyph"), card.glyph},
            {QStringLiteral("accent"), QColor::fromRgb(card.accent)},
            {QStringLiteral("section"), QString::fromLatin1(card.section)},
            {QStringLiteral("route"),
             card.screen ? RouteTable::location(QString::fromLatin1(card.screen), {{"labId", m_labId}}) : QString()},
        });
    }
    return out;
}

// Answers false for an index out of range as well as for a dialog card. With the ten rows above,
// index 9 pushes the bulk discount route, while 0 to 8 have no route and answer false.
bool LabSettingsScreenController::openCard(int index)
{
    const QVariantList all = cards();
    if (index < 0 || index >= all.size())
        return false;
    const QString route = all.at(index).toMap().value(QStringLiteral("route")).toString();
    if (route.isEmpty())
        return false;
    ScreenContext::currentNavigator()->push(route);
    return true;
}

} // namespace velto
