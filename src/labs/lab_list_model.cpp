/*
 * Supplies the rows of the labs list: it requests one page of the lab search at a time and turns
 * each lab into the values its card shows. The screen hands over its query through setQuery();
 * fetchPage() sends it with the page number put in, readRows() takes the labs out of the reply,
 * and roleOf() gives their texts, replacing absent ones where the card needs something to show.
 */
#include "lab_list_model.h"

#include "lab_api.h"
#include "lab_card.h"
#include "log_masking.h"

#include <QLoggingCategory>

#include <nlohmann/json.hpp>

Q_LOGGING_CATEGORY(lcLabList, "velto.labs")
// Requests' and labs' bodies (searches, addresses, phones): off unless switched on.
Q_LOGGING_CATEGORY(lcLabsBody, "velto.labs.body", QtInfoMsg)

namespace velto {

LabListModel::LabListModel(QObject *parent)
    : PagedRows({{LabIdRole, "labId"},
                 {NameRole, "name"},
                 {EmailRole, "email"},
                 {PhoneRole, "phone"},
                 {AddressRole, "address"},
                 {StatusRole, "status"},
                 {LogoRole, "logo"},
                 {DocumentsRole, "documents"},
                 {RowRole, "row"}},
                {}, &readRows, parent)
{
}

QFuture<ApiResponse<SearchResponse>> LabListModel::fetchPage(qint64 pageNumber)
{
    // The page number goes into a copy, so m_query stays as the screen set it.
    LabListQuery query = m_query;
    query.pageNumber = pageNumber;
    const Json body = query.body();
    qCInfo(lcLabList).noquote() << QStringLiteral("Fetching labs: page %1").arg(pageNumber);
    // Tested first, so that the body is masked and turned into text only when it will be logged.
    if (lcLabsBody().isDebugEnabled())
        qCDebug(lcLabsBody).noquote() << "Fetching labs with request: " + maskedJson(body);
    return LabApi().getLabs(body);
}

QList<Lab> LabListModel::readRows(const SearchResponse &page)
{
    return page.rowsAs<Lab>();
}

QVariant LabListModel::roleOf(const Lab &row, int role) const
{
    // An empty text counts as absent too: both null and "" show as "Not provided".
    const auto orNotProvided = [](const std::optional<QString> &text) {
        return text && !text->isEmpty() ? *text : QStringLiteral("Not provided");
    };
    switch (role) {
    case LabIdRole: return row.id.value_or(QString());
    case NameRole: return row.name;
    case EmailRole: return orNotProvided(row.email);
    case PhoneRole: return orNotProvided(row.phone);
    case AddressRole: return LabCard::formatAddress(row.address);
    case StatusRole: return row.status ? QVariant(*row.status) : QVariant();
    case LogoRole: return LabCard::logoUrl(row.logoPath);
    case DocumentsRole: return LabCard::documentsText(row.documents);
    case RowRole: return row.toVariantMap();
    default: return {};
    }
}

QString LabListModel::thrownErrorMessage(const QString &error) const
{
    return QStringLiteral("Error loading labs: ") + error;
}

} // namespace velto
