#include "lab_orders_screen_controller.h"

#include "capability_helper.h"
#include "capability_service.h"
#include "icon_helper.h"
#include "order_access.h"
#include "order_filter_specs.h"
#include "theme_data.h"

namespace velto {

namespace {
int g_pageSize = OrderListQuery().pageSize;
}

LabOrdersScreenController::LabOrdersScreenController(QObject *parent)
    : LabOrdersScreenController(new LabOrderListModel, parent)
{
}

LabOrdersScreenController::LabOrdersScreenController(LabOrderListModel *model, QObject *parent)
    : PagedListController(model, &m_filters, QString::fromLatin1(orders::viewCapability),
                          QString::fromLatin1(orders::recordKind), parent),
      m_filters(orderFilterSpecs()), m_model(model)
{
    m_query.pageSize = g_pageSize;
    // The console tells what a location presets (the presets themselves are the kit's).
    connect(this, &PagedListController::locationChanged, this, [this] { OrderListFilters::fromLocation(location()); });
}

void LabOrdersScreenController::setPageSize(int rows)
{
    g_pageSize = rows;
}

QList<TextSample> LabOrdersScreenController::cardStyles()
{
    // As LabOrderCardWidget.qml and its chips and event buttons draw them. A style of the
    // rows' own words draws the common characters ahead (made while the user signs in, not
    // with the cards); the card's fixed icons their glyphs.
    QList<TextSample> samples;
    const auto text = [&samples](int pixelSize, QFont::Weight weight) {
        QFont font(themeFontFamily());
        font.setPixelSize(pixelSize);
        font.setWeight(weight);
        samples.append({font, commonCharacters()});
    };
    text(15, QFont::DemiBold); // the order's number
    text(11, QFont::DemiBold); // the status, the chips, the SLA badge
    text(12, QFont::Normal);   // when ordered, the tests
    text(12, QFont::Medium);   // the appointment, "+n more"
    text(12, QFont::DemiBold); // the tests' title, an outlined event's label
    text(12, QFont::Bold);     // a filled event's label
    const auto icons = [&samples](int pixelSize, const QStringList &names) {
        QFont font(IconHelper::lucideFamily());
        font.setPixelSize(pixelSize);
        QString characters;
        for (const QString &name : names)
            characters += IconHelper::getLucideIcon(name).text();
        samples.append({font, characters});
    };
    icons(16, {QStringLiteral("package")});
    // The chips' and the events' icons come from the lab's configuration and the rows:
    // their sizes' engines alone.
    icons(12, {});
    icons(14, {});
    return samples;
}

void LabOrdersScreenController::setLabId(const QString &labId)
{
    if (m_query.labId == labId)
        return;
    m_query.labId = labId;
    m_model->setQuery(m_query);
    emit labIdChanged();
}

QString LabOrdersScreenController::titleFor(const CapabilityAuthorizer &authorizer)
{
    if (CapabilityHelper::hasAnyExplicit(authorizer,
                                         {QStringLiteral("DEVICE:MAINTAIN"), QStringLiteral("DEVICE:CALIBRATE")}))
        return QStringLiteral("Tasks");
    if (CapabilityHelper::hasAnyExplicit(authorizer, {QStringLiteral("LAB_ORDR:MARK_ENROUTE"),
                                                      QStringLiteral("LAB_ORDR:COLLECT_SAMPLE"),
                                                      QStringLiteral("LAB_ORDR:START_SAMPLE_COLLECTION")}))
        return QStringLiteral("Collections");
    return QStringLiteral("Orders");
}

QString LabOrdersScreenController::title() const
{
    const CapabilityService *service = orders::capabilities();
    return titleFor(service ? service->authorizer() : CapabilityAuthorizer());
}

void LabOrdersScreenController::prepareLoad()
{
    m_query.searchQuery = appliedSearch();
    const FilterValues &values = m_filters.values();
    m_query.filters = OrderListFilters::from(values);
    m_query.sortField = values.sortField();
    m_query.sortOrder = values.sortOrder();
    m_model->setQuery(m_query);
}

void LabOrdersScreenController::orderUpdated(const QVariant &order)
{
    if (const std::optional<LabOrderItem> item = orders::fromVariant(order))
        m_model->patch(*item);
}

QString LabOrdersScreenController::rowLocation(int row) const
{
    const LabOrderListItem &item = m_model->at(row);
    return orders::orderLocation(item.labId, item.id);
}

} // namespace velto
